#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// Where the printers come from and how the user picks one: the system's
// list and print dialog in the program (the printing module's), a stand-in
// in tests. Only code that links Qt Print Support implements or calls
// choose.
class IPrinterChooser
{
public:
    virtual ~IPrinterChooser() = default;

    // The names of the printers the system knows.
    virtual QStringList printerNames() const = 0;
    // Lets the user set up printer (device, pages, copies); true when accepted.
    virtual bool choose(QPrinter &printer, const QString &title) = 0;
};

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class IPrinterChooser;

// A document of PrintJob in the printing module: the PDF bytes loaded with
// Qt Pdf and painted page by page onto the printer the chooser sets up.
class PdfPrint
{
public:
    virtual ~PdfPrint() = default;

    // Starts loading: done(true) once the document has loaded with pages,
    // done(false) when it cannot be read; once, possibly before load returns.
    virtual void load(const QByteArray &pdf, std::function<void(bool loaded)> done) = 0;
    // Lets the chooser set up a printer, then prints the pages its range asks
    // for (all when it asks for none): whether it printed, or nothing when
    // the choice was cancelled.
    virtual std::optional<bool> print(IPrinterChooser &chooser, const QString &title) = 0;
};

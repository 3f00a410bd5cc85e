/*
 * Lists the system's printers and runs a print dialog that works on the caller's QPrinter;
 * choose() blocks until the dialog closes.
 */
#include "DialogPrinterChooser.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

QStringList DialogPrinterChooser::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

bool DialogPrinterChooser::choose(QPrinter &printer, const QString &title)
{
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

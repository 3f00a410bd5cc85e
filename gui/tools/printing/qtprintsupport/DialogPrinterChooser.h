#pragma once

#include "tools/printing/IPrinterChooser.h"

// The system's printers and the application-modal print dialog; only the
// printing module holds it.
class DialogPrinterChooser : public IPrinterChooser
{
public:
    QStringList printerNames() const override;
    bool choose(QPrinter &printer, const QString &title) override;
};

#pragma once

#include "IPrinterChooser.h"

// The system's printers and the application-modal print dialog.
class DialogPrinterChooser : public IPrinterChooser
{
public:
    QStringList printerNames() const override;
    bool choose(QPrinter &printer, const QString &title) override;
};

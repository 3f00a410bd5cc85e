#pragma once

#include "tools/printing/LabelPrinter.h"

#include <memory>

class QPrinter;

// BarcodePrinter's printer as a QPrinter: a printer of the system found by
// its name, or one the caller set up (a PDF file, say). Only the printing
// module (and the label test) holds it.
class QtLabelPrinter : public LabelPrinter
{
public:
    // named: the printer's name must be one the system knows.
    QtLabelPrinter(std::unique_ptr<QPrinter> printer, bool named);
    ~QtLabelPrinter() override;

    void setLabelSize(int widthMm, int heightMm) override;
    bool isValid() const override;
    QPaintDevice *device() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_named;
};

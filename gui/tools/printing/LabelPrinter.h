#pragma once

class QPaintDevice;

// The printer BarcodePrinter paints its labels on: in the printing module,
// a printer of the system or one a test set up (a PDF file, say).
class LabelPrinter
{
public:
    virtual ~LabelPrinter() = default;

    // Grey, without margins, the page the label's size when both sides are
    // above 0.
    virtual void setLabelSize(int widthMm, int heightMm) = 0;
    // Whether it can print; a printer given by name must be one the system
    // knows.
    virtual bool isValid() const = 0;
    virtual QPaintDevice *device() = 0;
};

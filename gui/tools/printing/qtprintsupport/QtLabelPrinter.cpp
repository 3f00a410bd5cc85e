/*
 * Owns one QPrinter and lets the caller set its label page, check it and paint on it through
 * device(), whose pointer is valid only while this object lives.
 */
#include "QtLabelPrinter.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

QtLabelPrinter::QtLabelPrinter(std::unique_ptr<QPrinter> printer, bool named)
    : m_printer(std::move(printer))
    , m_named(named)
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
}

QtLabelPrinter::~QtLabelPrinter() = default;

void QtLabelPrinter::setLabelSize(int widthMm, int heightMm)
{
    m_printer->setColorMode(QPrinter::GrayScale);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A side of zero or less leaves the page size as it was; grey mode and margins apply all the
    // same.
    if (widthMm > 0 && heightMm > 0) {
        m_printer->setPageSize(
            QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    }
}

bool QtLabelPrinter::isValid() const
{
    // A printer the caller set up, such as a PDF file, skips this lookup, as its name need not be
    // one the system knows.
    if (m_named && QPrinterInfo::printerInfo(m_printer->printerName()).isNull())
        return false;
    return m_printer->isValid();
}

QPaintDevice *QtLabelPrinter::device()
{
    return m_printer.get();
}

/*
 * Lays out a label from top to bottom and paints it on the device of a LabelPrinter. Both
 * constructors turn the size into millimetres and pass it to the printer, so the page is set
 * before printBarcode measures the device. From there on all positions are in device dots, with a
 * running y that each block moves down. The bars are drawn as rectangles from the widths Code128
 * gives; encodeBarcode offers the symbol as font characters instead and takes no part in printing.
 */
#include "BarcodePrinter.h"

#include "Code128.h"
#include "LabelPrinter.h"
#include "PrintingModule.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {
constexpr double millimetresPerInch = 25.4;
constexpr int boxWidthMm = 54;
constexpr int topMm = 4;
constexpr int barHeightMm = 20;

// Rounds to the nearest millimetre: 2.25 inches are 57.15 mm and become 57.
int toMillimetres(double inches)
{
    return int(std::lround(inches * millimetresPerInch));
}

// Values 0 to 94 become the characters 32 to 126. From 95 on the larger offset of codeToChar
// applies, so 95 becomes 200 and not the control character 127.
QChar valueToFontChar(int value)
{
    return value < 95 ? QChar(value + 32) : BarcodePrinter::codeToChar(value);
}
} // namespace

BarcodePrinter::BarcodePrinter(const QString &printerName, double width, double height)
    : m_labelWidth(toMillimetres(width))
    , m_labelHeight(toMillimetres(height))
{
    if (const PrintingModule *printing = PrintingModule::instance())
        m_printer = printing->labelPrinter(printerName);
    setUpPrinter();
}

BarcodePrinter::BarcodePrinter(std::unique_ptr<LabelPrinter> printer, double width, double height)
    : m_labelWidth(toMillimetres(width))
    , m_labelHeight(toMillimetres(height))
    , m_printer(std::move(printer))
{
    setUpPrinter();
}

BarcodePrinter::~BarcodePrinter() = default;

void BarcodePrinter::setUpPrinter()
{
    if (m_printer)
        m_printer->setLabelSize(m_labelWidth, m_labelHeight);
}

bool BarcodePrinter::isValid() const
{
    // A side that rounds to 0 mm, such as 0.01 inch, makes the label unusable even with a working
    // printer.
    return m_printer && m_printer->isValid() && m_labelWidth > 0 && m_labelHeight > 0;
}

// Start B counts once and each byte's value is weighted by its place, starting at 1. For "AB" the
// sum is 104 + 33 * 1 + 34 * 2 = 205, the remainder by 103 is 102, and the character is 207.
QChar BarcodePrinter::calculateCheckCharacter(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    int sum = Code128::startB;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        sum += (static_cast<signed char>(bytes.at(i)) - 32) * int(i + 1);
    return valueToFontChar(sum % 103);
}

QString BarcodePrinter::encodeBarcode(const QString &text)
{
    // 209 and 211 are Start B (104) and Stop (106) moved up by the 105 of codeToChar.
    return QChar(209) + text + calculateCheckCharacter(text) + QChar(211);
}

void BarcodePrinter::splitText(
    QStringList &lines, const QString &text, const QFontMetricsF &metrics, qreal maxWidth)
{
    QString line;
    qsizetype position = 0;
    while (position < text.size()) {
        // While characters remain, a line that has reached maxWidth gives its last one back. At 10
        // dots a character and a maxWidth of 35, the fourth makes 40, so three stay.
        if (!line.isEmpty() && metrics.horizontalAdvance(line) >= maxWidth) {
            if (line.size() == 1) {
                // Not even one character fits: it gets a line of its own.
                lines.append(line);
                line.clear();
                continue;
            }
            line.chop(1);
            lines.append(line);
            line.clear();
            --position;
            continue;
        }
        line.append(text.at(position++));
    }
    // Reached for empty text too, which gives one empty line and so still takes up a line's height
    // on the label.
    lines.append(line);
}

bool BarcodePrinter::printBarcode(
    const QString &code, const QString &name, const QString &number, const QString &description)
{
    if (!isValid() || !Code128::isEncodable(code))
        return false;

    QPaintDevice *device = m_printer->device();
    QFont textFont(QStringLiteral("PT Sans"), 8);
    // Bound to the device, so that the metrics used for wrapping match the resolution the text is
    // painted at.
    textFont = QFont(textFont, device);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setFont(textFont);
    const QFontMetricsF metrics(textFont, device);

    // Dots per millimetre: a device 640 dots and 80 mm wide gives 8.
    const double u = double(device->width()) / device->widthMM();
    const double lineHeight = metrics.lineSpacing();
    const double textWidth = m_labelWidth * u;
    const double boxWidth = qMin(m_labelWidth, boxWidthMm) * u;
    const double barHeight = barHeightMm * u;

    double y = topMm * u;
    const auto drawLines = [&](const QStringList &lines) {
        for (const QString &line : lines) {
            painter.drawText(QRectF(0, y, boxWidth, lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
            y += lineHeight;
        }
    };

    QStringList lines;
    splitText(lines, QStringLiteral("Name: ") + name, metrics, textWidth);
    splitText(lines, QStringLiteral("Number: ") + number, metrics, textWidth);
    drawLines(lines);

    // Bars of whole printer dots, centred in the box, with their quiet zones.
    const QList<int> values = Code128::symbolValues(code);
    const int modules = Code128::totalModules(values);
    // The division rounds down, and a module never gets below one dot. "AB" has 77 modules with
    // its quiet zones; in a box of 432 dots each gets 5, the symbol takes 385, and the first bar
    // starts at 23.5 + 50 = 73.5.
    const int module = qMax(1, int(boxWidth) / modules);
    double x = (boxWidth - double(modules) * module) / 2 + Code128::quietZoneModules * module;
    const QList<int> widths = Code128::moduleWidths(values);
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const double width = double(widths.at(i)) * module;
        // Even places are bars. This holds across values because each one before Stop has six
        // widths; only Stop, the last, has seven.
        if (i % 2 == 0)
            painter.fillRect(QRectF(std::round(x), y, width, barHeight), Qt::black);
        x += width;
    }
    y += barHeight;

    lines.clear();
    splitText(lines, code, metrics, textWidth);
    drawLines(lines);

    lines.clear();
    splitText(lines, description, metrics, textWidth);
    y += lineHeight / 2;
    drawLines(lines);

    return painter.end();
}

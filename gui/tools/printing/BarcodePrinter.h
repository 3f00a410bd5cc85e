#pragma once

#include <QChar>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <memory>

class LabelPrinter;

// Prints one label per call on the label printer of the settings: name and
// number, a Code 128 (code set B) bar code, the code in plain type and a
// short description, all within a box of at most 54 mm. The printer comes
// from the printing module, loaded with the first label printer made.
class BarcodePrinter
{
public:
    // The label size in inches; kept in whole millimetres.
    BarcodePrinter(const QString &printerName, double width, double height);
    // A printer the caller set up (a PDF file, say) in place of a named one.
    BarcodePrinter(std::unique_ptr<LabelPrinter> printer, double width, double height);
    ~BarcodePrinter();

    bool isValid() const;
    int labelWidth() const { return m_labelWidth; }
    int labelHeight() const { return m_labelHeight; }

    // False, printing nothing, when the printer is unusable or the code has
    // characters outside printable ASCII (no code set B form).
    bool printBarcode(
        const QString &code, const QString &name, const QString &number, const QString &description);

    // Breaks text at any character into lines narrower than maxWidth, at
    // least one character a line.
    static void splitText(
        QStringList &lines, const QString &text, const QFontMetricsF &metrics, qreal maxWidth);
    // The characters of the bar-code font for the text: Start B, the text,
    // its check character, Stop.
    static QString encodeBarcode(const QString &text);
    static QChar calculateCheckCharacter(const QString &text);
    static int charToCode(QChar character) { return character.unicode() - 32; }
    static QChar codeToChar(int value) { return QChar(value + 105); }

private:
    void setUpPrinter();

    int m_labelWidth = 0;
    int m_labelHeight = 0;
    std::unique_ptr<LabelPrinter> m_printer; // the printing module's; null when it cannot be loaded
};

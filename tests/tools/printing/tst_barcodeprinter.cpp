/*
 * Prints Code 128 labels into PDF files, renders the pages and reads the bars back into symbol
 * values, so the whole way from text to printed bars is checked. labelPrinter sets up the PDF
 * output, renderLabel turns the page into an image, and decode finds the bars and measures them
 * with runsOf. Other tests check the pattern table, the encoded text, line splitting and refused
 * input on their own. The files go into one temporary folder under a name for each case, so no
 * test reads the label of another.
 */
#include "common/PdfFixtures.h"
#include "common/TestEnvironment.h"
#include "tools/printing/BarcodePrinter.h"
#include "tools/printing/Code128.h"
#include "tools/printing/qtprintsupport/QtLabelPrinter.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

namespace {
constexpr double renderDpi = 600;

struct Scan
{
    QList<int> values; // decoded symbol values, Start to Stop
    int barTop = -1;   // first pixel row with bars
};

// Gives a null image unless the file holds exactly one page, so a label that failed to load or
// spilled onto a second page shows up in the caller's check.
QImage renderLabel(const QString &path, QSizeF *pointSize = nullptr)
{
    QPdfDocument document;
    document.load(path);
    if (document.pageCount() != 1)
        return {};
    const QSizeF points = document.pagePointSize(0);
    if (pointSize)
        *pointSize = points;
    // PDF sizes are in points of 1/72 inch: a page 144 points wide becomes 144 * 600 / 72 = 1200
    // pixels.
    return PdfFixtures::renderOnWhite(document, 0, (points * renderDpi / 72).toSize());
}

// Gives the lengths of the dark and light stretches in one row, starting and ending with a dark
// one. Two white, two dark, one white, one dark and one white pixel give 2, 1, 1. A blank row
// gives an empty list.
QList<int> runsOf(const QImage &image, int row)
{
    QList<int> runs;
    bool dark = false;
    int length = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool pixelDark = qGray(image.pixel(x, row)) < 128;
        if (runs.isEmpty() && length == 0 && !pixelDark)
            continue; // leading white
        // The second condition lets the first dark pixel open a run. Without it, a run of length
        // zero would be stored first and shift all the widths after it.
        if (pixelDark == dark || (runs.isEmpty() && length == 0)) {
            dark = pixelDark;
            ++length;
            continue;
        }
        runs.append(length);
        dark = pixelDark;
        length = 1;
    }
    // A light run at the end is the margin of the label and no part of the code, so it is left
    // out.
    if (dark && length > 0)
        runs.append(length);
    return runs;
}

// Decodes one scan line through the bars back to symbol values.
Scan decode(const QImage &image)
{
    // Turning the table round works only because no two symbols share a pattern, which
    // patternTable checks.
    QHash<QString, int> byPattern;
    for (int value = 0; value <= Code128::stop; ++value)
        byPattern.insert(Code128::pattern(value), value);

    // The bars: the tallest stretch of rows that all read alike.
    Scan scan;
    QList<int> best;
    int bestTop = -1;
    int bestHeight = 0;
    for (int row = 0; row < image.height();) {
        const QList<int> runs = runsOf(image, row);
        int end = row + 1;
        while (end < image.height() && runsOf(image, end) == runs)
            ++end;
        // The shortest code is Start, check and Stop with 6 + 6 + 7 = 19 runs. Requiring that
        // many, and taking the tallest stretch, keeps rows of printed text from being taken for
        // bars.
        if (runs.size() >= 19 && end - row > bestHeight) {
            best = runs;
            bestTop = row;
            bestHeight = end - row;
        }
        row = end;
    }
    if (bestTop < 0)
        return scan;
    scan.barTop = bestTop;
    const QList<int> &runs = best;
    int total = 0;
    for (int run : runs)
        total += run;
    const int symbols = (runs.size() - 7) / 6; // the Stop symbol has seven elements
    // Each symbol is 11 modules wide and Stop 13, so the whole width gives the average module in
    // pixels. For "abc", 37 runs mean (37 - 7) / 6 = 5 symbols before Stop and 5 * 11 + 13 = 68
    // modules.
    const double module = double(total) / (symbols * 11 + 13);
    for (qsizetype start = 0; start < runs.size(); start += 6) {
        const qsizetype count = start + 7 == runs.size() ? 7 : 6;
        QString pattern;
        // Rounding absorbs the pixel edges of the rendering: with a module of 17.6 pixels, a run
        // of 35 gives 1.99 and counts as 2.
        for (qsizetype i = start; i < start + count && i < runs.size(); ++i)
            pattern += QString::number(int(std::lround(runs.at(i) / module)));
        // An unknown pattern becomes -1 instead of being left out, so a misread symbol shows at
        // its place in the comparison.
        scan.values.append(byPattern.value(pattern, -1));
        if (count == 7)
            break;
    }
    return scan;
}
} // namespace

// Code 128 labels printed into PDF files, read back as a scanner would.
class TestBarcodePrinter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir dir;

    // Width and height are in inches. The QPrinter is set to write a PDF before its ownership
    // passes through QtLabelPrinter to the returned BarcodePrinter.
    std::unique_ptr<BarcodePrinter> labelPrinter(const QString &path, double width = 2, double height = 1)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return std::make_unique<BarcodePrinter>(
            std::make_unique<QtLabelPrinter>(std::move(printer), false), width, height);
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // Line breaks and line heights are measured in this font. With a substitute, the expected
        // three lines of the long name might not come out.
        QVERIFY2(
            QFontDatabase::families().contains(QStringLiteral("PT Sans")), "fonts-paratype is installed");
    }

    void patternTable()
    {
        QSet<QString> seen;
        for (int value = 0; value <= Code128::stop; ++value) {
            const QString pattern = Code128::pattern(value);
            int modules = 0;
            for (QChar digit : pattern)
                modules += digit.digitValue();
            // decode calculates the module width from these totals, so a wrong entry in the table
            // would also spoil the reading back.
            QCOMPARE(modules, value == Code128::stop ? 13 : 11);
            QVERIFY(!seen.contains(pattern));
            seen.insert(pattern);
        }
        QVERIFY(Code128::pattern(107).isEmpty());
    }

    void encoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        // The check adds the Start value 104 and each character's value times its position: 104 +
        // 65 * 1 + 66 * 2 + 67 * 3 = 502, and 502 mod 103 = 90. Value 90 is written as character
        // 90 + 32, a "z".
        QTest::newRow("abc: sum 502, check 90")
            << "abc" << QString(QChar(209)) + QStringLiteral("abcz") + QChar(211);
        // With no characters only Start counts: 104 mod 103 = 1, written as character 33, the "!".
        QTest::newRow("empty: check 1") << "" << QString(QChar(209)) + QLatin1Char('!') + QChar(211);
        // Values this high are written with 105 added instead of 32: check 101 gives 206, just as
        // Start 104 gives 209 and Stop 106 gives 211.
        QTest::newRow("PART-00042: check 101")
            << "PART-00042" << QString(QChar(209)) + QStringLiteral("PART-00042") + QChar(206) + QChar(211);
    }

    void encoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(BarcodePrinter::encodeBarcode(text), encoded);
    }

    void labelSize_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QSize>("millimetres");
        // Sizes are rounded to whole millimetres: 2 inches are 50.8 and become 51, 1 inch is 25.4
        // and becomes 25.
        QTest::newRow("2 x 1 in") << 2.0 << 1.0 << QSize(51, 25);
        QTest::newRow("3 x 2 in") << 3.0 << 2.0 << QSize(76, 51);
    }

    void labelSize()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QSize, millimetres);
        const QString path = dir.filePath(QStringLiteral("size-%1.pdf").arg(QTest::currentDataTag()));
        auto printer = labelPrinter(path, width, height);
        QCOMPARE(QSize(printer->labelWidth(), printer->labelHeight()), millimetres);
        QVERIFY(printer->printBarcode(
            QStringLiteral("X1"), QStringLiteral("Bolt"), QStringLiteral("7"), QString()));
        QSizeF points;
        QVERIFY(!renderLabel(path, &points).isNull());
        // 51 mm are about 144.57 points, and a difference below one point is accepted because the
        // page size may be rounded in the file.
        QVERIFY(qAbs(points.width() - millimetres.width() * 72 / 25.4) < 1);
        QVERIFY(qAbs(points.height() - millimetres.height() * 72 / 25.4) < 1);
    }

    void decodesBack_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("check");
        QTest::newRow("abc") << "abc" << 90;
        QTest::newRow("PART-00042") << "PART-00042" << 101;
        QTest::newRow("empty") << "" << 1;
    }

    void decodesBack()
    {
        QFETCH(QString, code);
        QFETCH(int, check);
        const QString path = dir.filePath(QStringLiteral("decode-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(labelPrinter(path)->printBarcode(
            code, QStringLiteral("Brake pad"), QStringLiteral("BP-1"), QStringLiteral("Front axle")));
        const Scan scan = decode(renderLabel(path));
        QList<int> expected { Code128::startB };
        // In code set B a character's value is its code less 32, so "a" with 97 gives 65.
        for (QChar c : code)
            expected.append(c.unicode() - 32);
        expected << check << Code128::stop;
        QCOMPARE(scan.values, expected);
    }

    // The long name takes three lines where the short one takes one, so the bars have to start two
    // line heights lower. If they didn't move, the text would run into them.
    void longNameMovesTheBarsDown()
    {
        const QString shortPath = dir.filePath(QStringLiteral("short.pdf"));
        const QString longPath = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(labelPrinter(shortPath)->printBarcode("abc", "Bolt", "1", ""));
        const QString longName = QStringLiteral(
            "Heavy duty brake chamber assembly, type 30/30, with clamp ring, pushrod and yoke kit");
        QVERIFY(labelPrinter(longPath)->printBarcode("abc", longName, "1", ""));

        QFont font(QStringLiteral("PT Sans"), 8);
        QPrinter reference(QPrinter::HighResolution);
        // Tying the font to a printer gives its sizes in that printer's dots, the same unit as the
        // line width passed to splitText below.
        const QFontMetricsF metrics(QFont(font, &reference), &reference);
        QStringList lines;
        BarcodePrinter::splitText(
            lines, QStringLiteral("Name: ") + longName, metrics, 51 * reference.resolution() / 25.4);
        QCOMPARE(lines.size(), 3);

        const int shortTop = decode(renderLabel(shortPath)).barTop;
        const int longTop = decode(renderLabel(longPath)).barTop;
        // Converts the line height from printer dots to pixels of the rendered image, in which
        // barTop is counted.
        const double lineAt600 = metrics.lineSpacing() * renderDpi / reference.resolution();
        QVERIFY2(qAbs(longTop - shortTop - 2 * lineAt600) < 3,
            qPrintable(QStringLiteral("%1 %2 %3").arg(shortTop).arg(longTop).arg(lineAt600)));
    }

    // One code has a letter outside ASCII and the other a control character. Both have to be
    // refused before the output is started, so that no file is left behind.
    void codeOutsidePrintableAsciiPrintsNothing()
    {
        const QString path = dir.filePath(QStringLiteral("accent.pdf"));
        QVERIFY(!labelPrinter(path)->printBarcode(QStringLiteral("é"), "Bolt", "1", ""));
        QVERIFY(!labelPrinter(path)->printBarcode(QStringLiteral("a\tb"), "Bolt", "1", ""));
        QVERIFY(!QFile::exists(path));
    }

    void narrowLabelEnds()
    {
        const QString path = dir.filePath(QStringLiteral("narrow.pdf"));
        // The label is only 5 mm wide, too narrow for its texts. Printing still has to come to an
        // end and give a single page.
        QVERIFY(labelPrinter(path, 5 / 25.4, 1)->printBarcode("abc", "A long name", "123", "Description"));
        QVERIFY(!renderLabel(path).isNull());
    }

    void splitText()
    {
        QPrinter reference(QPrinter::HighResolution);
        const QFontMetricsF metrics(QFont(QFont(QStringLiteral("PT Sans"), 8), &reference), &reference);
        QStringList lines;
        BarcodePrinter::splitText(lines, QStringLiteral("abc"), metrics, 0.5);
        QCOMPARE(lines, QStringList({ "a", "b", "c" })); // one character a line when none fits
        lines.clear();
        BarcodePrinter::splitText(lines, QString(), metrics, 100);
        // Empty text gives one empty line and not an empty list.
        QCOMPARE(lines, QStringList({ QString() }));
        lines.clear();
        const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        const qreal width = metrics.horizontalAdvance(QStringLiteral("abcdefgh"));
        BarcodePrinter::splitText(lines, text, metrics, width);
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.join(QString()), text);
        // A line has to stay below the width, not just reach it. The limit is exactly the width of
        // "abcdefgh", so those eight letters can't share a line.
        for (const QString &line : lines)
            QVERIFY(metrics.horizontalAdvance(line) < width);
    }

    void unknownPrinterIsInvalid()
    {
        BarcodePrinter printer(QStringLiteral("No Such Label Printer"), 2, 1);
        QVERIFY(!printer.isValid());
        QVERIFY(!printer.printBarcode("abc", "Bolt", "1", ""));
        // A width of zero makes the label invalid even though the PDF printer behind it works.
        QVERIFY(!labelPrinter(dir.filePath(QStringLiteral("zero.pdf")), 0, 1)->isValid());
    }
};

// Fonts, metrics and painting need a GUI application, so the variant without one would not do
// here.
QTEST_MAIN(TestBarcodePrinter)
#include "tst_barcodeprinter.moc"

/*
 * Checks the XLSX files that the report builder makes out of tables and lines of text. A test
 * usually builds a small ReportTable, hands its exported() view to an XlsxReportBuilder through
 * table(), and reads the bytes of generate() back through XlsxWorkbook, so the checks look at the
 * finished file and not at the builder's state. initTestCase() fixes the default locale and the
 * date formats first, because texts such as "1,234.5" and "5/1/2026" are turned into numbers and
 * dates by those settings.
 */
#include "ReportTable.h"
#include "XlsxWorkbook.h"

#include "common/TestEnvironment.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
using Column = ReportTable::Column;

// Two columns and two rows, so six cells in a sheet once the header row is added. The miles are
// text with a group separator, as a window shows them; a number in the sheet has to be parsed out
// of that text.
ReportTable drivers()
{
    // The fields of a column are its title, value type, decimals, alignment, width in pixels and,
    // where given, whether it is exported.
    return ReportTable({ { "Driver", SqlTableColumn::None, 2, Qt::AlignLeft, 150 },
                           { "Miles", SqlTableColumn::Double, 2, Qt::AlignRight, 100 } },
        { { "Ann Lee", "1,234.5" }, { "Bo Chen", "17" } });
}

// A table longer than a sheet; its cells are never asked for.
class EndlessTable : public ReportTable
{
public:
    EndlessTable()
        : ReportTable({ { "Stop" } }, {})
    { }
    // A sheet has 1048576 rows and the header takes the first, so this count is one too many: 1 +
    // 1048576 = 1048577.
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 1048576; }
};
} // namespace

// Blank values have no entry in a sheet's cells, which is why the tests count the cells and use
// contains() to tell a blank from an empty text or a zero.
class TestXlsxReportBuilder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> environment;

private Q_SLOTS:
    void initTestCase()
    {
        // Held until the test object goes; temporaryFilesGo() puts its own folder under the root
        // of this environment.
        environment = std::make_unique<TestEnvironment>();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The number format of date cells is derived from this setting: "M/d/yyyy" here comes back
        // as "m/d/yyyy" in cellValues().
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
    }

    // Sheet names must be at most 31 characters long, unique without regard to case, and free of
    // certain characters. The builder bends the given names until they fit instead of refusing
    // them.
    void sheetNames()
    {
        const ReportTable table = drivers();
        const QString forty = QStringLiteral("Settlements of the drivers in Q2 of 2026");
        QCOMPARE(forty.size(), 40);
        XlsxReportBuilder builder;
        // The same long name comes twice, and "report" differs from "Report" by case alone, so
        // both ways to collide are covered.
        for (const QString &name : { QStringLiteral("Report"), QStringLiteral("Total by Drivers"),
                 QStringLiteral("Truck - 12/B"), QStringLiteral("report"), forty, forty,
                 QStringLiteral("[Q2]: *?\\"), QStringLiteral("'Quoted'") }) {
            builder.table(name, table.exported());
        }
        const XlsxWorkbook workbook(builder.generate());
        QVERIFY(workbook.isValid());
        // The number added to a repeated name counts towards the limit, so the name is cut
        // further: 27 characters plus the 4 of " (2)" make 31. Each forbidden character becomes
        // one underscore, as do apostrophes at either end, while the blank inside "[Q2]: *?\"
        // stays.
        QCOMPARE(workbook.sheetNames(),
            QStringList({ "Report", "Total by Drivers", "Truck - 12_B", "report (2)", forty.left(31),
                forty.left(27) + " (2)", "_Q2__ ___", "_Quoted_" }));
        // Every sheet holds its own table from row 1.
        for (const XlsxWorkbook::Sheet &sheet : workbook.sheets()) {
            QCOMPARE(sheet.cell("A1").value, QVariant("Driver"));
            QCOMPARE(sheet.cell("A3").value, QVariant("Bo Chen"));
            QCOMPARE(sheet.cells.size(), 6);
        }
    }

    // Memo is not exported, so the columns after it move up: Pay lands in B and Unsized in C.
    void headerAndWidths()
    {
        ReportTable table({ { "Driver", SqlTableColumn::None, 2, Qt::AlignLeft, 150 },
                              { "Memo", SqlTableColumn::None, 2, Qt::AlignLeft, 300, false },
                              { "Pay\nTotal: $5.00", SqlTableColumn::Money, 2, Qt::AlignRight, 100 },
                              { "Unsized", SqlTableColumn::None, 2, Qt::AlignLeft, -1 } },
            {});
        XlsxReportBuilder builder;
        // Five cells: three titles in row 1, then the label "Total" and its amount in row 2,
        // directly under the header because there are no data rows.
        const XlsxWorkbook workbook(builder.table("Report", table.exported()).generate());
        const XlsxWorkbook::Sheet sheet = workbook.sheet("Report");
        // A table without rows: the header row, bold and centred; a header
        // is its title, the total it carried a row of its own under it.
        QCOMPARE(sheet.cells.size(), 5);
        QCOMPARE(sheet.cell("A1").value, QVariant("Driver"));
        QCOMPARE(sheet.cell("B1").value, QVariant("Pay"));
        QCOMPARE(sheet.cell("A2").value, QVariant("Total"));
        QCOMPARE(sheet.cell("B2").value, QVariant(5.0));
        QCOMPARE(sheet.cell("B2").numberFormat, QStringLiteral("[$$]#,##0.00"));
        QCOMPARE(sheet.cell("C1").value, QVariant("Unsized"));
        for (const char *reference : { "A1", "B1", "C1" }) {
            QVERIFY(sheet.cell(reference).bold);
            QCOMPARE(sheet.cell(reference).alignment, QStringLiteral("center"));
        }
        // 150 px are 25 characters, 100 px 16 (the file adds its padding).
        QCOMPARE(std::floor(sheet.widths.value(1)), 25.0);
        // 100 / 6 is 16.67 and becomes 16, while 150 / 6 is exactly 25. Taking the floor drops the
        // fraction that the padding adds to the stored width.
        QCOMPARE(std::floor(sheet.widths.value(2)), 16.0);
        // A width of -1 writes no width for the column, which leaves it at the sheet's default.
        QVERIFY(!sheet.widths.contains(3));
    }

    void cellValues()
    {
        // The rows mix good values, texts that are no numbers, and blanks, so that each column
        // type meets all the cases it handles differently.
        ReportTable table({ { "Driver" }, { "Pay", SqlTableColumn::Money, 3, Qt::AlignRight },
                              { "Bonus", SqlTableColumn::Money, 0, Qt::AlignHCenter },
                              { "Rate", SqlTableColumn::Double, 2, Qt::AlignVCenter },
                              { "Date", SqlTableColumn::Date, 2, Qt::AlignHCenter } },
            { { "Ann", "$1,234.568", "$12.", "1,234.5", "5/1/2026" }, { "Bo", "n/a", "-$3", "abc", "" },
                { QString(40000, QLatin1Char('x')), "$-0.250", "", "0.25", "5/2/2026" } });
        XlsxReportBuilder builder;
        const XlsxWorkbook workbook(builder.table(QString(), table.exported()).generate());
        QCOMPARE(workbook.sheetNames(), QStringList { "Sheet1" });
        const XlsxWorkbook::Sheet sheet = workbook.sheets().first();

        // Row 1 is the header, so the first data row is row 2 and the third is row 4.
        QCOMPARE(sheet.cell("A2").value, QVariant("Ann"));
        QCOMPARE(sheet.cell("A2").alignment, QStringLiteral("left"));
        // Money: numbers with the currency format of the column's precision.
        QCOMPARE(sheet.cell("B2").value, QVariant(1234.568));
        // "n/a" in a money column becomes 0, not text and not a blank, and keeps the currency
        // format.
        QCOMPARE(sheet.cell("B3").value, QVariant(0.0));
        QCOMPARE(sheet.cell("B4").value, QVariant(-0.25));
        for (const char *reference : { "B2", "B3", "B4" }) {
            QCOMPARE(sheet.cell(reference).numberFormat, QStringLiteral("[$$]#,##0.000"));
            QCOMPARE(sheet.cell(reference).alignment, QStringLiteral("right"));
        }
        // Zero decimals still leave the point in the text, "$12.", and in the format below. The
        // minus sign is accepted before the currency sign, as in "-$3", as well as after it, as in
        // "$-0.250".
        QCOMPARE(sheet.cell("C2").value, QVariant(12.0));
        QCOMPARE(sheet.cell("C3").value, QVariant(-3.0));
        // A blank of the window stays blank.
        QVERIFY(!sheet.cells.contains("C4"));
        QCOMPARE(sheet.cell("C2").numberFormat, QStringLiteral("[$$]#,##0."));
        QCOMPARE(sheet.cell("C2").alignment, QStringLiteral("center"));
        // Double: read in the default locale, 0 when it is no number.
        QCOMPARE(sheet.cell("D2").value, QVariant(1234.5));
        QCOMPARE(sheet.cell("D3").value, QVariant(0.0));
        QCOMPARE(sheet.cell("D4").value, QVariant(0.25));
        // A vertical alignment alone sets no horizontal one, and a Double column has no number
        // format. Rate therefore looks like the default format and adds none to the count at the
        // end.
        QCOMPARE(sheet.cell("D2").alignment, QString());
        QCOMPARE(sheet.cell("D2").numberFormat, QString());
        // Dates: the sheet's dates (serial days) in the window's format.
        QCOMPARE(sheet.cell("E2").value, QVariant(46143.0));
        QCOMPARE(sheet.cell("E2").numberFormat, QStringLiteral("m/d/yyyy"));
        QCOMPARE(sheet.cell("E4").value, QVariant(46144.0));
        QVERIFY(!sheet.cells.contains("E3"));
        // The longest text a cell can hold.
        QCOMPARE(sheet.cell("A4").value.toString().size(), 32767);

        // One format per distinct look: the default, the header and one per
        // data column but the general one of "Rate".
        QCOMPARE(workbook.formatCount(), 1 + 1 + 4);
    }

    // A report's date-time and its header figures as a reader sees them.
    void dateTimesAndHeaderFigures()
    {
        // The two rows average $6,680.00 while the title says $3,340.00. The figures in the sheet
        // are read from the title, not worked out from the rows.
        ReportTable table({ { "Truck" }, { "Delivered", SqlTableColumn::DateTime, 2, Qt::AlignHCenter },
                              { "Order Rate\nTotal: $13,360.00\nAvg.: $3,340.00", SqlTableColumn::Money, 2,
                                  Qt::AlignRight } },
            { { "101", "12/29/2026 13:45", "$10,000.00" }, { "102", "", "$3,360.00" } });
        XlsxReportBuilder builder;
        const XlsxWorkbook workbook(builder.table("Trucks", table.exported()).generate());
        const XlsxWorkbook::Sheet sheet = workbook.sheet("Trucks");
        QCOMPARE(sheet.cell("B1").value, QVariant("Delivered"));
        QCOMPARE(sheet.cell("C1").value, QVariant("Order Rate"));
        // 46385 is 12/29/2026; 13:45 is 0.572916... of a day.
        QVERIFY(std::abs(sheet.cell("B2").value.toDouble() - (46385 + (13 * 60 + 45) / 1440.0)) < 1e-6);
        // The day and the time share one number, and this format makes a reader show both.
        QCOMPARE(sheet.cell("B2").numberFormat, QStringLiteral("m/d/yyyy h:mm"));
        QVERIFY(!sheet.cells.contains("B3"));
        // The data ends in row 3, so each further line of the title gets a row from 4 on: the text
        // before the colon goes to column A, the amount under its own column.
        QCOMPARE(sheet.cell("A4").value, QVariant("Total"));
        QCOMPARE(sheet.cell("C4").value, QVariant(13360.0));
        QCOMPARE(sheet.cell("A5").value, QVariant("Avg."));
        QCOMPARE(sheet.cell("C5").value, QVariant(3340.0));
    }

    void formatsAreShared()
    {
        const ReportTable table = drivers();
        XlsxReportBuilder builder;
        for (const char *name : { "One", "Two", "Three" })
            builder.table(name, table.exported());
        const XlsxWorkbook workbook(builder.generate());
        QCOMPARE(workbook.sheets().size(), 3);
        // The default, the header and the two data columns. Formats kept per sheet would give 1 +
        // 3 * 3 = 10 instead.
        QCOMPARE(workbook.formatCount(), 1 + 1 + 2);
    }

    void textBelowTheTable()
    {
        // The last model column is not exported.
        ReportTable truck({ { "Truck" }, { "Miles", SqlTableColumn::Double },
                              { "Memo", SqlTableColumn::None, 2, Qt::AlignLeft, 100, false } },
            { { "12", "100", "a" }, { "14", "250.5", "b" }, { "15", "7", "c" } });
        XlsxReportBuilder builder;
        // Text given before any table has no sheet to go below, so it opens Sheet1. Later text
        // goes under the table added last.
        builder.text("Fleet")
            .table("Truck - 12", truck.exported())
            .text("MpG = 6.5")
            .text(QString())
            .text("End");
        const XlsxWorkbook workbook(builder.generate());
        QCOMPARE(workbook.sheetNames(), QStringList({ "Sheet1", "Truck - 12" }));
        QCOMPARE(workbook.sheet("Sheet1").cell("A1").value, QVariant("Fleet"));
        const XlsxWorkbook::Sheet sheet = workbook.sheet("Truck - 12");
        // The header and three rows fill rows 1 to 4. The empty text takes no row, or "End" would
        // be in A7.
        QCOMPARE(sheet.cell("A5").value, QVariant("MpG = 6.5"));
        QCOMPARE(sheet.cell("A6").value, QVariant("End"));
        QCOMPARE(sheet.cell("B4").value, QVariant(7.0));
        // Four rows of two exported columns, and the two lines of text.
        QCOMPARE(sheet.cells.size(), 8 + 2);
    }

    // Two tables without a name go to the same sheet, both from A1, so the later one writes over
    // the earlier.
    void emptyNamesOverwrite()
    {
        const ReportTable first = drivers();
        ReportTable second({ { "Truck" } }, { { "12" } });
        XlsxReportBuilder builder;
        builder.table(QString(), first.exported()).table(QString(), second.exported());
        const XlsxWorkbook workbook(builder.generate());
        QCOMPARE(workbook.sheetNames(), QStringList { "Sheet1" });
        const XlsxWorkbook::Sheet sheet = workbook.sheets().first();
        QCOMPARE(sheet.cell("A1").value, QVariant("Truck"));
        QCOMPARE(sheet.cell("A2").value, QVariant("12"));
        // What the second table does not cover stays.
        QCOMPARE(sheet.cell("B1").value, QVariant("Miles"));
        QCOMPARE(sheet.cell("A3").value, QVariant("Bo Chen"));
    }

    // A table without a model adds no sheet, not even an empty one under its name, and counts as
    // no error. The file still gets a blank Sheet1, since a workbook needs at least one sheet.
    void noTable()
    {
        XlsxReportBuilder builder;
        builder.table("Report", ExportedTable(nullptr, nullptr));
        const QByteArray bytes = builder.generate();
        const XlsxWorkbook workbook(bytes);
        QCOMPARE(workbook.sheetNames(), QStringList { "Sheet1" });
        QVERIFY(workbook.sheets().first().cells.isEmpty());
        QVERIFY(builder.errorString().isEmpty());
        // Asked again, the same file.
        QCOMPARE(builder.generate(), bytes);
    }

    void tooManyRows()
    {
        const EndlessTable endless;
        XlsxReportBuilder builder;
        // Has to be set before the warning is logged. It also makes the test fail if no matching
        // warning comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XLSX export failed"));
        builder.table("Stops", endless.exported());
        // On failure the result is an empty array rather than a cut-off file, and errorString()
        // tells why.
        QCOMPARE(builder.generate(), QByteArray());
        QVERIFY(builder.errorString().contains("1048576"));
    }

    // The builder keeps temporary files from table() until generate(), which removes them while
    // the builder itself is still alive.
    void temporaryFilesGo()
    {
        const QString folder = environment->root() + "/tmp";
        QVERIFY(QDir().mkpath(folder));
        // Qt looks up the temporary folder in TMPDIR on Unix, so the files land in a folder that
        // nothing else writes to and can be checked for being empty.
        qputenv("TMPDIR", folder.toUtf8());
        {
            const ReportTable table = drivers();
            XlsxReportBuilder builder;
            builder.table("Report", table.exported());
            QVERIFY(!QDir(folder).isEmpty());
            QVERIFY(XlsxWorkbook(builder.generate()).isValid());
            QVERIFY(QDir(folder).isEmpty());
        }
        qunsetenv("TMPDIR");
    }
};

QTEST_GUILESS_MAIN(TestXlsxReportBuilder)
#include "tst_xlsxreportbuilder.moc"

/*
 * Converts small in-memory tables to CSV, XLSX and HTML with TableConverter, and saves files
 * through TableModel::exportToFile. CSV and HTML are mostly compared byte for byte, while XLSX is
 * read back with XlsxWorkbook and checked cell by cell. Column flags decide what is exported, and
 * the signed-in rights decide whether totals show. Both the default locale and the sign-in are
 * shared state, set once before the tests, so a test that changes the rights has to put them back.
 */
#include "XlsxWorkbook.h"

#include "common/TestEnvironment.h"
#include "models/tables/HtmlReportBuilder.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TableFixture;

namespace {
constexpr int Shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;

// The ID column opts out of total and average. The titles matter to the CSV checks too, where both
// come out quoted.
const QList<Column> driverColumns {
    { "ID", "id", SqlTableColumn::Integer, Shown | SqlTableColumn::NoTotal | SqlTableColumn::NoAverage },
    { "Driver Name", "name" },
};

// A file that cannot be opened gives empty bytes, so a missing export fails the caller's
// comparison with the expected start.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestTableConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other tests. The environment comes first, the US locale fixes the form
    // of amounts such as $1,234.50, and the sign-in without the extra right keeps totals out of
    // the titles.
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        signInWithAllRights(false);
    }

    void csv_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QList<QVariant>>>("rows");
        QTest::addColumn<QByteArray>("expected");
        // ID is quoted only as the title that opens the file; the next row shows that "Id" and a
        // cell reading "ID" stay bare. "Driver Name" is quoted for its blank. The header line ends
        // in a comma, while the data lines do not.
        QTest::newRow("quoted ID and titles with blanks")
            << QStringList { "ID", "Driver Name" } << QList<QList<QVariant>> { { 17, "Ann" } }
            << QByteArray("\"ID\",\"Driver Name\",\n17,Ann\n");
        QTest::newRow("Id and a cell ID are not quoted")
            << QStringList { "Id", "Code" } << QList<QList<QVariant>> { { "ID", "x" } }
            << QByteArray("Id,Code,\nID,x\n");
        QTest::newRow("blank and comma")
            << QStringList { "A", "B" } << QList<QList<QVariant>> { { "Ann Lee", "Lee, Ann" } }
            << QByteArray("A,B,\n\"Ann Lee\",\"Lee, Ann\"\n");
        // A quote inside a cell is doubled and the whole cell is quoted, so say"hi is written as
        // "say""hi".
        QTest::newRow("a quote is doubled and quoted")
            << QStringList { "A", "B" } << QList<QList<QVariant>> { { "say\"hi", "12\" pipe" } }
            << QByteArray("A,B,\n\"say\"\"hi\",\"12\"\" pipe\"\n");
        QTest::newRow("line breaks are quoted")
            << QStringList { "A", "B" } << QList<QList<QVariant>> { { "two\nlines", "cr\rhere" } }
            << QByteArray("A,B,\n\"two\nlines\",\"cr\rhere\"\n");
        QTest::newRow("no rows: the header")
            << QStringList { "A", "B" } << QList<QList<QVariant>>() << QByteArray("A,B,\n");
        // The letter ü is written as the two bytes C3 BC, with no byte order mark at the start of
        // the file. The empty last cell leaves nothing after its comma.
        QTest::newRow("UTF-8 without a mark")
            << QStringList { "Stadt", "B" } << QList<QList<QVariant>> { { "Müller", "" } }
            << QByteArray("Stadt,B,\nM\xc3\xbcller,\n");
    }
    void csv()
    {
        QFETCH(QStringList, titles);
        QFETCH(QList<QList<QVariant>>, rows);
        QFETCH(QByteArray, expected);
        // table() hands over a raw pointer, and the unique_ptr takes ownership of the model.
        std::unique_ptr<TableModel> model(table({ { titles.at(0), "a" }, { titles.at(1), "b" } }, rows));
        QCOMPARE(TableConverter::table2csv(model.get()), expected);
    }

    // Only the shown, exportable columns; cells as the table shows them.
    void csvExportedColumnsAndFormattedCells()
    {
        // Memo is visible but marked as not exportable, and Phone is exportable but not visible,
        // so both drop out. Of the others, 1234.5 becomes "$1,234.50", quoted for its comma, and 1
        // becomes Yes.
        std::unique_ptr<TableModel> model(
            table({ { "Memo", "memo", SqlTableColumn::None, Shown | SqlTableColumn::NotExportable },
                      { "Pay", "pay", SqlTableColumn::Money },
                      { "Phone", "phone", SqlTableColumn::None, SqlTableColumn::Sortable },
                      { "Paid", "paid", SqlTableColumn::YesNo } },
                { { "note", 1234.5, "555", 1 } }));
        QCOMPARE(TableConverter::table2csv(model.get()), QByteArray("Pay,Paid,\n\"$1,234.50\",Yes\n"));
        // No table at all gives no bytes, not even a line end.
        QCOMPARE(TableConverter::table2csv(nullptr), QByteArray());
    }

    void xlsx()
    {
        // The number after the flags sets the decimals: Pay has 3, so 1234.5678 is expected as
        // 1234.568 with three places in its format.
        std::unique_ptr<TableModel> model(
            table({ { "ID", "id", SqlTableColumn::Integer, Shown, 0, Qt::AlignRight, 150 },
                      { "Driver", "name" }, { "Pay", "pay", SqlTableColumn::Money, Shown, 3, Qt::AlignRight },
                      { "Rate", "rate", SqlTableColumn::Double, Shown, 2, Qt::AlignRight },
                      { "Memo", "memo", SqlTableColumn::None, Shown | SqlTableColumn::NotExportable } },
                { { 17, "Ann Lee", 1234.5678, 1234.5, "x" }, { 18, "Bo", "n/a", 0.25, "y" } }));
        const XlsxWorkbook workbook(TableConverter::table2xlsx(model.get()));
        QVERIFY(workbook.isValid());
        QCOMPARE(workbook.sheets().size(), 1);
        const XlsxWorkbook::Sheet sheet = workbook.sheets().first();
        QCOMPARE(sheet.cell("A1").value, QVariant("ID"));
        QVERIFY(sheet.cell("A1").bold);
        QCOMPARE(sheet.cell("B1").value, QVariant("Driver"));
        QCOMPARE(sheet.cell("C1").value, QVariant("Pay"));
        // Memo would have been the fifth column; as it is not exportable, its cell must not exist
        // at all.
        QVERIFY(!sheet.cells.contains("E1"));
        // Integers come back from the workbook as doubles, so the expected variant has to hold
        // 17.0 and not 17.
        QCOMPARE(sheet.cell("A2").value, QVariant(17.0));
        QCOMPARE(sheet.cell("B2").value, QVariant("Ann Lee"));
        // Money: a number with its currency format, rounded as shown.
        QCOMPARE(sheet.cell("C2").value, QVariant(1234.568));
        QCOMPARE(sheet.cell("C2").numberFormat, "[$$]#,##0.000");
        // The Pay cell "n/a" is no number, and the money column writes it as 0.
        QCOMPARE(sheet.cell("C3").value, QVariant(0.0));
        QCOMPARE(sheet.cell("D2").value, QVariant(1234.5));
        QCOMPARE(sheet.cell("D3").value, QVariant(0.25));
        // Four exported columns times three rows, the header and two drivers, make 12 cells. A
        // totals row would raise the count.
        QCOMPARE(sheet.cells.size(), 12);

        // No rows: the header row only; no table: an empty workbook.
        std::unique_ptr<TableModel> empty(table(driverColumns));
        const XlsxWorkbook headerOnly(TableConverter::table2xlsx(empty.get()));
        // value(0) gives an empty sheet if there is none, so a missing sheet fails the comparison
        // instead of reading past the list.
        QCOMPARE(headerOnly.sheets().value(0).cells.keys().size(), 2);
        const XlsxWorkbook none(TableConverter::table2xlsx(nullptr));
        QVERIFY(none.isValid());
        QVERIFY(none.sheets().first().cells.isEmpty());
    }

    // The report document of the table, without a title.
    void html()
    {
        // With this right the Pay title carries a total and an average: 10.00 and 5.00 give $15.00
        // and $7.50. The CSV test above, signed in without it, expects a bare "Pay".
        signInWithAllRights(true);
        std::unique_ptr<TableModel> model(
            table({ { "Name", "name" }, { "Pay", "pay", SqlTableColumn::Money, Shown, 2, Qt::AlignRight } },
                { { "<b>Ann</b> & Bo", 10.0 }, { "Müller", 5.0 } }));
        const QByteArray bytes = TableConverter::table2html(model.get());
        const QString html = QString::fromUtf8(bytes);
        // The rights are put back before the first check, because a failing check returns from the
        // function at once and would leave them switched on for later tests.
        signInWithAllRights(false);
        QVERIFY(bytes.contains("M\xc3\xbcller"));
        QCOMPARE(html,
            HtmlReportBuilder::styleText()
                + "<div class=\"wrapper\"><div class=\"report-data\"><div class=\"table-content\">"
                  "<div class=\"table-row table-title\"><div class=\"table-cell\">Name</div>"
                  "<div class=\"table-cell\">Pay<br>Total: $15.00<br>Avg.: $7.50</div></div>"
                  "<div class=\"table-row table-data\"><div class=\"table-cell\" align=\"left\">"
                  "&lt;b&gt;Ann&lt;/b&gt; &amp; Bo</div><div class=\"table-cell\" "
                  "align=\"right\">$10.00</div></div>"
                  "<div class=\"table-row table-data\"><div class=\"table-cell\" align=\"left\">Müller</div>"
                  "<div class=\"table-cell\" align=\"right\">$5.00</div></div>"
                  "</div></div></div>");
        // Without a table the document still has its styles and an empty wrapper, unlike the CSV,
        // which is empty altogether.
        QCOMPARE(QString::fromUtf8(TableConverter::table2html(nullptr)),
            HtmlReportBuilder::styleText() + "<div class=\"wrapper\"></div>");
    }

    // A long table: blocks of 2,500 rows, each with its header row.
    void htmlOfALongTable()
    {
        QList<QList<QVariant>> rows;
        for (int row = 0; row < 6000; ++row)
            rows.append({ row, QStringLiteral("Driver %1").arg(row) });
        std::unique_ptr<TableModel> model(table(driverColumns, rows));
        const QString html = QString::fromUtf8(TableConverter::table2html(model.get()));
        // The start of a block together with its title row, so counting it proves that each block
        // repeats the titles.
        const QString open
            = "<div class=\"report-data\"><div class=\"table-content\"><div class=\"table-row table-title\">";
        QCOMPARE(html.count(open), 3);
        // The text between two blocks closes one and opens the next, so splitting there yields one
        // piece per block. Rows count from 0, so the blocks hold 0 to 2499, 2500 to 4999 and 5000
        // to 5999, which puts Driver 5000 in the third.
        const QStringList blocks = html.split("</div></div><br><div class=\"report-data\">");
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks.at(0).count("table-row table-data"), 2500);
        QCOMPARE(blocks.at(1).count("table-row table-data"), 2500);
        QCOMPARE(blocks.at(2).count("table-row table-data"), 1000);
        QVERIFY(blocks.at(2).contains(">Driver 5000<"));
        QVERIFY(!html.contains("<div class=\"header\">"));
    }

    // The suffix chooses the file type; failures are told.
    void exportToFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // XLSX files are ZIP archives, and those begin with the letters PK.
        QTest::newRow("xlsx, upper case") << "drivers.XLSX" << QByteArray("PK");
        QTest::newRow("csv") << "drivers.csv" << QByteArray("\"ID\",\"Driver Name\",\n");
        // The name only has to end in "html"; the dot is not required.
        QTest::newRow("html without a dot") << "drivershtml" << QByteArray("<style type=\"text/css\">");
    }
    void exportToFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        std::unique_ptr<TableModel> model(table(driverColumns, { { 17, "Ann" } }));
        QTemporaryDir dir;
        QSignalSpy error(model.get(), &TableModel::error);
        const QString path = dir.filePath(name);
        // These formats are finished when the call returns, so the file can be read at once
        // without waiting.
        model->exportToFile(QUrl::fromLocalFile(path));
        QCOMPARE(error.count(), 0);
        QVERIFY(readFile(path).startsWith(start));
    }

    void exportFailuresAreTold()
    {
        std::unique_ptr<TableModel> model(table(driverColumns, { { 17, "Ann" } }));
        QTemporaryDir dir;
        QSignalSpy error(model.get(), &TableModel::error);
        // A suffix that matches no format gives one error and leaves no file behind.
        model->exportToFile(QUrl::fromLocalFile(dir.filePath("drivers.txt")));
        QCOMPARE(error.count(), 1);
        QVERIFY(!QFile::exists(dir.filePath("drivers.txt")));

        // A file blocks the folder, so it cannot be made.
        const QString unwritable = QStringLiteral("/dev/full/drivers.csv");
        model->exportToFile(QUrl::fromLocalFile(unwritable));
        // The spy keeps the error from the .txt attempt, so the count goes to 2 and the new
        // message is at index 1. That message must name the path that could not be written.
        QCOMPARE(error.count(), 2);
        QVERIFY(error.at(1).at(0).toString().contains(unwritable));
        QVERIFY(!QFile::exists(unwritable));
    }

private:
    // Held as a member so that the environment lasts for all tests and goes away with the test
    // object.
    std::unique_ptr<TestEnvironment> environment;
};

QTEST_MAIN(TestTableConverter)
#include "tst_tableconverter.moc"

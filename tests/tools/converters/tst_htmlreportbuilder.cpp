/*
 * Compares the HTML that HtmlReportBuilder produces with text written out by hand: titles,
 * periods, free text, tables and the style sheet. Tests add content to a builder, then call
 * body(), which takes the fixed frame off a generated document and leaves only the content. The
 * helpers at the top spell the expected markup, so the tests can join header rows, data rows and
 * cells. A large part of the file is about splitting: tables are cut into parts of at most 2,500
 * data rows, and asking for all parts joins them again.
 */
#include "ReportTable.h"

#include "common/TestEnvironment.h"
#include "models/tables/HtmlReportBuilder.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// The frame around a table in each part it appears in. DataRow is also what parts() counts to
// learn how many rows a part holds.
const QString Open = QStringLiteral("<div class=\"report-data\"><div class=\"table-content\">");
const QString Close = QStringLiteral("</div></div>");
const QString DataRow = QStringLiteral("<div class=\"table-row table-data\">");

// Titles go in as they are, so callers pass finished HTML such as "Name<br>Total: 2". Header cells
// carry no align attribute, unlike those made by cell().
QString headerRow(const QStringList &titles)
{
    QString html = QStringLiteral("<div class=\"table-row table-title\">");
    for (const QString &title : titles)
        html += QStringLiteral("<div class=\"table-cell\">") + title + QStringLiteral("</div>");
    return html + QStringLiteral("</div>");
}

// A one-column table whose cells are their row numbers.
std::unique_ptr<ReportTable> numbered(const QString &title, int rows)
{
    QList<QStringList> cells;
    cells.reserve(rows);
    // The text of a cell is its row number counted from 0, so the first cell of a part tells where
    // the table was cut: the second part of 2,501 rows starts with "2500".
    for (int row = 0; row < rows; ++row)
        cells.append({ QString::number(row) });
    return std::make_unique<ReportTable>(QList<ReportTable::Column> { { title } }, cells);
}

// Returns the content of one part, or of the whole report when the part number is -1 or equal to
// partCount().
QString body(const HtmlReportBuilder &builder, int part)
{
    const QString document = builder.generate(part);
    const QString start = HtmlReportBuilder::styleText() + QStringLiteral("<div class=\"wrapper\">");
    // A document with another frame gives a text that matches no expected content, so the
    // comparison fails and shows the reason.
    if (!document.startsWith(start) || !document.endsWith(QStringLiteral("</div>")))
        return QStringLiteral("<not a report document>");
    // The 6 is the length of the closing "</div>" of the wrapper.
    return document.mid(start.size(), document.size() - start.size() - 6);
}

QString cell(const QString &text, const QString &align = QStringLiteral("align=\"left\""))
{
    // Both values are filled in by one arg() call, so a "%1" inside the text would stay text. An
    // empty align keeps the space before the bracket, as the builder writes it.
    return QStringLiteral("<div class=\"table-cell\" %1>%2</div>").arg(align, text);
}
} // namespace

class TestHtmlReportBuilder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> environment;

private Q_SLOTS:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        ConfigurationManager *config = ConfigurationManager::getInstance();
        // The expected texts below contain formatted dates, so the formats are fixed here and do
        // not depend on the settings of the machine.
        config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"));
        config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"));
    }

    void emptyContentAddsNothing()
    {
        HtmlReportBuilder builder;
        // Valid dates do not rescue an empty title: with no title text the period is dropped too.
        builder.title(QString()).title(QString(), QDate(2026, 5, 1), QDate(2026, 5, 2)).bigText(QString());
        builder.text(QString()).html(QString()).title(QString(), QDateTime(), QDateTime());
        QCOMPARE(builder.partCount(), 0);
        QCOMPARE(body(builder, -1), QString());

        builder.title(QStringLiteral("Fuel"));
        // Empty calls after a real title must neither clear the name of the report nor add a part.
        builder.title(QString()).text(QString());
        QCOMPARE(builder.title(), QStringLiteral("Fuel"));
        QCOMPARE(builder.partCount(), 1);
    }

    void content_data()
    {
        // Holds the name of the builder method that content() is to call with the text.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");

        QTest::newRow("title escaped between parentheses")
            << "title"
            << "Miles < 500 & \"more\""
            << "(<div class=\"header\"><div class=\"header-title\">Miles &lt; 500 &amp; "
               "&quot;more&quot;</div></div>)";
        QTest::newRow("big text") << "bigText"
                                  << "Truck <12>"
                                  << "<div class=\"page-title\">Truck &lt;12&gt;</div>";
        QTest::newRow("text") << "text"
                              << "MpG = 6.5"
                              << "<div>MpG = 6.5</div>";
        QTest::newRow("html unchanged") << "html"
                                        << "<p class=\"miles\">5</p>"
                                        << "<p class=\"miles\">5</p>";
        QTest::newRow("new line") << "newLine"
                                  << ""
                                  << "<br>";
    }
    void content()
    {
        QFETCH(QString, call);
        QFETCH(QString, text);
        QFETCH(QString, html);
        HtmlReportBuilder builder;
        // Picks the method by its name from the row; whatever is not one of the four names ends in
        // newLine(), which takes no text.
        if (call == "title")
            builder.title(text);
        else if (call == "bigText")
            builder.bigText(text);
        else if (call == "text")
            builder.text(text);
        else if (call == "html")
            builder.html(text);
        else
            builder.newLine();
        // All of these calls put their output into part 0, the first one, even without a table.
        QCOMPARE(body(builder, 0), html);
        // Only a title names the report, as typed.
        QCOMPARE(builder.title(), call == "title" ? text : QString());
    }

    void periodTitle_data()
    {
        // QVariant lets one column carry either a QDate or a QDateTime, so both overloads of
        // title() share this table.
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<QString>("period");

        QTest::newRow("dates") << QVariant(QDate(2026, 5, 1)) << QVariant(QDate(2026, 5, 31))
                               << "<span>5/1/2026</span> - <span>5/31/2026</span>";
        // The two ends treat an invalid date differently: a missing start is shown as N/A, a
        // missing end as an empty span.
        QTest::newRow("invalid from date") << QVariant(QDate()) << QVariant(QDate(2026, 5, 31))
                                           << "<span>N/A</span> - <span>5/31/2026</span>";
        QTest::newRow("invalid to date")
            << QVariant(QDate(2026, 5, 1)) << QVariant(QDate()) << "<span>5/1/2026</span> - <span></span>";
        // Without an AM/PM marker in the format, h counts to 23, so half past six in the evening
        // is 18:30.
        QTest::newRow("date-times") << QVariant(QDateTime(QDate(2026, 5, 1), QTime(7, 5)))
                                    << QVariant(QDateTime(QDate(2026, 5, 2), QTime(18, 30)))
                                    << "<span>5/1/2026 7:05</span> - <span>5/2/2026 18:30</span>";
        QTest::newRow("invalid date-times")
            << QVariant(QDateTime()) << QVariant(QDateTime()) << "<span>N/A</span> - <span></span>";
    }
    void periodTitle()
    {
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(QString, period);
        HtmlReportBuilder builder;
        // "%2" in a title is text, not a place for the period.
        const QString title = QStringLiteral("Pay %2 <all>");
        // The stored type selects the overload, and so whether the date or the date-time format
        // applies.
        if (from.typeId() == QMetaType::QDate)
            builder.title(title, from.toDate(), to.toDate());
        else
            builder.title(title, from.toDateTime(), to.toDateTime());
        // The period sits inside the title element, and the parentheses that surround a title
        // without dates are absent.
        QCOMPARE(body(builder, 0),
            "<div class=\"header\"><div class=\"header-title\">Pay %2 &lt;all&gt;&nbsp<div "
            "class=\"report-date\">"
                + period + "</div></div></div>");
        // The name of the report is the bare title, without the period and without escaping.
        QCOMPARE(builder.title(), title);
    }

    void cells()
    {
        // Each column tries one case of alignment or visibility. Memo is switched off by its last
        // value, so neither its title nor the cell "hidden" may appear in the output.
        ReportTable table(
            { { "Name\nTotal: 2" }, { "Memo", SqlTableColumn::None, 2, Qt::AlignLeft, 100, false },
                { "Pay", SqlTableColumn::Money, 2, Qt::AlignRight | Qt::AlignVCenter },
                { "State", SqlTableColumn::None, 2, Qt::AlignHCenter },
                { "Note", SqlTableColumn::None, 2, Qt::AlignVCenter },
                { "Both", SqlTableColumn::None, 2, Qt::AlignLeft | Qt::AlignRight } },
            { { "<b>Ann</b> & \"Bo\"", "hidden", "$1.00", "TX", "two\nlines", "x" } });
        HtmlReportBuilder builder;
        builder.table(table.exported());
        QCOMPARE(builder.partCount(), 1);
        // The alignment flags become one attribute: the default gives left, right and centre are
        // taken over, vertical centring alone gives none, and right wins over left when both are
        // set. Line breaks turn into <br> in titles and cells, and that tag is not escaped like
        // the text around it.
        QCOMPARE(body(builder, 0),
            Open + headerRow({ "Name<br>Total: 2", "Pay", "State", "Note", "Both" }) + DataRow
                + cell("&lt;b&gt;Ann&lt;/b&gt; &amp; &quot;Bo&quot;") + cell("$1.00", "align=\"right\"")
                + cell("TX", "align=\"center\"") + cell("two<br>lines", "") + cell("x", "align=\"right\"")
                + "</div>" + Close);
    }

    void tableWithoutRowsOrColumns()
    {
        ReportTable empty({ { "Driver" }, { "Truck" } }, {});
        HtmlReportBuilder builder;
        builder.table(empty.exported());
        // A table with no rows still shows its header row, so it does count as content.
        QCOMPARE(body(builder, -1), Open + headerRow({ "Driver", "Truck" }) + Close);

        HtmlReportBuilder none;
        // With no model behind it there are no columns to show, and no part is started.
        none.table(ExportedTable(nullptr, nullptr));
        QCOMPARE(none.partCount(), 0);
    }

    void parts_data()
    {
        // The rows of each table put in, the data rows expected in each part, and the number in
        // the first cell of each part.
        QTest::addColumn<QList<int>>("tables");
        QTest::addColumn<QList<int>>("partRows");
        QTest::addColumn<QList<int>>("firstRowOfPart");

        QTest::newRow("2,500 rows: one part")
            << QList<int> { 2500 } << QList<int> { 2500 } << QList<int> { 0 };
        QTest::newRow("2,501 rows: two parts")
            << QList<int> { 2501 } << QList<int> { 2500, 1 } << QList<int> { 0, 2500 };
        // The second table fills the 1,000 places left in the first part, and its last 500 rows,
        // from row 1000 on, go to the second part.
        QTest::newRow("1,500 + 1,500 rows")
            << QList<int> { 1500, 1500 } << QList<int> { 1500 + 1000, 500 } << QList<int> { 0, 1000 };
        QTest::newRow("6,000 rows") << QList<int> { 6000 } << QList<int> { 2500, 2500, 1000 }
                                    << QList<int> { 0, 2500, 5000 };
    }
    void parts()
    {
        QFETCH(QList<int>, tables);
        QFETCH(QList<int>, partRows);
        QFETCH(QList<int>, firstRowOfPart);

        // Holds the tables until the test ends, so they outlive the generate() calls made through
        // body().
        std::vector<std::unique_ptr<ReportTable>> models;
        HtmlReportBuilder builder;
        for (qsizetype i = 0; i < tables.size(); ++i) {
            models.push_back(numbered(QStringLiteral("Table %1").arg(i + 1), tables.at(i)));
            builder.table(models.back()->exported());
        }
        QCOMPARE(builder.partCount(), partRows.size());
        for (int part = 0; part < builder.partCount(); ++part) {
            const QString html = body(builder, part);
            // Counts over all tables in the part: for 1,500 + 1,500 rows the first part has 2,500
            // although it contains two tables.
            QCOMPARE(html.count(DataRow), partRows.at(part));
            // Each part opens with the header row of the table it continues.
            const QString title
                = part == 0 ? QStringLiteral("Table 1") : QStringLiteral("Table %1").arg(tables.size());
            // In that same case the second part has to begin with the header of Table 2 followed
            // by the cell "1000".
            QVERIFY2(html.startsWith(Open + headerRow({ title }) + DataRow
                         + cell(QString::number(firstRowOfPart.at(part)))),
                qPrintable(html.left(300)));
            QVERIFY(html.endsWith(Close));
        }
        // All parts at once: the part bodies joined by "<br>".
        QStringList all;
        for (int part = 0; part < builder.partCount(); ++part)
            all.append(body(builder, part));
        QCOMPARE(body(builder, -1), all.join("<br>"));
        // A part number just past the last one means the whole report, the same as -1.
        QCOMPARE(body(builder, builder.partCount()), all.join("<br>"));
    }

    void styleTextEqualsFixture()
    {
        QFile fixture(QStringLiteral(FIXTURE_DIR "/report-style.html"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // The fixture is trimmed, so a line break at its end makes no difference; everything else
        // must match to the character.
        QCOMPARE(HtmlReportBuilder::styleText(), QString::fromUtf8(fixture.readAll()).trimmed());
        // 43 rules of the normalize sheet, then the report's own.
        QVERIFY(HtmlReportBuilder::styleText().startsWith("<style type=\"text/css\">html{line-height:1.15;"));
        // Checks the seam of the two sheets: the first rule of the second follows the last one of
        // the first with nothing in between.
        QVERIFY(HtmlReportBuilder::styleText().contains("[hidden]{display:none}*,:after,:before{"));
        QVERIFY(
            HtmlReportBuilder::styleText().contains("[type=reset],[type=submit],button,html [type=button]{"));
        // The style text is kept compact, so no rule ends in a semicolon before its brace.
        QVERIFY(!HtmlReportBuilder::styleText().contains(";}"));
    }
};

QTEST_MAIN(TestHtmlReportBuilder)
#include "tst_htmlreportbuilder.moc"

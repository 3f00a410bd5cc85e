/*
 * Checks how list replies of the form items, total, toolTips and colors are turned into rows and
 * lookups by row index. The parse helper sets the field names and hands a ready JSON document to
 * the parser, and the tests compare its public members. Bad parts of a reply must fall back to
 * empty values or a total of -1 without spoiling the rest.
 */
#include "common/TestEnvironment.h"
#include "tools/http/lists/HttpListResultParser.h"

#include <QTest>

#include <memory>

class TestHttpListResultParser : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

    static std::unique_ptr<HttpListResultParser> parse(
        const QByteArray &reply, const QStringList &fields = QStringList())
    {
        // The names go in before the document, because the rows are laid out by them. With the
        // default empty list the names are left to the parser.
        auto parser = std::make_unique<HttpListResultParser>();
        parser->setFields(fields);
        parser->parseDocument(QJsonDocument::fromJson(reply));
        return parser;
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void rowsAndTotal_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");

        QTest::newRow("two items") << QByteArray(R"({"items":[{"id":1},{"id":2}],"total":120})") << 2 << 120;
        // A total of -1 means that no count is known. It has to stay apart from 0, which the "zero
        // total" row below expects for a list that is known to be empty.
        QTest::newRow("skipped count") << QByteArray(R"({"items":[{"id":1}]})") << 1 << -1;
        QTest::newRow("fractional total") << QByteArray(R"({"items":[],"total":12.5})") << 0 << -1;
        QTest::newRow("total as text") << QByteArray(R"({"items":[],"total":"12"})") << 0 << -1;
        // 3000000000 is above 2147483647, the largest 32-bit int, and must give -1 instead of a
        // wrapped number.
        QTest::newRow("total too large") << QByteArray(R"({"items":[],"total":3000000000})") << 0 << -1;
        QTest::newRow("zero total") << QByteArray(R"({"items":[],"total":0})") << 0 << 0;
        QTest::newRow("array reply") << QByteArray(R"([{"id":1}])") << 0 << -1;
        // An object in place of the items array gives no rows, but the total beside it is still
        // read.
        QTest::newRow("items not an array") << QByteArray(R"({"items":{"id":1},"total":1})") << 0 << 1;
    }

    void rowsAndTotal()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, rows);
        QFETCH(int, total);
        const auto parser = parse(reply);
        QCOMPARE(parser->rows.size(), rows);
        QCOMPARE(parser->total, total);
        QVERIFY(parser->toolTips.isEmpty());
        QVERIFY(parser->colors.isEmpty());
    }

    void itemsTakeTheRequestFields()
    {
        const auto parser = parse(
            R"({"items":[{"id":1,"customer":{"name":"Acme"},"x":0}],"total":1})", { "customer.name", "id" });
        QCOMPARE(parser->fields, (QStringList { "customer.name", "id" }));
        // The nested name comes first because the request asked for it first; the member x was not
        // asked for and leaves no value.
        QCOMPARE(parser->rows.first(), (QVariantList { "Acme", qlonglong(1) }));
    }

    void toolTipsOfRowsAndCells()
    {
        const auto parser = parse(R"({"items":[{"id":1}],"toolTips":[)"
                                  R"({"index":0,"toolTip":"Late","columns":{"eta":"2 h","n":5}},)"
                                  R"({"toolTip":7,"columns":[1]}, {"index":4,"toolTip":"x"}]})");
        // The element without an index lands on row 0 and replaces the first.
        QCOMPARE(parser->toolTips.keys(), (QList<qint32> { 0, 4 }));
        // The second element's toolTip is the number 7 and its columns an array, so both come out
        // empty, and nothing of "Late" or its columns is left over.
        QCOMPARE(parser->toolTips.value(0).toolTip, QString());
        QVERIFY(parser->toolTips.value(0).columns.isEmpty());
        QCOMPARE(parser->toolTips.value(4).toolTip, QStringLiteral("x"));

        // The first element is parsed again alone, because the reply above replaced it before its
        // values could be seen.
        const auto single = parse(
            R"({"items":[],"toolTips":[{"index":0,"toolTip":"Late","columns":{"eta":"2 h","n":5}}]})");
        QCOMPARE(single->toolTips.value(0).toolTip, QStringLiteral("Late"));
        QCOMPARE(single->toolTips.value(0).columns.value("eta"), QStringLiteral("2 h"));
        QCOMPARE(single->toolTips.value(0).columns.value("n"), QString()); // not a text
    }

    void colorsOfRowsAndCells()
    {
        const auto parser = parse(R"({"items":[],"colors":[)"
                                  R"({"index":3,"color":"red","columns":{"status":"green"}},)"
                                  R"({"index":3,"color":"blue"}, {"index":1,"columns":{"eta":"red"}}]})");
        // The keys come back sorted, although index 3 stands first in the reply.
        QCOMPARE(parser->colors.keys(), (QList<qint32> { 1, 3 }));
        QCOMPARE(parser->colors.value(3).color, QStringLiteral("blue")); // the later one
        // The later element replaces the whole entry and is not merged into it: the green status
        // of the first one is gone.
        QVERIFY(parser->colors.value(3).columns.isEmpty());
        QCOMPARE(parser->colors.value(1).color, QString());
        QCOMPARE(parser->colors.value(1).columns.value("eta"), QStringLiteral("red"));
    }
};

QTEST_GUILESS_MAIN(TestHttpListResultParser)
#include "tst_httplistresultparser.moc"

/*
 * Compares the list parser, which reads the body's bytes, with the generic parser, which works on
 * a Qt document of the same items. A table of odd replies is run with and without request fields,
 * and both must give equal names and rows. Other tests cover values read after the body is gone,
 * edited rows, members beside the items and invalid JSON. ListReplyReader is also called directly,
 * to tell its own work from the generic road that takes over when it refuses. Dates are converted
 * on the way, so the zones are set before the first test.
 */
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListResultParser.h"
#include "tools/http/lists/ListReplyReader.h"
#include "tools/http/support/TestZones.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// The rows the generic parser makes of the same items: the reference.
QList<QVariantList> genericRows(const QByteArray &reply, const QStringList &fields)
{
    // The items are lifted out and passed as a top-level array, the form from which the generic
    // parser makes its rows. A reply without items gives an empty array here and so no rows.
    HttpResultParser parser(fields);
    parser.parseDocument(QJsonDocument(QJsonDocument::fromJson(reply).object().value("items").toArray()));
    return parser.rows;
}

// Rows enough to pass the points where the reader stops sharing the texts
// of a column: one column of distinct date-times, one whose texts repeat
// only after a while, one of a single escaped text, one whose texts repeat
// but are replaced by a later member in some items.
QByteArray longReply()
{
    QByteArray items;
    for (int row = 0; row < 1500; ++row) {
        if (row > 0)
            items += ',';
        // Row, minute and hour advance like a clock, and a day has 1440 minutes, so the last 60
        // rows move on to day 02 instead of repeating the first ones. Row 1499 gives
        // 2024-03-02T00:59:00Z.
        const QByteArray minute = QByteArray::number(row % 60).rightJustified(2, '0');
        const QByteArray hour = QByteArray::number((row / 60) % 24).rightJustified(2, '0');
        const QByteArray day = QByteArray::number(1 + row / 1440).rightJustified(2, '0');
        items += R"({"at":"2024-03-)" + day + "T" + hour + ":" + minute + R"(:00Z",)";
        // Reads as (row % 90) / 10: ten rows in a run share a day from 10 to 18, and the first day
        // returns at row 90.
        items += R"("late":"2024-07-)" + QByteArray::number(10 + row % 90 / 10) + R"(T12:00:00Z",)";
        // In the raw string the backslashes stay as written, so the reply holds JSON escapes that
        // the reader has to decode.
        items += R"("name":"Jos\u00e9 \"Joe\"",)";
        items += "\"status\":\"S" + QByteArray::number(row % 3) + "\"";
        // The second status of an item must win. Row 7 first says S1 and then replaced7, so S1
        // must not show there, while row 10 keeps its S1.
        if (row % 7 == 0)
            items += ",\"status\":\"replaced" + QByteArray::number(row) + "\"";
        items += R"(,"n":)" + QByteArray::number(row * 1000003LL) + "}";
    }
    return R"({"items":[)" + items + "]}";
}
} // namespace

// List replies are read straight from their bytes; the names and rows must
// be those the generic parser makes of the same document.
class TestListReplyReader : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        // Both sides of the comparisons convert date-times, so the computer's and the company's
        // zones are fixed before a row is made.
        QVERIFY(TestZones::computerZonePinned);
        env = std::make_unique<TestEnvironment>();
        TestZones::setCompanyZone();
    }

    void sameRowsAsTheGenericParser_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("fields");

        const QStringList plain { "id", "name", "amount", "flag", "none", "missing" };
        // The second item lists its members in another order and leaves one out, so values can't
        // simply be taken by position. The field "missing" is in neither item and still needs its
        // column.
        QTest::newRow("plain values")
            << QByteArray(R"({"total":2,"items":[{"id":1,"name":"A","amount":2.5,"flag":true,"none":null},)"
                          R"({"flag":false,"amount":-0,"id":-7,"name":""}]})")
            << plain;
        // Covers fractions that are whole, exponents, a number beyond 64 bits and "1.", which
        // strict JSON does not allow but Qt takes.
        QTest::newRow("numbers as Qt reads them") << QByteArray(
            R"({"items":[{"a":2.0,"b":1.5e3,"c":12345678901234567890,"d":-1.25E-2,"e":1.,"f":0}]})")
                                                  << QStringList { "a", "b", "c", "d", "e", "f" };
        // More than 19 significant digits take the reader's slow path.
        QTest::newRow("long decimals") << QByteArray(
            R"({"items":[{"a":2450.5999999999999999999999999999999999999999999,"b":24000000000000000050.5,)"
            R"("c":-6666666666666666666666666666666666666666666666666666660612.5,"d":0.000000000000000000000123456789012345,)"
            R"("e":1234567890123456789012345e-30,"whole":{"n":3.14159265358979323846264338327950288}}]})")
                                       << QStringList { "a", "b", "c", "d", "e", "whole" };
        // The field "key" is spelled with an escape in the reply, so names must be decoded before
        // they are compared. The raw tab, the escape \x and the lone surrogate are not strict JSON
        // or text, and Qt's reading of them is the measure.
        QTest::newRow("escapes and unicode") << QByteArray(
            "{\"items\":[{\"t\":\"a\\\"b\\\\c\\/d\\n\\t\\u00e9\\ud83d\\ude00 \xc3\xa9\xe2\x82\xac\","
            "\"k\\u0065y\":\"escaped name\",\"raw\":\"tab\there\",\"odd\":\"\\x\\ud800x\"}]}")
                                             << QStringList { "t", "key", "raw", "odd" };
        // In the last item the second customer replaces the first as a whole: customer.id is 9 and
        // customer.name has no value, although a name was read before. In the second item customer
        // is a text and has no members to follow.
        QTest::newRow("dotted fields")
            << QByteArray(
                   R"({"items":[{"customer":{"name":"Acme","address":{"city":"Tulsa"}},"id":1},)"
                   R"({"customer":"none","id":2},{"id":3},{"customer":{"name":"B"},"customer":{"id":9}}]})")
            << QStringList { "customer.name", "customer.address.city", "customer.id", "id" };
        // One member is asked for both whole and by a nested name, so reading it for one column
        // must not use it up for the other. Date texts at several depths show whether both parsers
        // treat nested times alike.
        QTest::newRow("whole nested values") << QByteArray(
            R"({"items":[{"customer":{"name":"Acme","at":"2024-03-05T20:30:00Z","deep":{"at":"2024-03-05T20:30:00Z"},)"
            R"("list":["2024-03-05T20:30:00Z"]},"stops":[{"at":"2024-03-05T20:30:00Z"},"2024-03-05T20:30:00Z",3]}]})")
                                             << QStringList { "customer", "customer.name", "stops" };
        // Most of these are near misses: month 13, February 30, hour 24, lower-case letters, no
        // zone, or characters before the final Z. A shortcut for the usual form must not treat
        // them differently from Qt.
        QTest::newRow("date-times") << QByteArray(
            R"({"items":[{"a":"2024-03-05T20:30:00Z","b":"2024-07-01T12:00:00.250+05:30","c":"2024-03-05",)"
            R"("d":"2024-13-05T20:30:00Z","e":"2024-03-05T20:30:00","f":"2024-03-05t20:30:00z","g":"2024-03-05T20:30:00X123Z",)"
            R"("h":"2024-03-05T20:30:00-0600","i":"2024-02-30T10:00:00Z","j":"2024-03-05T24:00:00Z"}]})")
                                    << QStringList { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" };
        QTest::newRow("items that are no objects")
            << QByteArray(R"({"items":[1,"x",null,[],{"id":4}]})") << QStringList { "id" };
        // Names repeat on two levels, inside an item and as the items array itself. The later
        // array has to replace the rows of the earlier one, not add to them.
        QTest::newRow("repeated names")
            << QByteArray(R"({"items":[{"id":1,"id":2}],"items":[{"id":3,"name":"x","id":4}]})")
            << QStringList { "id", "name" };
        QTest::newRow("white space everywhere") << QByteArray(
            " { \"items\" : [ { \"id\" : 1 , \"n\" : { \"x\" : [ 1 , 2 ] } } ] , \"total\" : 1 } \n")
                                                << QStringList { "id", "n.x" };
        QTest::newRow("no items") << QByteArray(R"({"total":3})") << QStringList { "id" };
        // The pairs stand on either side of the 32-bit limits and at the 64-bit ones; g is one
        // above the largest signed 64-bit number. The kind of number in the row may not change at
        // another place than in Qt.
        QTest::newRow("whole numbers at the edges") << QByteArray(
            R"({"items":[{"a":2147483647,"b":-2147483648,"c":2147483648,"d":-2147483649,)"
            R"("e":9223372036854775807,"f":-9223372036854775808,"g":9223372036854775808,"h":-0.0}]})")
                                                    << QStringList { "a", "b", "c", "d", "e", "f", "g", "h" };
        // The rows must read B, A, C, B, C, A. The A of the first item is replaced there, yet the
        // second item needs A again, so a text remembered for sharing must not be lost or mixed up
        // by the replacement.
        QTest::newRow("repeated texts, one replaced in its item") << QByteArray(
            R"({"items":[{"s":"A","s":"B"},{"s":"A"},{"s":"A","s":"C"},{"s":"B"},{"s":"C"},{"s":"A"}]})")
                                                                  << QStringList { "s" };
        // Plain literals: moc misreads escaped quotes in raw strings.
        QTest::newRow("repeated escaped texts and date-times")
            << QByteArray("{\"items\":[{\"t\":\"a\\u00e9\\n\",\"d\":\"2024-03-05T20:30:00Z\"},"
                          "{\"t\":\"a\\u00e9\\n\",\"d\":\"2024-03-05T20:30:00Z\"},"
                          "{\"t\":\"a\\u00e9\\n\",\"d\":\"2024-03-05T20:30:00\\u005a\"},"
                          "{\"t\":\"\\\"2024-03-05T20:30:00Z\\\"\",\"d\":\"2024-03-05T20:30:00Z\"}]}")
            << QStringList { "t", "d" };
        // The list of fields has s twice, so one member has to fill the first and the third column
        // of the same row.
        QTest::newRow("one value under two names")
            << QByteArray(R"({"items":[{"s":"x","n":1},{"s":"x","n":2}]})") << QStringList { "s", "n", "s" };
        // The first row is plain and the second is not. Whatever was made of the first before the
        // odd escape turned up must not be left over as an extra row.
        QTest::newRow("an escape only Qt takes, in a later row")
            << QByteArray("{\"items\":[{\"id\":\"a\\n\"},{\"id\":\"a\\q\"}]}") << QStringList { "id" };
        QTest::newRow("a lone surrogate after a repeated text")
            << QByteArray("{\"items\":[{\"id\":\"x\"},{\"id\":\"x\"},{\"id\":\"\\ud800\"}]}")
            << QStringList { "id" };
        // Long enough for the switches in sharing described at longReply to happen in the middle
        // of a column, where a mistake would show as a wrong row.
        QTest::newRow("many rows") << longReply() << QStringList { "at", "late", "name", "status", "n" };
    }

    void sameRowsAsTheGenericParser()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, fields);
        HttpListResultParser parser;
        // The names have to be set before parseBody, which lays out the rows by them.
        parser.setFields(fields);
        QJsonDocument document;
        QString error;
        QVERIFY2(parser.parseBody(reply, document, &error), qPrintable(error));
        QCOMPARE(parser.rows, genericRows(reply, fields));
        // The items live in the rows alone; the document handed back carries the other members, so
        // code after the parse must not look for the items there.
        QVERIFY(!document.object().contains("items"));
        // A value read alone is the one its row gives.
        for (qsizetype row = 0; row < parser.rows.size(); ++row) {
            const QVariantList values = parser.rows.at(row);
            // Goes one column past the end on purpose. QList::value gives an invalid variant
            // there, and cell must do the same instead of reading out of range.
            for (qsizetype column = 0; column <= fields.size(); ++column)
                QCOMPARE(parser.rows.cell(row, column), values.value(column));
        }
    }

    // Values are made when they are read: with the company's zone as it was
    // at the parse, from the bytes the rows keep, whatever happened since to
    // the body that was parsed.
    void valuesReadLaterAreThoseOfTheParse()
    {
        QByteArray reply = longReply();
        const QStringList fields { "at", "late", "name", "status", "n" };
        // Made before the zone is changed below, so these are the values of the zone in force at
        // the parse.
        const QList<QVariantList> expected = genericRows(reply, fields);
        for (const bool padded : { true, false }) {
            QByteArray body;
            if (padded) {
                // This constructor makes a deep copy, and the reserve then gives it bodyPadding
                // spare bytes past its end, the room the reader looks for.
                body = QByteArray(reply.constData(), reply.size());
                body.reserve(body.size() + HttpResultParser::bodyPadding);
            } else { // no room past its end: the reader works on a copy
                // fromRawData points to the bytes of reply without copying or owning them.
                body = QByteArray::fromRawData(reply.constData(), reply.size());
            }
            HttpListResultParser parser;
            parser.setFields(fields);
            QJsonDocument document;
            QVERIFY(parser.parseBody(body, document, nullptr));
            // Drops the test's hold on the body, so the rows must own or share the bytes they
            // still need.
            body = QByteArray();
            TestZones::setCompanyZone(QStringLiteral("Asia/Tokyo"));
            // Done for the raw body alone, as the padded one had its own copy. The fill writes
            // into the very bytes the body pointed to, so rows that still referred to them would
            // read nothing but x.
            if (!padded)
                std::fill(reply.begin(), reply.end(), 'x'); // the bytes the raw body pointed to
            // Here the values are read for the first time, after the body is gone and the zone has
            // changed. Times converted now with the Tokyo zone would differ from the expected
            // ones.
            QCOMPARE(parser.rows, expected);
            TestZones::setCompanyZone();
            // The fill may have overwritten the text, so the next round starts from a new one. The
            // zone is put back for the same reason: that round must parse under the zone of the
            // expected rows.
            reply = longReply();
        }
    }

    // A row that code edits becomes a row of its own; the others stay.
    void editedRowKeepsItsEdit()
    {
        HttpListResultParser parser;
        parser.setFields({ "id" });
        QJsonDocument document;
        QVERIFY(parser.parseBody(R"({"items":[{"id":1},{"id":2}]})", document, nullptr));
        // Writing through the index operator must keep the change, and the value 2 already in that
        // row has to survive it.
        parser.rows[1].append(QStringLiteral("more"));
        parser.rows.append(QVariantList { 3 });
        QCOMPARE(parser.rows,
            (QList<QVariantList> { { qlonglong(1) }, { qlonglong(2), QStringLiteral("more") }, { 3 } }));
        // The added text has no field name, so the map by names still gives id as 2, while cell
        // finds the text in column 1, past the end of the fields.
        QCOMPARE(parser.resultMap(1).value("id"), QVariant(qlonglong(2)));
        QCOMPARE(parser.rows.cell(1, 1), QVariant(QStringLiteral("more")));
    }

    // Without request fields the names come from the items, as the generic
    // parser finds them; the rows follow those names.
    void sameNamesAndRowsWithoutRequestFields_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // The first item writes b before a and y before x, but the names follow ascending key
        // order as in a Qt object. The second item adds c after them.
        QTest::newRow("keys in ascending order, first found first")
            << QByteArray(R"({"items":[{"b":1,"a":{"y":2,"x":1}},{"c":3,"b":4}],"total":2})");
        // The key k takes part both as an object with members and as a plain value, so the names
        // can't be settled from the first item.
        QTest::newRow("a key that is an object in one item and a value in another")
            << QByteArray(R"({"items":[{"k":{"x":1}},{"k":5},{"k":{"z":"2024-03-05T20:30:00Z"}}]})");
        QTest::newRow("an empty nested object gives no name") << QByteArray(R"({"items":[{"e":{},"id":1}]})");
        QTest::newRow("nesting followed one level only")
            << QByteArray(R"({"items":[{"a":{"b":{"c":1}},"d":[{"e":1}]}]})");
        // Names may come from the value that holds, not from the one it replaced: k ends as a
        // number and j as an object.
        QTest::newRow("repeated keys: the last holds")
            << QByteArray(R"({"items":[{"k":{"x":1},"k":2,"j":1,"j":{"y":3}}]})");
        QTest::newRow("items of many shapes")
            << QByteArray(R"({"items":[{"id":1},{"name":"A"},{"id":2,"name":"B"},{"zeta":true},{"id":3}]})");
        QTest::newRow("escaped keys") << QByteArray(R"({"items":[{"k\u0065y":1,"\u00e9":{"\u00e8":2}}]})");
        QTest::newRow("items that are no objects") << QByteArray(R"({"items":[1,"x",null,[],{"id":4}]})");
        // The name "old" must go together with the rows of the first array, or the columns would
        // no longer fit the rows.
        QTest::newRow("a later items array replaces the names")
            << QByteArray(R"({"items":[{"old":1}],"items":[{"new":2}]})");
        QTest::newRow("no items") << QByteArray(R"({"total":3})");
    }

    void sameNamesAndRowsWithoutRequestFields()
    {
        QFETCH(QByteArray, reply);
        HttpResultParser generic;
        generic.parseDocument(
            QJsonDocument(QJsonDocument::fromJson(reply).object().value("items").toArray()));
        HttpListResultParser parser;
        QJsonDocument document;
        QString error;
        QVERIFY2(parser.parseBody(reply, document, &error), qPrintable(error));
        // The names are compared first: a row holds its values by position, so a different order
        // of names would make the rows differ too.
        QCOMPARE(parser.fields, generic.fields);
        QCOMPARE(parser.rows, generic.rows);
    }

    // The big list of the table above, read without request fields.
    void sameRowsWithoutRequestFields_data() { sameRowsAsTheGenericParser_data(); }

    // The shared table also has a column of fields. It is not fetched here, and neither parser is
    // given names.
    void sameRowsWithoutRequestFields()
    {
        QFETCH(QByteArray, reply);
        HttpResultParser generic;
        generic.parseDocument(
            QJsonDocument(QJsonDocument::fromJson(reply).object().value("items").toArray()));
        HttpListResultParser parser;
        QJsonDocument document;
        QString error;
        QVERIFY2(parser.parseBody(reply, document, &error), qPrintable(error));
        QCOMPARE(parser.fields, generic.fields);
        QCOMPARE(parser.rows, generic.rows);
    }

    void membersBesideTheItems()
    {
        HttpListResultParser parser;
        parser.setFields({ "id" });
        QJsonDocument document;
        // The colors stand before the items and the tool tips after them, so their place in the
        // reply must not matter.
        QVERIFY(parser.parseBody(
            R"({"colors":[{"index":1,"color":"red"}],"items":[{"id":1},{"id":2}],"total":120,)"
            R"("toolTips":[{"index":0,"toolTip":"Late"}]})",
            document, nullptr));
        QCOMPARE(parser.rows.size(), 2);
        QCOMPARE(parser.total, 120);
        QCOMPARE(parser.colors.value(1).color, QStringLiteral("red"));
        QCOMPARE(parser.toolTips.value(0).toolTip, QStringLiteral("Late"));
        QCOMPARE(document.object().value("total").toInt(), 120);
    }

    void equalTextsShareOneCopy()
    {
        HttpListResultParser parser;
        parser.setFields({ "status" });
        QJsonDocument document;
        QVERIFY(parser.parseBody(
            R"({"items":[{"status":"Dispatched"},{"status":"Dispatched"}]})", document, nullptr));
        // Both texts are held at the same time, so equal addresses can't come from memory that was
        // freed and used again.
        const QString first = parser.rows.at(0).at(0).toString();
        const QString second = parser.rows.at(1).at(0).toString();
        QCOMPARE(first, second);
        // The address shows that the two rows share one buffer, which equal contents alone would
        // not. constData is used because data() would detach a shared text and give it a copy of
        // its own.
        QCOMPARE(first.constData(), second.constData());
    }

    void invalidJsonIsAnError_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("cut short") << QByteArray(R"({"items":[{"id":1},{"id")");
        // The broken part lies in a member that was not asked for. Skipping a value must still
        // check it.
        QTest::newRow("cut in a skipped value") << QByteArray(R"({"items":[{"other":[1,2)");
        QTest::newRow("garbage after") << QByteArray(R"({"items":[]} x)");
        QTest::newRow("leading zero") << QByteArray(R"({"items":[{"id":01}]})");
        QTest::newRow("bad escape") << QByteArray(R"({"items":[{"id":"\u00"}]})");
        QTest::newRow("bad escape in a skipped value") << QByteArray(R"({"items":[{"z":"\u12"}]})");
        // 1e400 is beyond the largest double, about 1.8e308, and counts as an error, not as
        // infinity.
        QTest::newRow("infinite number") << QByteArray(R"({"items":[{"id":1e400}]})");
        QTest::newRow("number below a double, beside the items") << QByteArray(R"({"items":[],"x":1e-400})");
        // The exponent has leading zeros and more digits than an int can hold, so its size must be
        // judged without overflow.
        QTest::newRow("long number below a double") << QByteArray(R"({"items":[{"id":11006E-03190001663688624583}]})");
        QTest::newRow("bad literal") << QByteArray(R"({"items":[{"id":tru}]})");
        // The byte 0xff can't occur in UTF-8, so the text is refused instead of being repaired.
        QTest::newRow("invalid utf-8") << QByteArray("{\"items\":[{\"id\":\"\xff\"}]}");
        QTest::newRow("bad member beside the items") << QByteArray(R"({"items":[],"total":[1,}})");
        QTest::newRow("missing colon") << QByteArray(R"({"items" [] })");
        QTest::newRow("cut inside a text") << QByteArray("{\"items\":[{\"id\":\"abc");
        // The input ends where the escaped character should follow; the reader has to stop at the
        // end of the bytes.
        QTest::newRow("cut after a backslash") << QByteArray("{\"items\":[{\"id\":\"ab\\");
    }

    void invalidJsonIsAnError()
    {
        QFETCH(QByteArray, reply);
        // Guards the table itself: a reply that Qt accepts does not belong in it.
        QVERIFY(QJsonDocument::fromJson(reply).isNull()); // Qt refuses it as well
        // With request fields and without them (names taken from the items).
        for (const QStringList &fields : { QStringList { "id" }, QStringList() }) {
            HttpListResultParser parser;
            parser.setFields(fields);
            QJsonDocument document;
            QString error;
            QVERIFY(!parser.parseBody(reply, document, &error));
            QVERIFY(!error.isEmpty());
            // Rows read before the mistake must not stay behind. In "cut short" the first item is
            // complete, and still no row may be left.
            QVERIFY(parser.rows.isEmpty());
        }
    }

    // The fast reader (the simdjson module, loaded with the first reply)
    // reads a plain reply itself; what it refuses leaves rows and fields as
    // they were, for the generic road.
    void readerReadsThePlainReplyItself()
    {
        const DisplayTimeConverter dates;
        QStringList fields;
        HttpRows rows;
        QJsonObject members;
        // The reader works on the caller's list of names: it is empty here and holds the names
        // found in the items after the read.
        ListReplyReader reader(fields, dates);
        QCOMPARE(reader.read(R"({"items":[{"name":"A","id":7}],"total":1})", rows, members),
            ListReplyReader::Outcome::Read);
        QCOMPARE(fields, (QStringList { "id", "name" }));
        QCOMPARE(rows, (QList<QVariantList> { { qlonglong(7), QStringLiteral("A") } }));
        // The items go to the rows and are left out of the members, which keep the total alone.
        QCOMPARE(members, (QJsonObject { { "total", 1 } }));

        // A second, empty list shows whether a refused read adds names, while rows and members
        // still hold the result of the good read.
        QStringList none;
        ListReplyReader refusing(none, dates);
        // The reply breaks off after a complete items array, so the reader already had a row in
        // hand when it met the end. Refused and NotAnObject are told apart, as a valid array is no
        // error.
        QCOMPARE(refusing.read(R"({"items":[{"id":1}],)", rows, members), ListReplyReader::Outcome::Refused);
        QCOMPARE(refusing.read(R"([{"id":1}])", rows, members), ListReplyReader::Outcome::NotAnObject);
        QVERIFY(none.isEmpty());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(members.size(), 1);
    }

    void replyThatIsNoObjectGoesTheGenericWay()
    {
        HttpListResultParser parser;
        parser.setFields({ "id" });
        QJsonDocument document;
        // A top-level array is valid JSON, so the parse succeeds and hands the array back in the
        // document. For a list parser it has no items and no total: the rows stay empty and the
        // total is -1.
        QVERIFY(parser.parseBody(R"([{"id":1}])", document, nullptr));
        QVERIFY(parser.rows.isEmpty());
        QCOMPARE(parser.total, -1);
        QVERIFY(document.isArray());
    }
};

QTEST_GUILESS_MAIN(TestListReplyReader)
#include "tst_listreplyreader.moc"

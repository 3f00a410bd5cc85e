/*
 * Feeds small JSON replies to the channel, tender and truck planning parsers and checks the rows
 * and typed values they build. A helper parses a literal reply, and the tests then read the public
 * results or step through the rows with first and next. Nested objects and arrays come out as
 * typed values inside a row, and missing members or members of a wrong kind must give empty
 * defaults. The company zone is set once before the tests, because the expected channel date
 * depends on it.
 */
#include "common/TestEnvironment.h"
#include "models/messaging/HttpChannelResultParser.h"
#include "models/planning/HttpTruckPlanningListResultParser.h"
#include "models/tenders/HttpEdiTenderResultParser.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/support/TestZones.h"

#include <QTest>

#include <memory>

namespace {
// Returns the parser itself, since the tests need its fields and rows and go through the rows with
// first and next. No field names are set here, so the names a test sees come from the parser or
// the reply.
template<typename Parser> std::unique_ptr<Parser> parse(const QByteArray &reply)
{
    auto parser = std::make_unique<Parser>();
    parser->parseDocument(QJsonDocument::fromJson(reply));
    return parser;
}

using Channels = HttpChannelResultParser;
using LastMessage = ChannelListModel::LastMessage;
using Member = MembersModel::ChannelMember;
using CalendarItem = PlanningCalendarItemsModel::PlanningCalendarItem;
} // namespace

class TestHttpKindParsers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        // The expected channel date carries the computer's offset, so a failure here stops the
        // whole run before a misleading mismatch can appear.
        QVERIFY(TestZones::computerZonePinned);
        env = std::make_unique<TestEnvironment>();
        TestZones::setCompanyZone();
    }

    void channelRowsEndWithMessageAndMembers()
    {
        const auto parser = parse<Channels>(
            R"([)"
            R"({"id":1,"name":"Dispatch","createdDate":"2024-03-05T20:30:00Z",)"
            R"("lastMessage":{"id":9,"chatChannelId":1,"body":"On my way","type":"text",)"
            R"("createdDate":"2024-03-05T20:30:00Z"},)"
            R"("members":[{"id":3,"userId":4,"name":"Ann"},{"id":5,"driverId":6,"name":"Bo"}]},)"
            R"({"id":2,"name":"Yard"},)"
            R"({"id":3,"members":"none"}])");
        // Seven plain fields come first, so lastMessage has index 7 and members index 8. Values
        // match names by position, which is why even the sparse second and third rows must hold
        // nine values.
        QCOMPARE(parser->fields.size(), 9);
        QCOMPARE(parser->fields.mid(7), (QStringList { "lastMessage", "members" }));
        QCOMPARE(parser->rows.size(), 3);
        for (const QVariantList &row : std::as_const(parser->rows))
            QCOMPARE(row.size(), 9);

        // 20:30 UTC becomes 14:30, six hours earlier, yet the text ends in +01:00. The clock time
        // and the written offset belong to different zones, so the text must not be read back as
        // an instant.
        const QVariantMap first = parser->first();
        // The channel's own date turns into display time; the message's does not.
        QCOMPARE(first.value("createdDate").toString(), QStringLiteral("2024-03-05T14:30:00.000+01:00"));
        const auto message = first.value("lastMessage").value<LastMessage>();
        QCOMPARE(message.createdDate, QDateTime(QDate(2024, 3, 5), QTime(20, 30), Qt::UTC));
        QCOMPARE(message.body, QStringLiteral("On my way"));
        QCOMPARE(message.chatChannelId, 1);
        QCOMPARE(message.id, 9);
        QVERIFY(!message.modifiedDate.isValid());
        const auto members = first.value("members").value<QList<Member>>();
        QCOMPARE(members.size(), 2);
        QCOMPARE(members.at(0).userId, 4);
        QCOMPARE(members.at(1).driverId, 6);
        QCOMPARE(members.at(1).name, QStringLiteral("Bo"));
        QVERIFY(members.at(1).avatar.isEmpty());

        const QVariantMap second = parser->next();
        QCOMPARE(second.value("lastMessage").value<LastMessage>(), LastMessage());
        QVERIFY(second.value("members").value<QList<Member>>().isEmpty());
        QVERIFY(parser->next().value("members").value<QList<Member>>().isEmpty());
    }

    void channelObjectIsOneRow()
    {
        const auto parser = parse<Channels>(R"({"id":4,"members":[{"id":1}]})");
        QCOMPARE(parser->rows.size(), 1);
        QCOMPARE(parser->first().value("members").value<QList<Member>>().size(), 1);
    }

    void tenderWarnings_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QVariant>("rowValue");
        QTest::newRow("two") << QByteArray(R"({"id":1,"warnings":["Late pickup","No rate"]})")
                             << QStringList { "Late pickup", "No rate" }
                             << QVariant(QVariantList { "Late pickup", "No rate" });
        QTest::newRow("none") << QByteArray(R"({"id":1})") << QStringList {} << QVariant();
        // The typed list turns the number 1 into an empty text and keeps its place, while the row
        // keeps the raw number.
        QTest::newRow("not texts") << QByteArray(R"({"warnings":[1,"x"]})") << QStringList { "", "x" }
                                   << QVariant(QVariantList { qlonglong(1), "x" });
        // Warnings inside an array reply reach neither the parser's list nor the row value, though
        // the row itself is still made.
        QTest::newRow("array reply") << QByteArray(R"([{"warnings":["x"]}])") << QStringList {} << QVariant();
    }

    void tenderWarnings()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, warnings);
        QFETCH(QVariant, rowValue);
        const auto parser = parse<HttpEdiTenderResultParser>(reply);
        QCOMPARE(parser->warnings, warnings);
        QCOMPARE(parser->rows.size(), 1);
        QCOMPARE(parser->first().value("warnings"), rowValue);
    }

    void truckPlanningCalendars()
    {
        const auto parser = parse<HttpTruckPlanningListResultParser>(
            R"({"total":2,"items":[)"
            R"({"id":1,"calendarItems":[)"
            R"({"id":7,"parentId":1,"title":"Load 7","color":"navy","tableName":"orders",)"
            R"("orderEvent":{"xBegin":"1.5","partOfWeek":0.25},"deliveryDelay":{"xBegin":2}},)"
            R"("not an object"]},)"
            R"({"id":2}]})");
        QCOMPARE(parser->total, 2);
        QCOMPARE(parser->fields.last(), QStringLiteral("calendarItems"));
        const auto first = parser->first().value("calendarItems").value<QList<CalendarItem>>();
        // The text among the calendar items still takes a place in the list, as a default item
        // whose itemId is 0, so positions match those in the reply.
        QCOMPARE(first.size(), 2);
        QCOMPARE(first.at(0).itemId, 7u);
        QCOMPARE(first.at(0).parentId, 1u);
        QCOMPARE(first.at(0).itemColor, QStringLiteral("navy"));
        QCOMPARE(first.at(0).title, QStringLiteral("Load 7"));
        // Here xBegin arrives as the text "1.5", in deliveryDelay as the number 2; both must read
        // as numbers.
        QCOMPARE(first.at(0).orderEvent.xBegin, 1.5);
        QCOMPARE(first.at(0).orderEvent.partOfWeek, 0.25);
        QCOMPARE(first.at(0).deliveryDelay.xBegin, 2.0);
        QCOMPARE(first.at(0).pickupDelay, PlanningCalendarEvent());
        QCOMPARE(first.at(1).itemId, 0u);
        QVERIFY(parser->next().value("calendarItems").value<QList<CalendarItem>>().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHttpKindParsers)
#include "tst_httpkindparsers.moc"

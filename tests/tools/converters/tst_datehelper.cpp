/*
 * Checks how DateHelper moves date-times between instants, the wall clock of the company's
 * configured zone and values labelled as local time. The tests share two pieces of state: the zone
 * in ConfigurationManager, and RepeatedHourReadings, which remembers the instants read in an hour
 * that the clock repeats. toSystemTimeZone() notes such an instant and toServerTimeZone() uses it,
 * so the order of these calls matters. The computer's zone is pinned to Berlin before main(), and
 * init() puts the company back in Chicago with no readings, which lets the tables state fixed
 * results.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/DisplayTimeConverter.h"
#include "tools/converters/RepeatedHourReadings.h"

#include <QQmlEngine>
#include <QTest>
#include <QtConcurrent>

#include <ctime>
#include <memory>

namespace {
// The computer's zone is fixed before anything in the process reads it, so
// the tables hold on any machine. Berlin changes to summer time on other
// days than Chicago, which keeps the two kinds of transition apart.
const bool computerZoneSet = [] {
    // Runs during static initialisation, ahead of the main() that the test macro defines. tzset()
    // makes the C library read TZ again.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

// Without a zone or offset, a text in this format shows the wall-clock fields alone, so values
// with different labels can be compared by their fields. Milliseconds are dropped too.
const QString fieldsFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The text needs a Z or an offset: Qt reads an ISO text without one as local time, which would be
// Berlin here.
QDateTime instant(const QString &isoUtc)
{
    const QDateTime dt = QDateTime::fromString(isoUtc, Qt::ISODate);
    Q_ASSERT(dt.isValid());
    return dt;
}

// A date-time with the given fields, labelled as local time.
QDateTime localFields(const QString &fields)
{
    return QDateTime::fromString(fields, fieldsFormat);
}

// Takes effect from the next DateHelper call, also in the middle of a test. Nothing restores the
// former zone until init() runs again.
void setServerZone(const QString &zone)
{
    ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::TimeZone, zone);
}
} // namespace

class TestDateHelper : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and held by the test object, so one environment serves all the
    // tests.
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(computerZoneSet);
        env = std::make_unique<TestEnvironment>();
        Application::registerQmlTypes();
        // Proves that the pinned zone took effect: Berlin is one hour ahead of UTC in January.
        QCOMPARE(QDateTime(QDate(2024, 1, 15), QTime(12, 0)).offsetFromUtc(), 3600);
    }

    // Qt Test calls this before every test function and again before every data row. Without the
    // clear, the second 01:30 read in one row could decide a later one: "Chicago repeats 01:30"
    // would then give 07:30Z instead of 06:30Z.
    void init()
    {
        setServerZone(QStringLiteral("America/Chicago"));
        RepeatedHourReadings::clear();
    }

    void defaultServerZoneIsChicago()
    {
        ConfigurationManager::getInstance()->setDefaultConfiguration();
        QCOMPARE(DateHelper::serverTimeZone().id(), QByteArray("America/Chicago"));
    }

    // Company wall-clock time shown as local time, and back to the instant.
    void serverToSystemAndBack_data()
    {
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("localOffset");
        QTest::addColumn<QString>("sentBack");

        // The shown value keeps Chicago's fields but carries Berlin's label. 18:00Z is 12:00 in
        // Chicago (UTC-6); the result reads 12:00 with Berlin's offset of 3600, which taken as an
        // instant is 11:00Z. Only toServerTimeZone() leads back to 18:00Z.
        QTest::newRow("winter") << "2024-01-15T18:00:00Z"
                                << "2024-01-15T12:00:00" << 3600 << "2024-01-15T18:00:00Z";
        QTest::newRow("summer") << "2024-07-01T17:00:00Z"
                                << "2024-07-01T12:00:00" << 7200 << "2024-07-01T17:00:00Z";
        QTest::newRow("milliseconds kept") << "2024-07-01T17:00:00.250Z"
                                           << "2024-07-01T12:00:00" << 7200 << "2024-07-01T17:00:00.250Z";
        // Chicago's clock jumps from 01:59 to 03:00 at 08:00Z. Berlin stays on winter time until
        // 31 March, so the local offset is 3600 on both sides of the jump.
        QTest::newRow("Chicago, last minute of winter time")
            << "2024-03-10T07:59:00Z"
            << "2024-03-10T01:59:00" << 3600 << "2024-03-10T07:59:00Z";
        QTest::newRow("Chicago, first minute of summer time")
            << "2024-03-10T08:00:00Z"
            << "2024-03-10T03:00:00" << 3600 << "2024-03-10T08:00:00Z";
        // 01:30 comes twice this night: at 06:30Z with summer time (UTC-5) and at 07:30Z with
        // winter time (UTC-6). The fields are the same, so only the noted reading can tell the two
        // apart on the way back.
        QTest::newRow("Chicago, first 01:30 of the repeated hour")
            << "2024-11-03T06:30:00Z"
            << "2024-11-03T01:30:00" << 3600 << "2024-11-03T06:30:00Z";
        // The repeated hour goes back as the instant read at it.
        QTest::newRow("Chicago, second 01:30 of the repeated hour")
            << "2024-11-03T07:30:00Z"
            << "2024-11-03T01:30:00" << 3600 << "2024-11-03T07:30:00Z";
        // 02:30 does not exist in Berlin that night: read with the winter
        // offset it shows as 03:30 summer time.
        QTest::newRow("time the computer skips") << "2024-03-31T07:30:00Z"
                                                 << "2024-03-31T03:30:00" << 7200 << "2024-03-31T08:30:00Z";
        // Berlin has two 02:30 this night and the label takes the first, still summer time, hence
        // 7200. Chicago has only one, at UTC-5, so the way back is not in doubt.
        QTest::newRow("hour the computer repeats") << "2024-10-27T07:30:00Z"
                                                   << "2024-10-27T02:30:00" << 7200 << "2024-10-27T07:30:00Z";
    }

    // The instant survives the round trip in every row but the hour the computer skips: there
    // 02:30 has become 03:30, which Chicago reads as 08:30Z, an hour late.
    void serverToSystemAndBack()
    {
        QFETCH(QString, utc);
        QFETCH(QString, shown);
        QFETCH(int, localOffset);
        QFETCH(QString, sentBack);

        // This call has to come before toServerTimeZone(): it notes the reading that the repeated
        // hour needs on the way back.
        const QDateTime local = DateHelper::toSystemTimeZone(instant(utc));
        QVERIFY(local.isValid());
        QCOMPARE(local.toString(fieldsFormat), shown);
        // These checks pin the label: real local time in the computer's zone, not a date-time that
        // still carries Chicago's zone or a fixed offset.
        QCOMPARE(local.timeSpec(), Qt::LocalTime);
        QCOMPARE(local.timeZone().id(), QByteArray("Europe/Berlin"));
        QCOMPARE(local.offsetFromUtc(), localOffset);

        // The way back replaces the label and leaves the fields alone, so the text stays the same
        // while the instant changes.
        const QDateTime back = DateHelper::toServerTimeZone(local);
        QCOMPARE(back.timeZone().id(), QByteArray("America/Chicago"));
        QCOMPARE(back.toString(fieldsFormat), shown);
        QCOMPARE(back.toUTC(), instant(sentBack));
    }

    // A wall-clock time of the repeated hour: typed without a reading it is
    // the first of the two; read, it is the latest instant read at it (a
    // page saves back the record it read last); another zone's same fields
    // are not touched by Chicago's readings.
    void repeatedHourReadings()
    {
        // This value never went through toSystemTimeZone(), so no reading exists for it yet.
        const QDateTime typed = localFields(QStringLiteral("2024-11-03T01:30:00"));
        QCOMPARE(DateHelper::toServerTimeZone(typed).toUTC(), instant("2024-11-03T06:30:00Z"));
        DateHelper::toSystemTimeZone(instant("2024-11-03T07:30:00Z"));
        // The same typed value now gives another instant: the call above, whose result is dropped,
        // noted 07:30Z for these fields. The next reading, 06:30Z, replaces it.
        QCOMPARE(DateHelper::toServerTimeZone(typed).toUTC(), instant("2024-11-03T07:30:00Z"));
        DateHelper::toSystemTimeZone(instant("2024-11-03T06:30:00Z"));
        QCOMPARE(DateHelper::toServerTimeZone(typed).toUTC(), instant("2024-11-03T06:30:00Z"));
        // An hour shown once is never noted.
        DateHelper::toSystemTimeZone(instant("2024-11-03T08:30:00Z"));
        // 02:30 comes once this night, at UTC-6, so the fields alone give 08:30Z.
        QCOMPARE(DateHelper::toServerTimeZone(localFields(QStringLiteral("2024-11-03T02:30:00"))).toUTC(),
            instant("2024-11-03T08:30:00Z"));
        // New York repeats 01:30 on the same night. Its first one is at UTC-4, so 05:30Z is
        // expected although Chicago has a reading for the same fields.
        setServerZone(QStringLiteral("America/New_York"));
        QCOMPARE(DateHelper::toServerTimeZone(typed).toUTC(), instant("2024-11-03T05:30:00Z"));
        // The instant of a date-time in a zone is kept, whatever was read.
        setServerZone(QStringLiteral("America/Chicago"));
        DateHelper::toSystemTimeZone(instant("2024-11-03T07:30:00Z"));
        // dateWithTimeZone() starts from an instant, not from fields, so the reading of 07:30Z
        // just noted must not move 06:30Z.
        const QDateTime first = DateHelper::dateWithTimeZone(instant("2024-11-03T06:30:00Z"), DateHelper::serverTimeZone());
        QCOMPARE(first.toUTC(), instant("2024-11-03T06:30:00Z"));
    }

    // Replies parsed on pool threads note what they read.
    void repeatedHourReadFromAReply()
    {
        const DisplayTimeConverter converter;
        // toServerTimeZone() goes by the fields, which are 01:30 for both instants. The second one
        // can come back only because convert() noted it.
        const QString shown = converter.convert(QStringLiteral("2024-11-03T07:30:00.000Z")).toString();
        const QDateTime back = DateHelper::toServerTimeZone(QDateTime::fromString(shown, Qt::ISODateWithMs));
        QCOMPARE(back.toUTC(), instant("2024-11-03T07:30:00Z"));
    }

    // toServerTimeZone() drops whatever label the input has and reads its fields as company time.
    // All three noon rows therefore give 18:00Z, even the one that was 06:30Z by its own offset.
    void relabellingAnyLabel_data()
    {
        QTest::addColumn<QDateTime>("input");
        QTest::addColumn<QString>("utc");

        QTest::newRow("local") << localFields(QStringLiteral("2024-01-15T12:00:00"))
                               << "2024-01-15T18:00:00Z";
        QTest::newRow("UTC") << instant(QStringLiteral("2024-01-15T12:00:00Z")) << "2024-01-15T18:00:00Z";
        QTest::newRow("offset") << instant(QStringLiteral("2024-01-15T12:00:00+05:30"))
                                << "2024-01-15T18:00:00Z";
        // 02:30 does not exist in Chicago that night. Read with the winter offset of six hours it
        // becomes 08:30Z, which the clock shows as 03:30.
        QTest::newRow("Chicago skips 02:30")
            << instant(QStringLiteral("2024-03-10T02:30:00Z")) << "2024-03-10T08:30:00Z";
        // With no reading noted, the first 01:30 is taken, at UTC-5.
        QTest::newRow("Chicago repeats 01:30")
            << instant(QStringLiteral("2024-11-03T01:30:00Z")) << "2024-11-03T06:30:00Z";
    }

    void relabellingAnyLabel()
    {
        QFETCH(QDateTime, input);
        QFETCH(QString, utc);
        QCOMPARE(DateHelper::toServerTimeZone(input).toUTC(), instant(utc));
    }

    // The opposite of relabelling: the instant stays and the fields move, here 18:00Z to 23:30 at
    // +05:30. An invalid date-time or an invalid zone gives an invalid result.
    void dateWithTimeZoneKeepsTheInstant()
    {
        const QTimeZone kolkata("Asia/Kolkata");
        const QDateTime result
            = DateHelper::dateWithTimeZone(instant(QStringLiteral("2024-01-15T18:00:00Z")), kolkata);
        QCOMPARE(result.toString(fieldsFormat), QStringLiteral("2024-01-15T23:30:00"));
        QCOMPARE(result.timeZone(), kolkata);
        QCOMPARE(result, instant(QStringLiteral("2024-01-15T18:00:00Z")));
        QVERIFY(!DateHelper::dateWithTimeZone(QDateTime(), kolkata).isValid());
        QVERIFY(!DateHelper::dateWithTimeZone(instant(QStringLiteral("2024-01-15T18:00:00Z")), QTimeZone())
                     .isValid());
    }

    void unusableServerZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("Nowhere/Atlantis");
    }

    // Shown as UTC, sent as nothing (the request sends an invalid value as null).
    void unusableServerZone()
    {
        QFETCH(QString, zone);
        setServerZone(zone);
        QVERIFY(!DateHelper::serverTimeZone().isValid());
        // With no usable zone the fields are those of UTC, still labelled as local time. The value
        // looks like any other, but toServerTimeZone() refuses to turn it back into an instant.
        const QDateTime local = DateHelper::toSystemTimeZone(instant(QStringLiteral("2024-01-15T18:00:00Z")));
        QCOMPARE(local.toString(fieldsFormat), QStringLiteral("2024-01-15T18:00:00"));
        QVERIFY(!DateHelper::toServerTimeZone(local).isValid());
        QCOMPARE(DateHelper::formatDateTime(
                     instant(QStringLiteral("2024-01-15T18:00:00Z")), QStringLiteral("HH:mm")),
            QStringLiteral("18:00"));
    }

    // Invalid input stays invalid through both conversions and formats as an empty text.
    void invalidInput()
    {
        QVERIFY(!DateHelper::toSystemTimeZone(QDateTime()).isValid());
        QVERIFY(!DateHelper::toServerTimeZone(QDateTime()).isValid());
        QVERIFY(DateHelper::formatDateTime(QDateTime(), QStringLiteral("HH:mm")).isEmpty());
    }

    // The text's fields are taken as UTC and shown on the wall clock of the zone the abbreviation
    // stands for.
    void loadBoardStopTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("shown");

        const QString july = QStringLiteral("2024-07-01T15:00:00");
        // ET follows summer time instead of a fixed offset: 15:00 becomes 11:00 in July (UTC-4)
        // and 10:00 in January (UTC-5).
        QTest::newRow("ET, summer") << july << "ET"
                                    << "2024-07-01T11:00:00";
        QTest::newRow("ET, winter") << "2024-01-15T15:00:00"
                                    << "ET"
                                    << "2024-01-15T10:00:00";
        QTest::newRow("CT") << july << "CT"
                            << "2024-07-01T10:00:00";
        QTest::newRow("M is Denver") << july << "M"
                                     << "2024-07-01T09:00:00";
        QTest::newRow("PT") << july << "PT"
                            << "2024-07-01T08:00:00";
        QTest::newRow("AT is Anchorage") << july << "AT"
                                         << "2024-07-01T07:00:00";
        QTest::newRow("AK is Anchorage") << july << "AK"
                                         << "2024-07-01T07:00:00";
        QTest::newRow("HST") << july << "HST"
                             << "2024-07-01T05:00:00";
        QTest::newRow("SST") << july << "SST"
                             << "2024-07-01T04:00:00";
        // Zones west of the date line are ahead of UTC, so the date changes too: 15:00 plus 12
        // hours is 03:00 on the next day.
        QTest::newRow("MHT") << july << "MHT"
                             << "2024-07-02T03:00:00";
        QTest::newRow("ChST") << july << "ChST"
                              << "2024-07-02T01:00:00";
        QTest::newRow("PWT") << july << "PWT"
                             << "2024-07-02T00:00:00";
        // The +05:00 is not applied. If it were, the text would mean 10:00Z and CT would show
        // 05:00.
        QTest::newRow("zone suffix ignored") << "2024-07-01T15:00:00+05:00"
                                             << "CT"
                                             << "2024-07-01T10:00:00";
        // An abbreviation that is not in the table leaves the fields as they are. Mountain time is
        // known as M, so MT ends up here.
        QTest::newRow("MT is not known") << july << "MT" << july;
        QTest::newRow("keys are case-sensitive") << july << "et" << july;
        QTest::newRow("no abbreviation") << july << "" << july;
        QTest::newRow("unknown keeps the fields of a UTC text") << "2024-07-01T15:00:00Z"
                                                                << "XYZ" << july;
        // Even unchanged fields get the local label, and Berlin has no 02:30 that night, so the
        // value moves to 03:30.
        QTest::newRow("unknown, in a time the computer skips") << "2024-03-31T02:30:00"
                                                               << "XYZ"
                                                               << "2024-03-31T03:30:00";
        // An empty expected text marks the rows where the result must be invalid.
        QTest::newRow("no date-time") << "next Tuesday"
                                      << "ET" << QString();
        QTest::newRow("no date-time, unknown zone") << "2024-13-01T15:00:00"
                                                    << "XYZ" << QString();
    }

    void loadBoardStopTimes()
    {
        QFETCH(QString, text);
        QFETCH(QString, zone);
        QFETCH(QString, shown);
        const QDateTime result = DateHelper::toTimeZone(text, zone);
        if (shown.isEmpty()) {
            QVERIFY(!result.isValid());
            return;
        }
        QCOMPARE(result.toString(fieldsFormat), shown);
        // The label is local time whatever zone the fields belong to, so the result is for display
        // and does not hold the stop's instant.
        QCOMPARE(result.timeSpec(), Qt::LocalTime);
    }

    // The whole text must match: date, T and time with seconds, then optionally a separator with
    // exactly three digits, then optionally Z or an offset.
    void isDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("plain") << "2024-07-01T15:00:00" << true;
        QTest::newRow("milliseconds, Z") << "2024-07-01T15:00:00.123Z" << true;
        QTest::newRow("offset without colon") << "2024-07-01T15:00:00+0530" << true;
        QTest::newRow("offset with colon") << "2024-07-01T15:00:00-05:00" << true;
        QTest::newRow("lower-case t and z") << "2024-07-01t15:00:00z" << true;
        QTest::newRow("any separator before milliseconds") << "2024-07-01T15:00:00,123" << true;
        QTest::newRow("space instead of T") << "2024-07-01 15:00:00" << false;
        QTest::newRow("date alone") << "2024-07-01" << false;
        QTest::newRow("no seconds") << "2024-07-01T15:00" << false;
        QTest::newRow("two-digit milliseconds") << "2024-07-01T15:00:00.12" << false;
        QTest::newRow("text before") << "x2024-07-01T15:00:00" << false;
        QTest::newRow("blank after") << "2024-07-01T15:00:00Z " << false;
        // A regular expression that ends in $ would accept this text, because $ also matches
        // before a final line feed.
        QTest::newRow("line break after") << "2024-07-01T15:00:00\n" << false;
        QTest::newRow("named zone") << "2024-07-01T15:00:00 CST" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("number") << "20240701150000" << false;
    }

    void isDateTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(DateHelper::isDateTime(text), accepted);
    }

    // Kiritimati is 14 hours ahead of UTC and Tokyo 9, so for part of each day their date is not
    // the UTC date.
    void currentServerTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::newRow("Chicago") << "America/Chicago";
        QTest::newRow("Tokyo") << "Asia/Tokyo";
        QTest::newRow("Kiritimati") << "Pacific/Kiritimati";
    }

    void currentServerTime()
    {
        QFETCH(QString, zone);
        setServerZone(zone);
        // Taken before and after the calls under test: the clock runs on, so the result can only
        // be held between two bounds.
        const QDateTime before = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(zone.toUtf8()));
        const QDateTime now = DateHelper::currentServerDateTime();
        const QDate today = DateHelper::currentServerDate();
        const QDateTime after = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(zone.toUtf8()));

        QCOMPARE(now.timeSpec(), Qt::LocalTime);
        // Gives all three values the same UTC label so that their fields are compared. Comparing
        // them directly would compare instants, and the one under test has company fields under a
        // Berlin label.
        const auto fields = [](const QDateTime &dt) { return QDateTime(dt.date(), dt.time(), Qt::UTC); };
        QVERIFY2(fields(before) <= fields(now) && fields(now) <= fields(after), qPrintable(now.toString()));
        // Midnight may pass between the two bounds, so either date is right.
        QVERIFY(today == before.date() || today == after.date());
    }

    void formatDateTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");

        // An empty zone makes the test call formatDateTime() without a zone argument, which then
        // uses the company's: 18:00Z is 12:00 in Chicago.
        QTest::newRow("server zone") << QString() << "yyyy-MM-dd HH:mm"
                                     << "2024-01-15 12:00";
        QTest::newRow("Tokyo, next day") << "Asia/Tokyo"
                                         << "yyyy-MM-dd HH:mm"
                                         << "2024-01-16 03:00";
        // With AP in the format, hh counts in twelve hours, so 18:00 prints as 06:00 PM.
        QTest::newRow("UTC") << "UTC"
                             << "MM/dd/yyyy hh:mm AP"
                             << "01/15/2024 06:00 PM";
    }

    void formatDateTime()
    {
        QFETCH(QString, zone);
        QFETCH(QString, format);
        QFETCH(QString, text);
        const QDateTime value = instant(QStringLiteral("2024-01-15T18:00:00Z"));
        const QString result = zone.isEmpty()
            ? DateHelper::formatDateTime(value, format)
            : DateHelper::formatDateTime(value, format, QTimeZone(zone.toUtf8()));
        QCOMPARE(result, text);
    }

    // A full month runs from the 1st to the last day of the same month in the same year.
    void fullMonth_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("full");

        QTest::newRow("February of a leap year") << QDate(2024, 2, 1) << QDate(2024, 2, 29) << true;
        QTest::newRow("leap year, 28th") << QDate(2024, 2, 1) << QDate(2024, 2, 28) << false;
        QTest::newRow("February of a common year") << QDate(2023, 2, 1) << QDate(2023, 2, 28) << true;
        QTest::newRow("December") << QDate(2024, 12, 1) << QDate(2024, 12, 31) << true;
        QTest::newRow("from the 2nd") << QDate(2024, 1, 2) << QDate(2024, 1, 31) << false;
        // Day and month numbers fit January here; only the year tells that this is thirteen
        // months.
        QTest::newRow("next year") << QDate(2024, 1, 1) << QDate(2025, 1, 31) << false;
        QTest::newRow("two months") << QDate(2024, 1, 1) << QDate(2024, 2, 29) << false;
        QTest::newRow("reversed months") << QDate(2024, 2, 1) << QDate(2024, 1, 31) << false;
        QTest::newRow("invalid") << QDate() << QDate() << false;
    }

    void fullMonth()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, full);
        QCOMPARE(DateHelper::isFullMonth(from, to), full);
    }

    // A full quarter starts on the 1st of January, April, July or October and ends on the last day
    // of the third month in the same year. Three whole months from any other start do not count.
    void fullQuarter_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("full");

        QTest::newRow("first") << QDate(2024, 1, 1) << QDate(2024, 3, 31) << true;
        QTest::newRow("second") << QDate(2024, 4, 1) << QDate(2024, 6, 30) << true;
        QTest::newRow("third") << QDate(2024, 7, 1) << QDate(2024, 9, 30) << true;
        QTest::newRow("fourth") << QDate(2024, 10, 1) << QDate(2024, 12, 31) << true;
        QTest::newRow("not a quarter start") << QDate(2024, 11, 1) << QDate(2025, 1, 31) << false;
        QTest::newRow("February start") << QDate(2024, 2, 1) << QDate(2024, 4, 30) << false;
        QTest::newRow("a year and a quarter") << QDate(2024, 1, 1) << QDate(2025, 3, 31) << false;
        QTest::newRow("ends a day early") << QDate(2024, 7, 1) << QDate(2024, 9, 29) << false;
        QTest::newRow("from the 2nd") << QDate(2024, 1, 2) << QDate(2024, 3, 31) << false;
        QTest::newRow("one month") << QDate(2024, 1, 1) << QDate(2024, 1, 31) << false;
        QTest::newRow("invalid") << QDate() << QDate() << false;
    }

    void fullQuarter()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, full);
        QCOMPARE(DateHelper::isFullQuarter(from, to), full);
    }

    void reachableFromQml()
    {
        QQmlEngine engine;
        // JavaScript counts months from 0, so Date.UTC(2024, 0, 15, 18, 0, 0) is 18:00Z on 15
        // January, which the company's clock shows as 12:00.
        const auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property var stamp: new Date(Date.UTC(2024, 0, 15, 18, 0, 0))\n"
            "  property string text: DateHelper.formatDateTime(stamp, \"yyyy-MM-dd HH:mm\")\n"
            "  property var now: DateHelper.currentServerDateTime()\n"
            "  property var today: DateHelper.currentServerDate()\n}\n");
        QVERIFY(object);
        QCOMPARE(object->property("text").toString(), QStringLiteral("2024-01-15 12:00"));
        const QDateTime now = object->property("now").toDateTime();
        // The clock moves on between the QML call and this one, so the two may differ by less than
        // a minute.
        QVERIFY(qAbs(now.secsTo(DateHelper::currentServerDateTime())) < 60);
        QVERIFY(object->property("today").toDate().isValid());
    }

    // Tests stop the clock: now and today follow it on the company's wall
    // clock; an invalid instant lets it run again.
    void fixedClock()
    {
        setServerZone(QStringLiteral("America/Chicago"));
        // 03:30Z on 14 May is 22:30 on 13 May in Chicago (UTC-5), so the company's date is a day
        // behind UTC. The variable hides the instant() helper within this test.
        const QDateTime instant = QDateTime(QDate(2026, 5, 14), QTime(3, 30), Qt::UTC);
        DateHelper::setFixedDateTime(instant);
        QCOMPARE(DateHelper::currentDateTimeUtc(), instant);
        QCOMPARE(DateHelper::currentServerDate(), QDate(2026, 5, 13));
        QCOMPARE(DateHelper::currentServerDateTime(), localFields(QStringLiteral("2026-05-13T22:30:00")));
        // One hour later it is 23:30 in Chicago, still the 13th; five hours after the start it is
        // 03:30 on the 14th.
        DateHelper::setFixedDateTime(instant.addSecs(3600));
        QCOMPARE(DateHelper::currentServerDate(), QDate(2026, 5, 13));
        DateHelper::setFixedDateTime(instant.addSecs(5 * 3600));
        QCOMPARE(DateHelper::currentServerDate(), QDate(2026, 5, 14));

        // init() does not reset the clock, so the test has to let it run again itself.
        DateHelper::setFixedDateTime(QDateTime());
        QVERIFY(qAbs(DateHelper::currentDateTimeUtc().secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    // Reply parsers convert on pool threads while the sign-in may change the
    // company's zone: every result belongs to one zone or the other.
    void poolThreadsWhileTheZoneChanges()
    {
        // Hours of May to July: no zone involved changes its offset then.
        QList<QDateTime> values;
        // 2000 hours from 1 May end on 23 July.
        for (int i = 0; i < 2000; ++i)
            values.append(instant(QStringLiteral("2024-05-01T00:00:00Z")).addSecs(i * 3600));

        // The conversions run on the global thread pool and each reads the configured zone, while
        // the loop below keeps switching it from this thread. The results keep the order of the
        // input, so index i can be compared later.
        QFuture<QDateTime> converted = QtConcurrent::mapped(
            values, [](const QDateTime &v) { return DateHelper::toSystemTimeZone(v); });
        for (int i = 0; !converted.isFinished(); ++i) {
            setServerZone(i % 2 ? QStringLiteral("America/Chicago") : QStringLiteral("Asia/Tokyo"));
            QThread::yieldCurrentThread();
        }
        const QList<QDateTime> results = converted.results();
        QCOMPARE(results.size(), values.size());
        const QTimeZone chicago("America/Chicago");
        const QTimeZone tokyo("Asia/Tokyo");
        for (int i = 0; i < values.size(); ++i) {
            const QString fields = results[i].toString(fieldsFormat);
            // The expected fields come from Qt's own conversion. For 12:00Z on 1 May only 07:00
            // (Chicago) or 21:00 (Tokyo) passes; a result mixed from both zones would match
            // neither.
            QVERIFY2(fields == values[i].toTimeZone(chicago).toString(fieldsFormat)
                    || fields == values[i].toTimeZone(tokyo).toString(fieldsFormat),
                qPrintable(fields));
        }
    }
};

// Starts a QCoreApplication without a GUI, which is enough for the QML test as its root is a plain
// QtObject. The moc file must be included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestDateHelper)
#include "tst_datehelper.moc"

/*
 * Holds DisplayTimeConverter to the results of DateHelper: the same text goes through both and the
 * two JSON values must be equal. One test sweeps generated instants in four spellings through
 * several company zones, the other feeds irregular texts in a single zone. Each sets the company
 * zone in ConfigurationManager before it creates its converter.
 */
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/DisplayTimeConverter.h"
#include "tools/http/support/TestZones.h"

#include <QTest>

#include <memory>

namespace {
// What DateHelper makes of the text: the reference the converter must meet.
QJsonValue reference(const QString &text)
{
    // Three outcomes: text that is not a date-time comes back unchanged, one that looks like a
    // date-time but does not parse becomes JSON null, and the rest is shifted.
    if (!DateHelper::isDateTime(text))
        return text;
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dateTime.isValid())
        return QJsonValue(QJsonValue::Null);
    const QDateTime shown = DateHelper::toSystemTimeZone(dateTime);
    // Qt writes no offset for a local-time value, so the time is first fixed to its own offset to
    // get it into the text.
    return shown.toOffsetFromUtc(shown.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Spells one instant in four ways. For 20:30:07 UTC on 2024-03-05, form 0 ends in "20:30:07Z",
// form 1 in "20:30:07.000Z", form 2 in "14:30:07-06:00", and form 3 gives
// "2024-03-06T02:00:07.000+0530", on the next day and without a colon.
QString asText(const QDateTime &utc, int form)
{
    switch (form) {
    case 0:
        return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
    case 1:
        return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
    case 2:
        return utc.toOffsetFromUtc(-6 * 3600).toString(Qt::ISODate);
    default:
        return utc.toOffsetFromUtc(5 * 3600 + 1800).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz+0530"));
    }
}
} // namespace

class TestDisplayTimeConverter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(TestZones::computerZonePinned);
        env = std::make_unique<TestEnvironment>();
    }

    // Every quarter of an hour across the days around the summer-time
    // changes of the company's zone and of the computer's.
    void matchesDateHelperAroundTransitions_data()
    {
        QTest::addColumn<QString>("serverZone");
        // Kolkata and St. John's have half-hour offsets, Lord Howe shifts by only half an hour in
        // summer, and the last name covers a zone that does not exist.
        for (const char *zone : { "America/Chicago", "Asia/Kolkata", "America/St_Johns", "UTC",
                 "Australia/Lord_Howe", "Europe/Berlin", "No/Such_Zone" })
            QTest::newRow(zone) << QString::fromLatin1(zone);
    }

    void matchesDateHelperAroundTransitions()
    {
        QFETCH(QString, serverZone);
        ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::TimeZone, serverZone);
        const DisplayTimeConverter converter;
        // In order: the spring change in Chicago and in Berlin, the autumn change in Berlin and in
        // Chicago, and Lord Howe's in April. The last two have no change to hit: one window
        // crosses the 1970 epoch, the other lies beyond the 32-bit time range.
        const QList<QDate> days { QDate(2024, 3, 10), QDate(2024, 3, 31), QDate(2024, 10, 27),
            QDate(2024, 11, 3), QDate(2024, 4, 7), QDate(1969, 12, 31), QDate(2040, 6, 1) };
        int compared = 0;
        for (const QDate &day : days) {
            const QDateTime start(day.addDays(-1), QTime(0, 0), Qt::UTC);
            for (int step = 0; step < 3 * 24 * 4; ++step) {
                // 288 steps of 900 s cover three days with the listed day in the middle; the 7 s
                // keep the seconds from being zero throughout.
                const QDateTime utc = start.addSecs(step * 900 + 7);
                for (int form = 0; form < 4; ++form) {
                    const QString text = asText(utc, form);
                    QCOMPARE(converter.convert(text), reference(text));
                    ++compared;
                }
            }
        }
        // Guards against loops that compare nothing: 7 days x 288 steps x 4 forms make 8064.
        QVERIFY(compared > 5000);
    }

    void otherTexts_data()
    {
        QTest::addColumn<QString>("text");
        // Berlin's clocks skip this half hour: they go from 02:00 to 03:00 that night.
        QTest::newRow("local time") << "2024-03-31T02:30:00";
        QTest::newRow("lower case") << "2024-03-05t20:30:00z";
        QTest::newRow("any separator") << "2024-03-05T20:30:00X123Z";
        QTest::newRow("comma") << "2024-03-05T20:30:00,123Z";
        QTest::newRow("no such month") << "2024-13-05T20:30:00Z";
        QTest::newRow("no such day") << "2024-02-30T20:30:00Z";
        QTest::newRow("hour 24") << "2024-03-05T24:00:00Z";
        QTest::newRow("second 60") << "2024-03-05T20:30:60Z";
        QTest::newRow("offset without colon") << "2024-03-05T20:30:00-0600";
        QTest::newRow("date alone") << "2024-03-05";
        QTest::newRow("space for T") << "2024-03-05 20:30:00Z";
        QTest::newRow("text") << "Dispatched at 20:30";
        QTest::newRow("year 0999") << "0999-03-05T20:30:00Z";
    }

    void otherTexts()
    {
        QFETCH(QString, text);
        TestZones::setCompanyZone();
        QCOMPARE(DisplayTimeConverter().convert(text), reference(text));
    }
};

QTEST_GUILESS_MAIN(TestDisplayTimeConverter)
#include "tst_displaytimeconverter.moc"

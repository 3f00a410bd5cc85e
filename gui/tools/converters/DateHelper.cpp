#include "DateHelper.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/RepeatedHourReadings.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <atomic>
#include <limits>

namespace {
constexpr qint64 dateHelperMsecsPerDay = 86400 * 1000;

// The instant a test stopped the clock at, in milliseconds since the epoch;
// the lowest value when the computer's clock runs. Read from any thread.
constexpr qint64 clockRunning = std::numeric_limits<qint64>::min();
std::atomic<qint64> fixedInstant { clockRunning };

// Offset from UTC of a zone at an instant; an invalid zone counts as UTC.
int zoneOffset(const QTimeZone &zone, qint64 msecs)
{
    if (!zone.isValid())
        return 0;
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
}

int localOffset(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).offsetFromUtc();
}

// The fields of a date-time counted as if they were UTC, in milliseconds.
qint64 wallClock(const QDateTime &dateTime)
{
    return QDateTime(dateTime.date(), dateTime.time(), Qt::UTC).toMSecsSinceEpoch();
}

// The instant at which a zone shows the wall-clock time `wall`. In an
// overlap, and for a time that the zone skips, the offset that was in effect
// before the transition is taken. The offsets a day before and after bracket
// any transition near the wall-clock time.
template<typename OffsetAt> qint64 instantOfWallClock(qint64 wall, OffsetAt offsetAt)
{
    const int before = offsetAt(wall - dateHelperMsecsPerDay);
    const qint64 early = wall - qint64(before) * 1000;
    if (offsetAt(early) == before)
        return early;
    const int after = offsetAt(wall + dateHelperMsecsPerDay);
    const qint64 late = wall - qint64(after) * 1000;
    if (offsetAt(late) == after)
        return late;
    return early;
}

// A wall-clock time the zone shows twice is the instant last read at it,
// when one was (RepeatedHourReadings).
QDateTime relabel(const QDateTime &dateTime, const QTimeZone &zone)
{
    if (!dateTime.isValid() || !zone.isValid())
        return {};
    const qint64 wall = wallClock(dateTime);
    const qint64 instant = RepeatedHourReadings::instantOf(zone, wall).value_or(
        instantOfWallClock(wall, [&zone](qint64 msecs) { return zoneOffset(zone, msecs); }));
    return QDateTime::fromMSecsSinceEpoch(instant, zone);
}

QDateTime relabelAsLocal(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    // Each look-up of the computer's zone may cost a system call (glibc
    // checks /etc/localtime when TZ is not set), so the usual case, no
    // transition near, is settled with two of them.
    const qint64 wall = wallClock(dateTime);
    const int before = localOffset(wall - dateHelperMsecsPerDay);
    const QDateTime early = QDateTime::fromMSecsSinceEpoch(wall - qint64(before) * 1000, Qt::LocalTime);
    if (early.offsetFromUtc() == before)
        return early;
    return QDateTime::fromMSecsSinceEpoch(instantOfWallClock(wall, localOffset), Qt::LocalTime);
}

// The zone's wall-clock time of the instant, labelled UTC.
QDateTime wallClockIn(const QDateTime &dateTime, const QTimeZone &zone)
{
    const qint64 msecs = dateTime.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(msecs + qint64(zoneOffset(zone, msecs)) * 1000, Qt::UTC);
}

// An ISO date-time text with the date and time fields exactly as written.
// A text without zone suffix is read as UTC rather than local time, so that
// a time the computer's zone skips keeps its fields.
QDateTime parseWallClock(const QString &text)
{
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    if (parsed.isValid() && parsed.timeSpec() != Qt::LocalTime)
        return parsed;
    const QDateTime utc = QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODate);
    return utc.isValid() ? utc : parsed;
}

const QRegularExpression &dateTimePattern()
{
    // The dot before the milliseconds matches any character, as the service's
    // own check does.
    static const QRegularExpression pattern = [] {
        QRegularExpression re(
            QRegularExpression::anchoredPattern(
                QStringLiteral(R"(^(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(.\d{3})?)(Z|[\+-]\d{2}:?\d{2})?$)")),
            QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

const QHash<QString, QByteArray> &usZones()
{
    static const QHash<QString, QByteArray> zones {
        { QStringLiteral("AT"), "America/Anchorage" },
        { QStringLiteral("ET"), "America/New_York" },
        { QStringLiteral("CT"), "America/Chicago" },
        { QStringLiteral("M"), "America/Denver" },
        { QStringLiteral("PT"), "America/Los_Angeles" },
        { QStringLiteral("AK"), "America/Anchorage" },
        { QStringLiteral("HST"), "Pacific/Honolulu" },
        { QStringLiteral("SST"), "Pacific/Pago_Pago" },
        { QStringLiteral("MHT"), "Pacific/Kwajalein" },
        { QStringLiteral("ChST"), "Pacific/Guam" },
        { QStringLiteral("PWT"), "Pacific/Palau" },
    };
    return zones;
}

const QList<int> &quarterStartMonths()
{
    static const QList<int> months { 1, 4, 7, 10 };
    return months;
}
} // namespace

DateHelper::DateHelper(QObject *parent)
    : QObject(parent)
{ }

DateHelper *DateHelper::qmlInstance(QQmlEngine *, QJSEngine *)
{
    return new DateHelper;
}

QTimeZone DateHelper::serverTimeZone()
{
    const QByteArray id
        = ConfigurationManager::getInstance()->getValue(ConfigurationManager::TimeZone).toString().toUtf8();
    // QTimeZone would take an empty id for the computer's own zone.
    if (id.isEmpty())
        return {};
    return QTimeZone(id);
}

QDateTime DateHelper::dateWithTimeZone(const QDateTime &dateTime, const QTimeZone &zone)
{
    if (!dateTime.isValid() || !zone.isValid())
        return {};
    return dateTime.toTimeZone(zone);
}

QDateTime DateHelper::toSystemTimeZone(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QTimeZone zone = serverTimeZone();
    RepeatedHourReadings::note(zone, dateTime.toMSecsSinceEpoch());
    return relabelAsLocal(wallClockIn(dateTime, zone));
}

QDateTime DateHelper::toServerTimeZone(const QDateTime &dateTime)
{
    return relabel(dateTime, serverTimeZone());
}

QDateTime DateHelper::toTimeZone(const QString &dateTime, const QString &zoneAbbreviation)
{
    const QDateTime parsed = parseWallClock(dateTime);
    if (!parsed.isValid())
        return {};
    const auto known = usZones().constFind(zoneAbbreviation);
    if (known == usZones().cend())
        return relabelAsLocal(toServerTimeZone(parsed));
    const QDateTime utc(parsed.date(), parsed.time(), Qt::UTC);
    return relabelAsLocal(utc.toTimeZone(QTimeZone(known.value())));
}

QDateTime DateHelper::currentDateTimeUtc()
{
    const qint64 fixed = fixedInstant.load(std::memory_order_relaxed);
    return fixed == clockRunning ? QDateTime::currentDateTimeUtc()
                                 : QDateTime::fromMSecsSinceEpoch(fixed, Qt::UTC);
}

void DateHelper::setFixedDateTime(const QDateTime &instant)
{
    fixedInstant.store(
        instant.isValid() ? instant.toMSecsSinceEpoch() : clockRunning, std::memory_order_relaxed);
}

QDateTime DateHelper::currentServerDateTime()
{
    return relabelAsLocal(wallClockIn(currentDateTimeUtc(), serverTimeZone()));
}

QDate DateHelper::currentServerDate()
{
    return currentServerDateTime().date();
}

bool DateHelper::isDateTime(const QString &text)
{
    return dateTimePattern().match(text).hasMatch();
}

QString DateHelper::formatDateTime(const QDateTime &date, const QString &format)
{
    return formatDateTime(date, format, serverTimeZone());
}

QString DateHelper::formatDateTime(const QDateTime &date, const QString &format, const QTimeZone &timeZone)
{
    if (!date.isValid())
        return {};
    // Without a valid zone the fields are the UTC ones (offset 0).
    if (!timeZone.isValid())
        return wallClockIn(date, timeZone).toString(format);
    return dateWithTimeZone(date, timeZone).toString(format);
}

bool DateHelper::isFullMonth(QDate from, QDate to)
{
    return from.isValid() && to.isValid() && from.day() == 1 && to.day() == to.daysInMonth()
        && from.year() == to.year() && from.month() == to.month();
}

bool DateHelper::isFullQuarter(QDate from, QDate to)
{
    if (!from.isValid() || from.day() != 1 || !quarterStartMonths().contains(from.month()))
        return false;
    const QDate lastMonth(from.year(), from.month() + 2, 1);
    return to == QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth());
}

#include "moc_DateHelper.cpp"

/*
 * Turns date-time texts into display time along two roads. convert rejects by shape, then fastText
 * reads the digits, moves the instant by the server zone's offset and then back by the system
 * zone's, and writes the result into a presized string; what it declines goes to slowText, which
 * works through QDateTime. Offsets remembers the last stretch of constant offset in mutable
 * members, so even const calls change state and one converter must not be used by two threads at
 * once.
 */
#include "DisplayTimeConverter.h"

#include "tools/converters/DateHelper.h"
#include "tools/converters/RepeatedHourReadings.h"

#include <QDateTime>

namespace {
constexpr qint64 displayTimeConverterMsecsPerDay = 86400 * 1000;
constexpr qint64 unixEpochJulianDay = 2440588;

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int number(const char16_t *c, int digits)
{
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        if (!isDigit(c[i]))
            return -1;
        value = value * 10 + (c[i] - u'0');
    }
    return value;
}

// Division rounding down, where C++ rounds towards zero. For -1 ms and a day, a / b is 0 and the
// correction makes it -1, so the time of day comes out as 86399999 ms, not negative.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && ((a < 0) != (b < 0)));
}

void put(char16_t *&out, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out += digits;
}
} // namespace

int DisplayTimeConverter::Offsets::at(qint64 msecs) const
{
    if (msecs >= m_from && msecs < m_to)
        return m_offset;
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    m_offset = m_zone.offsetFromUtc(instant);
    // previousTransition looks strictly before its argument; the added millisecond makes a
    // transition exactly at the instant start the remembered stretch.
    const QTimeZone::OffsetData previous = m_zone.previousTransition(instant.addMSecs(1));
    const QTimeZone::OffsetData next = m_zone.nextTransition(instant);
    m_from
        = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    m_to = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    if (msecs < m_from || msecs >= m_to) {
        // Transition data that does not bracket the instant: remember nothing.
        m_from = std::numeric_limits<qint64>::max();
        m_to = std::numeric_limits<qint64>::min();
    }
    return m_offset;
}

bool DisplayTimeConverter::Offsets::nearTransition(qint64 msecs) const
{
    // Works from the bounds left by at(), so at() must have been called for the same instant
    // first. The open ends are tested before subtracting, which would overflow with them.
    constexpr qint64 none = std::numeric_limits<qint64>::min(), never = std::numeric_limits<qint64>::max();
    if (m_from > m_to)
        return true; // nothing remembered
    return (m_from != none && msecs - m_from < displayTimeConverterMsecsPerDay)
        || (m_to != never && m_to - msecs <= displayTimeConverterMsecsPerDay);
}

DisplayTimeConverter::DisplayTimeConverter()
    : m_server(DateHelper::serverTimeZone())
    , m_system(QTimeZone::systemTimeZone())
{ }

bool DisplayTimeConverter::mayBeDateTime(const QChar *text, qsizetype n)
{
    // 19 characters are yyyy-MM-ddTHH:mm:ss and 29 add .zzz+hh:mm. The length must be tested
    // before the characters are read by index.
    if (n < 19 || n > 29)
        return false;
    const auto *c = reinterpret_cast<const char16_t *>(text);
    return isDigit(c[0]) && isDigit(c[3]) && c[4] == u'-' && c[7] == u'-' && (c[10] == u'T' || c[10] == u't')
        && c[13] == u':' && c[16] == u':';
}

QJsonValue DisplayTimeConverter::convert(const QString &text) const
{
    if (!mayBeDateTime(text.constData(), text.size()))
        return text;
    QString shown;
    if (fastText(text, shown))
        return shown;
    return slowText(text);
}

QJsonValue DisplayTimeConverter::slowText(const QString &text) const
{
    if (!DateHelper::isDateTime(text))
        return text;
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dateTime.isValid())
        return QJsonValue(QJsonValue::Null);
    const QDateTime shown = DateHelper::toSystemTimeZone(dateTime);
    // A local-time value would print without an offset, so it is relabelled with its own offset
    // first.
    return shown.toOffsetFromUtc(shown.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// The plain form only: yyyy-MM-ddTHH:mm:ss, optional .zzz, then Z or an
// offset; every field in range. Anything else answers false and goes the
// slow road, which is the reference.
bool DisplayTimeConverter::fastText(const QString &text, QString &shown) const
{
    if (!m_system.isValid())
        return false;
    const auto *c = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    const int year = number(c, 4), month = number(c + 5, 2), day = number(c + 8, 2);
    const int hour = number(c + 11, 2), minute = number(c + 14, 2), second = number(c + 17, 2);
    if (year < 1000 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return false;
    // Catches days the range test lets through, such as 30 February.
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    qsizetype at = 19;
    int millis = 0;
    if (at < n && c[at] == u'.') {
        // One or two digits fail here, and a fourth is no zone sign and fails below.
        if (n < at + 4 || (millis = number(c + at + 1, 3)) < 0)
            return false;
        at += 4;
    }
    int zone = 0;
    if (at == n - 1 && (c[at] == u'Z' || c[at] == u'z')) {
        zone = 0;
    } else if (at < n && (c[at] == u'+' || c[at] == u'-')) {
        const qsizetype rest = n - at - 1;
        const int hours = number(c + at + 1, 2);
        // `rest` counts the characters after the sign: 5 with a colon is hh:mm, 4 is hhmm,
        // anything else is refused.
        const int minutes = rest == 5 && c[at + 3] == u':' ? number(c + at + 4, 2)
                                                           : (rest == 4 ? number(c + at + 3, 2) : -1);
        if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
            return false;
        // +05:30 gives 19800 seconds and -08:00 gives -28800.
        zone = (hours * 3600 + minutes * 60) * (c[at] == u'-' ? -1 : 1);
    } else {
        return false; // local time or another shape
    }

    const qint64 instant = (date.toJulianDay() - unixEpochJulianDay) * displayTimeConverterMsecsPerDay
        + ((hour * 60 + minute) * 60 + second) * qint64(1000) + millis - qint64(zone) * 1000;

    // The company's wall-clock time of the instant, read as the computer's
    // local time; in a gap or an overlap the offset in effect before the
    // transition.
    const qint64 wall = instant + qint64(m_server.isValid() ? m_server.at(instant) : 0) * 1000;
    if (m_server.isValid() && m_server.nearTransition(instant))
        RepeatedHourReadings::note(m_server.zone(), instant);
    // `wall` is a clock reading, not an instant, so the offset is taken a day earlier, then
    // checked, and a day later if it fails. In a gap from +1 h to +2 h at 01:00 UTC, 02:30 gives
    // 01:30 UTC with the old offset and 00:30 UTC with the new; neither fits, so 01:30 UTC is kept
    // and shown as 03:30+02:00.
    const int before = m_system.at(wall - displayTimeConverterMsecsPerDay);
    qint64 local = wall - qint64(before) * 1000;
    int offset = before;
    if (m_system.at(local) != before) {
        const int after = m_system.at(wall + displayTimeConverterMsecsPerDay);
        const qint64 late = wall - qint64(after) * 1000;
        if (m_system.at(late) == after) {
            local = late;
            offset = after;
        } else {
            offset = m_system.at(local);
        }
    }
    // The offset is written in whole minutes, so one with odd seconds goes the slow road.
    if (offset % 60 != 0)
        return false;

    const qint64 fields = local + qint64(offset) * 1000;
    const qint64 days = floorDiv(fields, displayTimeConverterMsecsPerDay);
    const qint64 msOfDay = fields - days * displayTimeConverterMsecsPerDay;
    const QDate shownDate = QDate::fromJulianDay(days + unixEpochJulianDay);
    // put writes four digits and would drop the fifth of a year such as 10000.
    if (shownDate.year() < 1000 || shownDate.year() > 9999)
        return false;

    shown.resize(offset == 0 ? 24 : 29);
    char16_t *out = reinterpret_cast<char16_t *>(shown.data());
    put(out, shownDate.year(), 4);
    *out++ = u'-';
    put(out, shownDate.month(), 2);
    *out++ = u'-';
    put(out, shownDate.day(), 2);
    *out++ = u'T';
    put(out, int(msOfDay / 3600000), 2);
    *out++ = u':';
    put(out, int(msOfDay / 60000 % 60), 2);
    *out++ = u':';
    put(out, int(msOfDay / 1000 % 60), 2);
    *out++ = u'.';
    put(out, int(msOfDay % 1000), 3);
    if (offset == 0) {
        *out++ = u'Z';
    } else {
        const int minutes = (offset < 0 ? -offset : offset) / 60;
        *out++ = offset < 0 ? u'-' : u'+';
        put(out, minutes / 60, 2);
        *out++ = u':';
        put(out, minutes % 60, 2);
    }
    return true;
}

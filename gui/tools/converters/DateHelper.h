#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimeZone>

class QQmlEngine;
class QJSEngine;

// Date-times between the company's time zone (the service's TimeZone
// setting) and the computer's. The client shows a company date-time as its
// wall-clock time labelled with the computer's zone, and relabels it with the
// company's zone before sending it back.
//
// To relabel is to keep the date and time fields and change only the zone
// (the instant moves); to convert is to keep the instant. A wall-clock time
// that falls into a gap of the target zone is read with the offset in effect
// before the transition; one the company's zone shows twice (the hour its
// clock falls back) as the instant last read at it (RepeatedHourReadings),
// else as the first of the two, so a date-time read and sent back unchanged
// keeps its instant.
//
// Every operation is static and may be called from any thread (reply
// parsers call it on pool threads). The object exists for QML only.
class DateHelper : public QObject
{
    Q_OBJECT

public:
    explicit DateHelper(QObject *parent = nullptr);

    static DateHelper *qmlInstance(QQmlEngine *, QJSEngine *);

    // The zone of the TimeZone setting; invalid when the setting is empty
    // or names no zone (offsets then count as 0).
    static QTimeZone serverTimeZone();

    // The instant of dateTime as wall-clock time of zone, labelled with zone.
    static QDateTime dateWithTimeZone(const QDateTime &dateTime, const QTimeZone &zone);
    // The company's wall-clock time of that instant, labelled as local time.
    static QDateTime toSystemTimeZone(const QDateTime &dateTime);
    // Relabelled with the company's zone: the inverse of toSystemTimeZone.
    // Invalid when the company's zone is.
    static QDateTime toServerTimeZone(const QDateTime &dateTime);
    // A load-board stop time: an ISO text in UTC and a US zone abbreviation
    // ("ET", "CT", "M", "PT", ...) give the stop's local time, labelled as
    // local time of the computer. Any other abbreviation keeps the date and
    // time as written. Invalid for a text that is no ISO date-time.
    static QDateTime toTimeZone(const QString &dateTime, const QString &zoneAbbreviation);

    // Now and today on the company's wall clock (labelled as local time).
    // Both read the one clock below.
    Q_INVOKABLE static QDateTime currentServerDateTime();
    Q_INVOKABLE static QDate currentServerDate();

    // The program's clock: the computer's, unless a test stops it at an
    // instant (an invalid date-time returns to the computer's clock).
    static QDateTime currentDateTimeUtc();
    static void setFixedDateTime(const QDateTime &instant);

    // Whether a text reads as an ISO date-time such as 2024-07-01T15:00:00,
    // with optional milliseconds and zone suffix (case-insensitive).
    static bool isDateTime(const QString &text);

    // The date's wall-clock time in timeZone (default: the company's zone),
    // formatted with a Qt date-time format.
    Q_INVOKABLE static QString formatDateTime(const QDateTime &date, const QString &format);
    Q_INVOKABLE static QString formatDateTime(
        const QDateTime &date, const QString &format, const QTimeZone &timeZone);

    // Whether from..to is exactly one calendar month, or one calendar
    // quarter (January-March, April-June, ...).
    static bool isFullMonth(QDate from, QDate to);
    static bool isFullQuarter(QDate from, QDate to);
};

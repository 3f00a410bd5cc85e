#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <QTimeZone>

#include <limits>

// Turns the date-time texts of a reply into display time: the company's
// wall-clock time of the instant, labelled with the computer's offset, as
// DateHelper::toSystemTimeZone does. One converter serves one parse: it
// reads the company's zone once and computes with the zones' transition
// data, so a list of thousands of date-times costs no per-value zone look-up
// or text parse. Anything but the plain form with an explicit zone
// (2024-03-05T20:30:00.000Z, ...+01:00) takes DateHelper's own road.
class DisplayTimeConverter
{
public:
    DisplayTimeConverter();

    // The cheap necessary conditions of an ISO date-time text.
    static bool mayBeDateTime(const QChar *text, qsizetype size);

    // The display-time text of an ISO date-time text; the text unchanged
    // when it is no date-time; null when it names no valid date-time.
    QJsonValue convert(const QString &text) const;

private:
    // The offset of a zone at an instant, remembering the stretch between
    // two transitions that the last answer came from.
    class Offsets
    {
    public:
        explicit Offsets(const QTimeZone &zone)
            : m_zone(zone)
        { }
        bool isValid() const { return m_zone.isValid(); }
        const QTimeZone &zone() const { return m_zone; }
        int at(qint64 msecs) const;
        // Whether a transition lies within a day of the instant the last
        // answer of at() was for (true when unknown).
        bool nearTransition(qint64 msecs) const;

    private:
        QTimeZone m_zone;
        mutable qint64 m_from = std::numeric_limits<qint64>::max();
        mutable qint64 m_to = std::numeric_limits<qint64>::min();
        mutable int m_offset = 0;
    };

    bool fastText(const QString &text, QString &shown) const;
    QJsonValue slowText(const QString &text) const;

    Offsets m_server;
    Offsets m_system;
};

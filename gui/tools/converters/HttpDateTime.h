#pragma once

#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QString>

// A date-time as the text in which the service exchanges it. It neither
// parses nor formats: the text travels unchanged; converters to and from
// QString are registered at start (Application::registerTypeConverters).
class HttpDateTime
{
public:
    HttpDateTime() = default;

    QString toString() const { return m_text; }
    static HttpDateTime toHttpDateTime(const QString &text);

    friend bool operator==(const HttpDateTime &a, const HttpDateTime &b) { return a.m_text == b.m_text; }
    friend bool operator!=(const HttpDateTime &a, const HttpDateTime &b) { return a.m_text != b.m_text; }
    friend bool operator<(const HttpDateTime &a, const HttpDateTime &b) { return a.m_text < b.m_text; }

    friend QDebug operator<<(QDebug debug, const HttpDateTime &value) { return debug << value.m_text; }
    friend QDataStream &operator<<(QDataStream &out, const HttpDateTime &value) { return out << value.m_text; }
    friend QDataStream &operator>>(QDataStream &in, HttpDateTime &value) { return in >> value.m_text; }

private:
    QString m_text;
};

Q_DECLARE_METATYPE(HttpDateTime)

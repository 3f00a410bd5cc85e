#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <concepts>

// A key type of the models (DB::ForeignKey, known here by its shape): a
// text and a number.
// clang-format off
template<typename Key>
concept HttpPathKey = requires(const Key &key) {
    { key.toString() } -> std::same_as<QString>;
    { key.toUInt() } -> std::same_as<quint32>;
};
// clang-format on

// Builds a service path from fixed parts and the values that go into it.
// Each value becomes one path segment, every byte but letters, digits and
// "-._~" percent-encoded, so a value holding "/", "?", "#", "%", blanks or
// ".." can never address another path or start a query:
//   HttpPath::of(QStringLiteral("api-keys"), 12)            "api-keys/12"
//   HttpPath::format(u"orders/%1/stops/%2", "5", "a/b?c")  "orders/5/stops/a%2Fb%3Fc"
// An ordinary id (digits, letters, "-") goes out as it is. Only the fixed
// parts (the resource, the pattern) may hold "/" and "?".
class HttpPath
{
public:
    // One encoded segment.
    static QString segment(const QString &value);
    static QString segment(QLatin1StringView value) { return segment(QString(value)); }
    static QString segment(const char *value) { return segment(QString::fromUtf8(value)); }
    static QString segment(const QVariant &value) { return segment(value.toString()); }
    template<std::integral Number> static QString segment(Number value) { return QString::number(value); }
    // A key type of the models (DB::ForeignKey): its text.
    template<HttpPathKey Key> static QString segment(const Key &key) { return segment(key.toString()); }

    // The resource (a fixed path, or one built by this class) and one
    // segment for each value after it: of(QStringLiteral("drivers"), 7, "charges", id).
    template<typename... Values> static QString of(const QString &resource, const Values &...values)
    {
        QString path = resource;
        ((path += QLatin1Char('/') + segment(values)), ...);
        return path;
    }

    // The pattern with "%1" ... "%9" each replaced by the encoded segment of
    // the value of that number; the rest of the pattern (a query too) is
    // taken as it stands.
    template<typename... Values> static QString format(QStringView pattern, const Values &...values)
    {
        static_assert(sizeof...(Values) > 0 && sizeof...(Values) < 10);
        return fill(pattern, QStringList { segment(values)... });
    }

private:
    static QString fill(QStringView pattern, const QStringList &segments);
};

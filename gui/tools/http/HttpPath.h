#pragma once

#include <QString>

#include <concepts>

// Builds a service path from a fixed resource and the values that go into it:
// HttpPath::of(u"api-keys", id) gives "api-keys/12". Each value becomes one
// path segment, every byte but letters, digits and "-._~" percent-encoded, so
// a value holding "/", "?", "#" or ".." can never address another path.
class HttpPath
{
public:
    // One encoded segment.
    static QString segment(const QString &value);
    template<std::integral Number>
    static QString segment(Number value)
    {
        return QString::number(value);
    }

    template<typename... Values>
    static QString of(const QString &resource, const Values &...values)
    {
        QString path = resource;
        ((path += QLatin1Char('/') + segment(values)), ...);
        return path;
    }
};

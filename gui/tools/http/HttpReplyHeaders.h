#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// Readings of reply headers: the file name of a download and the wait a
// "Retry-After" header asks for.
class HttpReplyHeaders
{
public:
    HttpReplyHeaders() = delete;

    // The extended (UTF-8, percent-encoded) file name of a Content-Disposition
    // header when it has one, else the plain one; empty when there is none.
    static QString fileName(const QString &contentDisposition);

    // "Retry-After" as seconds (the wait is one second longer) or as an
    // RFC 2822 date in the future; nothing when the header is missing or
    // gives no wait. Read with saturation: a count of seconds too large for
    // the clock gives the longest wait there is, never a short or negative one.
    static std::optional<std::chrono::milliseconds> retryAfter(
        const QByteArray &value, const QDateTime &nowUtc);
};

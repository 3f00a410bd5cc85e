#include "HttpReplyHeaders.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <limits>

QString HttpReplyHeaders::fileName(const QString &contentDisposition)
{
    static const QRegularExpression extended(
        QStringLiteral(R"re(;\s+filename\*=UTF-8''"?([^"]+)"?(?=;|$))re"));
    static const QRegularExpression plain(QStringLiteral(R"re(;\s+filename="?([^"]+)"?(?=;|$))re"));

    const QRegularExpressionMatch extendedMatch = extended.match(contentDisposition);
    if (extendedMatch.hasMatch()) {
        QUrl url(extendedMatch.captured(1), QUrl::TolerantMode);
        url.setQuery(QUrlQuery(url.query(QUrl::FullyDecoded)));
        return QUrl::fromPercentEncoding(url.toString().toUtf8());
    }
    const QRegularExpressionMatch plainMatch = plain.match(contentDisposition);
    if (plainMatch.hasMatch())
        return plainMatch.captured(1);
    return QString();
}

namespace {
// The longest wait a header can ask for; anything longer reads as this, so
// that the arithmetic of the callers never overflows.
constexpr qint64 longestWaitSeconds = std::numeric_limits<qint64>::max() / 1000 - 1;

// A decimal count of seconds (digits only, surrounding blanks allowed),
// saturated at longestWaitSeconds; nothing when the text is not one.
std::optional<qint64> delaySeconds(const QByteArray &value)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qint64 seconds = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (seconds < longestWaitSeconds)
            seconds = std::min(longestWaitSeconds, seconds * 10 + (c - '0'));
    }
    return seconds;
}
} // namespace

std::optional<std::chrono::milliseconds> HttpReplyHeaders::retryAfter(
    const QByteArray &value, const QDateTime &nowUtc)
{
    using std::chrono::milliseconds;
    if (value.isEmpty())
        return std::nullopt;
    if (const auto seconds = delaySeconds(value))
        return milliseconds((*seconds + 1) * 1000);
    const QDateTime date = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
    if (date.isValid() && date > nowUtc)
        return milliseconds((std::min(nowUtc.secsTo(date), longestWaitSeconds - 1) + 1) * 1000);
    return std::nullopt;
}

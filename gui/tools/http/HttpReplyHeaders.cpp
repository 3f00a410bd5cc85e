#include "HttpReplyHeaders.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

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

std::optional<std::chrono::milliseconds> HttpReplyHeaders::retryAfter(
    const QByteArray &value, const QDateTime &nowUtc)
{
    using std::chrono::milliseconds;
    if (value.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong seconds = value.trimmed().toLongLong(&ok, 10);
    if (ok && seconds >= 0)
        return milliseconds((seconds + 1) * 1000);
    const QDateTime date = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
    if (date.isValid() && date > nowUtc)
        return milliseconds(nowUtc.secsTo(date) * 1000 + 1000);
    return std::nullopt;
}

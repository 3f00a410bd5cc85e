/*
 * Turns list parameters into GET requests. Callers fill a QUrlQuery through the static binders,
 * then getList or getListExport puts the path in front and passes both to the two-argument get,
 * which encodes the values and hands the finished address to HttpRequest. The binders append and
 * do not replace, so binding the same item twice sends it twice.
 */
#include "HttpListRequest.h"

#include "HttpListResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"

namespace {
QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

HttpListRequest::HttpListRequest(QObject *parent)
    : HttpRequest(parent)
{ }

QSharedPointer<HttpResult> HttpListRequest::createResult(QObject *parent) const
{
    // The deleteLater deleter lets the last reference go inside a signal handler of the result
    // itself: the object is destroyed only once control is back in the event loop.
    return QSharedPointer<HttpResult>(
        new HttpResult(new HttpListResultParser(parent), parent), &QObject::deleteLater);
}

void HttpListRequest::getList(const QString &path, const QUrlQuery &listQuery)
{
    get(QUrl(QStringLiteral("%1/list").arg(path), QUrl::TolerantMode), listQuery);
}

void HttpListRequest::getListExport(
    const QString &path, const QString &format, const QString &fileName, const QUrlQuery &listQuery)
{
    // Keeps what follows the last slash, then what precedes the first dot: "out/loads.v2.xlsx"
    // becomes "loads".
    QString baseName = fileName.section(u'/', -1);
    baseName = baseName.section(u'.', 0, 0);
    QUrlQuery exportQuery = listQuery;
    exportQuery.addQueryItem(QStringLiteral("fileName"), baseName);
    get(QUrl(QStringLiteral("%1/list/export/%2").arg(path, format), QUrl::TolerantMode), exportQuery);
}

void HttpListRequest::get(const QUrl &url, const QUrlQuery &listQuery)
{
    QUrlQuery encoded;
    // Values are decoded before they are encoded, so one already holding "%2C" does not end up as
    // "%252C".
    for (const auto &item : listQuery.queryItems(QUrl::FullyDecoded))
        encoded.addQueryItem(item.first, percentEncoded(item.second));
    QUrl address = url;
    // Replaces any query that url already carried.
    address.setQuery(encoded);
    HttpRequest::get(address.toString());
}

void HttpListRequest::bindFields(QUrlQuery &query, const QStringList &fields)
{
    if (!fields.isEmpty())
        query.addQueryItem(QStringLiteral("fields"), fields.join(u','));
}

void HttpListRequest::bindPageAndLimit(QUrlQuery &query, int page, int limit)
{
    // A negative limit goes out as 0, while page is sent unchecked.
    query.addQueryItem(QStringLiteral("limit"), QString::number(qMax(0, limit)));
    query.addQueryItem(QStringLiteral("page"), QString::number(page));
}

void HttpListRequest::bindSkipCount(QUrlQuery &query, bool skipCount)
{
    query.addQueryItem(QStringLiteral("skipCount"), yesNo(skipCount));
}

void HttpListRequest::bindShowToolTipsAndColors(QUrlQuery &query, bool show)
{
    query.addQueryItem(QStringLiteral("showToolTipsAndColors"), yesNo(show));
}

void HttpListRequest::bindIdName(QUrlQuery &query, const QString &idName)
{
    query.addQueryItem(QStringLiteral("idName"), idName.isNull() ? QStringLiteral("") : idName);
}

void HttpListRequest::bindDistinct(QUrlQuery &query, bool distinct)
{
    // Written as 1 or 0, unlike the flags that go through yesNo.
    query.addQueryItem(QStringLiteral("distinct"), distinct ? QStringLiteral("1") : QStringLiteral("0"));
}

void HttpListRequest::bindSearch(QUrlQuery &query, const QStringList &filters)
{
    if (filters.isEmpty())
        return;
    // A single filter is sent as it stands; two or more are joined into one And condition.
    const QString search = filters.size() == 1
        ? filters.first()
        : HttpFilterFormatter::instance()->formatCondition(HttpFilterFormatter::And, filters);
    query.addQueryItem(QStringLiteral("search"), search);
}

void HttpListRequest::bindSort(QUrlQuery &query, const QStringList &terms)
{
    if (!terms.isEmpty())
        query.addQueryItem(QStringLiteral("sort"), terms.join(u','));
}

QString HttpListRequest::getSortParams(const QString &column, Qt::SortOrder order)
{
    // The multi-argument arg fills the places in one pass, so a "%2" inside column stays plain
    // text.
    return QStringLiteral("%1%2%3").arg(column, QStringLiteral("||"),
        order == Qt::DescendingOrder ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

#include "moc_HttpListRequest.cpp"

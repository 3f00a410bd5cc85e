#pragma once

#include "tools/http/HttpRequest.h"

#include <QStringList>
#include <QUrlQuery>

// The request kind of the paged lists: GET "%1/list" and the list export
// "%1/list/export/%2", %1 being the resource path ("orders", "drivers").
// The binders add one kind of query item each, so every caller builds the
// same names and value forms. Results carry an HttpListResultParser.
class HttpListRequest : public HttpRequest
{
    Q_OBJECT

public:
    explicit HttpListRequest(QObject *parent = nullptr);

    void getList(const QString &path, const QUrlQuery &query);
    // Runs as a job of the service; the file arrives through finished().
    void getListExport(
        const QString &path, const QString &format, const QString &fileName, const QUrlQuery &query);
    // GET of url with the values of query percent-encoded in full, so that
    // the list syntax ("||", ",", braces, quotes, "$") reaches the service.
    using HttpRequest::get;
    void get(const QUrl &url, const QUrlQuery &query);

    static void bindFields(QUrlQuery &query, const QStringList &fields);
    static void bindPageAndLimit(QUrlQuery &query, int page, int limit);
    static void bindSkipCount(QUrlQuery &query, bool skipCount);
    static void bindShowToolTipsAndColors(QUrlQuery &query, bool show);
    static void bindIdName(QUrlQuery &query, const QString &idName);
    static void bindDistinct(QUrlQuery &query, bool distinct);
    static void bindSearch(QUrlQuery &query, const QStringList &filters);
    static void bindSort(QUrlQuery &query, const QStringList &terms);

    // One sort term: "column||ASC" or "column||DESC".
    static QString getSortParams(const QString &column, Qt::SortOrder order);

protected:
    QSharedPointer<HttpResult> createResult(QObject *parent) const override;
};

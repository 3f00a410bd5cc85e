/*
 * Builds only the search address; HttpListRequest::get encodes the query values.
 */
#include "HttpListSearch.h"

#include "HttpListRequest.h"

void getListSearch(HttpListRequest *request, const QString &path, const QUrlQuery &query)
{
    request->get(QUrl(QStringLiteral("%1/list/search").arg(path), QUrl::TolerantMode), query);
}

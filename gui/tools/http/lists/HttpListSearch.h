#pragma once

#include <QString>
#include <QUrlQuery>

class HttpListRequest;

// Sends GET "<path>/list/search" with the list query on `request` (normally
// an HttpListSearchRequest, whose reply is a plain array of rows).
void getListSearch(HttpListRequest *request, const QString &path, const QUrlQuery &query);

#pragma once

#include "common/LocalServer.h"
#include "common/RequestLog.h"
#include "models/search/SearchTextFieldHelper.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// Helpers of the search-field tests: helpers made as the search fields make
// them, and the look-up queries the service received.
namespace LookUpFixture {

inline std::unique_ptr<SearchTextFieldHelper> helper(
    const QString &table, const QString &field, bool useCache = true, unsigned limit = 20)
{
    auto made = std::make_unique<SearchTextFieldHelper>(limit, nullptr);
    made->setTable(table);
    made->setField(field);
    made->setUseCache(useCache);
    return made;
}

inline QList<QUrlQuery> lookUps(LocalServer &server, const QString &table)
{
    return RequestLog::queries(server, table + "/list/search");
}

using RequestLog::names;

inline QJsonDocument searchOf(const QUrlQuery &query)
{
    return QJsonDocument::fromJson(query.queryItemValue("search", QUrl::FullyDecoded).toUtf8());
}

inline QJsonDocument json(const char *text)
{
    return QJsonDocument::fromJson(text);
}

} // namespace LookUpFixture

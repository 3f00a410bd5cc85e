#include "EditTabsHelper.h"

#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"

EditTabsHelper *EditTabsHelper::instance()
{
    static EditTabsHelper helper;
    return &helper;
}

void EditTabsHelper::init()
{
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &EditTabsHelper::handleResult, Qt::DirectConnection);
    QUrlQuery query;
    HttpListRequest::bindFields(query,
        { QStringLiteral("id"), QStringLiteral("tableName"), QStringLiteral("tabName"),
            QStringLiteral("hidden") });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    request->getList(QStringLiteral("table-tabs"), query);
}

void EditTabsHelper::handleResult(const HttpResult &result)
{
    if (!result.isSuccess() || !result.parser)
        return;
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        TabSetting setting;
        setting.id = row.value(QStringLiteral("id")).toString();
        setting.visible = !row.value(QStringLiteral("hidden")).toBool();
        settings.insert({ row.value(QStringLiteral("tableName")).toString(),
                            row.value(QStringLiteral("tabName")).toString() },
            setting);
    }
}

bool EditTabsHelper::isVisible(const QString &table, const QString &tab) const
{
    const auto it = settings.constFind({ table, tab });
    return it == settings.constEnd() || it->visible;
}

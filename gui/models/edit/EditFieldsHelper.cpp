#include "EditFieldsHelper.h"

#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"

EditFieldsHelper *EditFieldsHelper::instance()
{
    static EditFieldsHelper helper;
    return &helper;
}

void EditFieldsHelper::init()
{
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &EditFieldsHelper::handleResult, Qt::DirectConnection);
    QUrlQuery query;
    HttpListRequest::bindFields(query,
        { QStringLiteral("id"), QStringLiteral("tableName"), QStringLiteral("fieldName"),
            QStringLiteral("hidden"), QStringLiteral("required") });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    request->getList(QStringLiteral("table-fields"), query);
}

void EditFieldsHelper::handleResult(const HttpResult &result)
{
    if (!result.isSuccess() || !result.parser)
        return;
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        FieldSetting setting;
        setting.id = row.value(QStringLiteral("id")).toString();
        setting.visible = !row.value(QStringLiteral("hidden")).toBool();
        setting.required = row.value(QStringLiteral("required")).toBool();
        settings.insert({ row.value(QStringLiteral("tableName")).toString(),
                            row.value(QStringLiteral("fieldName")).toString() },
            setting);
    }
}

bool EditFieldsHelper::isVisible(const QString &table, const QString &field, bool defaultVisible, bool) const
{
    const auto it = settings.constFind({ table, field });
    return it == settings.constEnd() ? defaultVisible : it->visible;
}

bool EditFieldsHelper::isRequired(
    const QString &table, const QString &field, bool, bool defaultRequired) const
{
    const auto it = settings.constFind({ table, field });
    return it == settings.constEnd() ? defaultRequired : it->required;
}

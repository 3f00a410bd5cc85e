/*
 * Keeps the visibility of edit-form tabs in one in-memory map and mirrors changes to the service.
 * init() fills the map, and isVisible() answers from it alone. setVisible() writes the map first,
 * and send() builds its request from there, creating or updating by whether the entry has an id.
 * handleSaveResult() then records a new id, undoes a failed change and sends on a change that
 * waited for the creation.
 */
#include "EditTabsHelper.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/logging/Logging.h"

#include <QJsonObject>

namespace {

// The id of the record a creation made: the first row of the reply.
QString editTabsHelperCreatedId(const HttpResult &result)
{
    if (result.parser)
        return result.parser->first().value(QStringLiteral("id")).toString();
    // The detour through a variant matters when the id is a JSON number: QJsonValue::toString()
    // would give an empty string for 17, the variant gives "17".
    return result.document.object().value(QStringLiteral("id")).toVariant().toString();
}

} // namespace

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
    // handleResult() reads these four fields by name, so the two places must change together.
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
    // An empty row ends the list. insert() replaces an entry with the same key, so the last of
    // duplicate rows wins.
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        TabSetting setting;
        setting.id = row.value(QStringLiteral("id")).toString();
        // The service stores "hidden", the cache the opposite; a row without the field counts as
        // shown.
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

void EditTabsHelper::setVisible(const QString &table, const QString &tab, bool visible)
{
    if (table.isEmpty() || tab.isEmpty())
        return;
    const bool current = isVisible(table, tab);
    if (current == visible)
        return;
    // A tab without an entry yields a default one here, whose empty id makes send() post; a known
    // id is carried over.
    TabSetting setting = settings.value({ table, tab });
    setting.visible = visible;
    settings.insert({ table, tab }, setting);
    send({ table, tab }, current);
}

void EditTabsHelper::send(const Key &key, bool previous)
{
    if (creating.contains(key)) {
        // Wait for the id; a failure returns to the value before the first
        // change that waits.
        if (!held.contains(key))
            held.insert(key, previous);
        return;
    }
    const TabSetting setting = settings.value(key);
    const HttpParams params { { QStringLiteral("tableName"), key.first },
        { QStringLiteral("tabName"), key.second }, { QStringLiteral("hidden"), !setting.visible } };
    const bool creation = setting.id.isEmpty();
    // Kept for the answer, because the cache may hold a newer value by then.
    const bool sent = setting.visible;
    // The queued connection delivers the answer on a later turn of the event loop, so saveFailed()
    // is not emitted from inside setVisible().
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, key, sent, previous, creation](
            const HttpResult &result) { handleSaveResult(key, sent, previous, creation, result); },
        Qt::QueuedConnection);
    if (creation) {
        creating.insert(key);
        request->post(QStringLiteral("table-tabs"), params, 0);
    } else {
        request->put(HttpPath::format(u"table-tabs/%1", setting.id), params);
    }
}

void EditTabsHelper::handleSaveResult(
    const Key &key, bool sent, bool previous, bool creation, const HttpResult &result)
{
    // Cleared first, or the send() at the end would find the key still here and hold the change
    // again.
    if (creation)
        creating.remove(key);
    auto it = settings.find(key);
    if (!result.isSuccess()) {
        const QString text = result.errorText.isEmpty()
            ? QStringLiteral("The tab setting could not be saved.")
            : result.errorText;
        qCWarning(lcEdit) << "Saving the tab setting" << key.first << key.second << "failed:" << text;
        // A later change of the same tab stands.
        if (it != settings.end() && it->visible == sent)
            it->visible = previous;
        Q_EMIT saveFailed(key.first, key.second, text);
    } else if (creation && it != settings.end() && it->id.isEmpty()) {
        it->id = editTabsHelperCreatedId(result);
    }
    // Say a shown tab is hidden (sent false, previous true) and shown again before the creation
    // answers. On success the service has false and the cache true, so the change is sent; on
    // failure both are true and nothing goes out.
    if (creation && held.contains(key)) {
        held.remove(key);
        // What the service has now; nothing to send when the held change
        // came back to it.
        const bool stored = result.isSuccess() ? sent : previous;
        if (it != settings.end() && it->visible != stored)
            send(key, stored);
    }
}

#include "moc_EditTabsHelper.cpp"

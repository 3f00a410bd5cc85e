/*
 * Keeps a process-wide cache of the form field settings and mirrors each change to the service.
 * init() fills the cache from a list request; the getters read it and fall back to the caller's
 * defaults. The setters update it first and hand a Change, with new and previous wire values, to
 * send(), whose answer comes back to handleSaveResult(). The creating set and the held map keep a
 * second creation from starting for a key while its first one is still running.
 */
#include "EditFieldsHelper.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/logging/Logging.h"

#include <QJsonObject>

namespace {
const QString hiddenKey = QStringLiteral("hidden");
const QString requiredKey = QStringLiteral("required");

// The id of the record a creation made: the first row of the reply.
QString editFieldsHelperCreatedId(const HttpResult &result)
{
    if (result.parser)
        return result.parser->first().value(QStringLiteral("id")).toString();
    // The id goes through QVariant because QJsonValue::toString() gives an empty string for a JSON
    // number; 42 becomes "42" this way.
    return result.document.object().value(QStringLiteral("id")).toVariant().toString();
}

} // namespace

EditFieldsHelper *EditFieldsHelper::instance()
{
    static EditFieldsHelper helper;
    return &helper;
}

void EditFieldsHelper::init()
{
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    // A direct connection reads the rows while finished() is still being emitted, before the
    // request can delete itself.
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
    // An empty row marks the end of the list. A later row for the same table and field replaces
    // the earlier one.
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        FieldSetting setting;
        setting.id = row.value(QStringLiteral("id")).toString();
        // The service stores "hidden" while the cache stores the opposite. A row without the value
        // reads as false, so its field is visible.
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
    // The default counts only while the pair has no entry at all. Once an entry exists, both of
    // its flags win over what the form declared.
    return it == settings.constEnd() ? defaultVisible : it->visible;
}

bool EditFieldsHelper::isRequired(
    const QString &table, const QString &field, bool, bool defaultRequired) const
{
    const auto it = settings.constFind({ table, field });
    return it == settings.constEnd() ? defaultRequired : it->required;
}

void EditFieldsHelper::setVisible(
    const QString &table, const QString &field, bool visible, bool defaultVisible, bool defaultRequired)
{
    if (table.isEmpty() || field.isEmpty())
        return;
    const bool current = isVisible(table, field, defaultVisible, defaultRequired);
    if (current == visible)
        return;
    // For an unknown pair value() gives a blank setting with an empty id, which send() later takes
    // as the sign to create it; a known pair keeps its id.
    FieldSetting setting = settings.value({ table, field });
    setting.visible = visible;
    // The other flag must be filled in before the insert, because the new entry ends the use of
    // the defaults. Without this, hiding a field that is required by default would also store
    // required as false.
    setting.required = isRequired(table, field, defaultVisible, defaultRequired);
    settings.insert({ table, field }, setting);
    // Both values are turned to the wire's sense: hiding a shown field sends hidden = true and
    // keeps hidden = false as the value to go back to.
    send({ table, field }, { { { hiddenKey, !visible } }, { { hiddenKey, !current } } });
}

void EditFieldsHelper::setRequired(
    const QString &table, const QString &field, bool required, bool defaultVisible, bool defaultRequired)
{
    if (table.isEmpty() || field.isEmpty())
        return;
    const bool current = isRequired(table, field, defaultVisible, defaultRequired);
    if (current == required)
        return;
    FieldSetting setting = settings.value({ table, field });
    setting.required = required;
    // As in setVisible(), the untouched flag takes its effective value now, since the form's
    // default no longer applies after the insert.
    setting.visible = isVisible(table, field, defaultVisible, defaultRequired);
    settings.insert({ table, field }, setting);
    send({ table, field }, { { { requiredKey, required } }, { { requiredKey, current } } });
}

void EditFieldsHelper::saveField(
    const QString &table, const QString &field, const QPair<QString, QVariant> &value)
{
    const Key key { table, field };
    send(key, { { { value.first, value.second } }, { { value.first, wireValue(key, value.first) } } });
}

QVariant EditFieldsHelper::wireValue(const Key &key, const QString &name) const
{
    // Gives a cached flag in the form the service uses, so it can be compared with the values in a
    // Change. A pair without an entry, or another key name, gives an invalid QVariant.
    const auto it = settings.constFind(key);
    if (it == settings.constEnd())
        return {};
    if (name == hiddenKey)
        return !it->visible;
    if (name == requiredKey)
        return it->required;
    return {};
}

void EditFieldsHelper::send(const Key &key, const Change &change)
{
    // Example: a creation carries hidden = true, then the user shows the field and hides it again.
    // The held change first gets the value false with previous true, then the value true, while
    // previous stays true.
    if (creating.contains(key)) {
        // Wait for the id of the running creation; keep the oldest previous
        // value of each key, the one a failure must return to.
        Change &waiting = held[key];
        for (auto it = change.values.constBegin(); it != change.values.constEnd(); ++it) {
            waiting.values.insert(it.key(), it.value());
            if (!waiting.previous.contains(it.key()))
                waiting.previous.insert(it.key(), change.previous.value(it.key()));
        }
        return;
    }
    HttpParams params { { QStringLiteral("tableName"), key.first },
        { QStringLiteral("fieldName"), key.second } };
    for (auto it = change.values.constBegin(); it != change.values.constEnd(); ++it)
        params.insert(it.key(), it.value());

    // The id is read at the moment of sending, not when the change was made, so a held change
    // finds the id its creation has just brought.
    const QString id = settings.value(key).id;
    const bool creation = id.isEmpty();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The lambda copies key, change and creation because it runs from the event loop, after send()
    // has returned.
    connect(
        request, &HttpRequest::finished, this,
        [this, key, change, creation](
            const HttpResult &result) { handleSaveResult(key, change, creation, result); },
        Qt::QueuedConnection);
    if (creation) {
        // Set before the request goes out, so that any further change of this key is held from
        // here on.
        creating.insert(key);
        request->post(QStringLiteral("table-fields"), params, 0);
    } else {
        request->put(HttpPath::format(u"table-fields/%1", id), params);
    }
}

void EditFieldsHelper::handleSaveResult(
    const Key &key, const Change &change, bool creation, const HttpResult &result)
{
    // The mark must go before the held change is sent below; otherwise send() would put that
    // change straight back into held.
    if (creation)
        creating.remove(key);
    if (!result.isSuccess()) {
        const QString text = result.errorText.isEmpty()
            ? QStringLiteral("The field setting could not be saved.")
            : result.errorText;
        qCWarning(lcEdit) << "Saving the field setting" << key.first << key.second << "failed:" << text;
        restore(key, change);
        Q_EMIT saveFailed(key.first, key.second, text);
    } else if (creation) {
        auto it = settings.find(key);
        if (it != settings.end() && it->id.isEmpty())
            it->id = editFieldsHelperCreatedId(result);
    }
    if (creation && held.contains(key)) {
        Change waiting = held.take(key);
        // After a failed creation the service still has what it had before it.
        if (!result.isSuccess()) {
            // Example: a creation tried hidden = true over false, and the held change wants false
            // with previous true. The service never took the true, so previous becomes false; a
            // second failure then returns to what is really stored.
            for (auto it = change.previous.constBegin(); it != change.previous.constEnd(); ++it) {
                if (waiting.previous.contains(it.key()))
                    waiting.previous.insert(it.key(), it.value());
            }
        }
        send(key, waiting);
    }
}

void EditFieldsHelper::restore(const Key &key, const Change &change)
{
    auto it = settings.find(key);
    if (it == settings.end())
        return;
    // Only a flag still at the value this save carried goes back: a later
    // change of it stands.
    for (auto value = change.values.constBegin(); value != change.values.constEnd(); ++value) {
        // The comparison is made per key in wire form, so one flag can go back while the other,
        // changed since, keeps its newer value.
        if (wireValue(key, value.key()) != value.value())
            continue;
        const QVariant previous = change.previous.value(value.key());
        if (value.key() == hiddenKey)
            it->visible = !previous.toBool();
        else if (value.key() == requiredKey)
            it->required = previous.toBool();
    }
}

#include "moc_EditFieldsHelper.cpp"

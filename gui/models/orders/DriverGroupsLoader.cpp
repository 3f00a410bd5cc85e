/*
 * Fetches a group list once and holds back callers until it is there. load either runs the
 * caller's step at once or queues it, and handle fills the list and then releases the queue, after
 * a failure too. The kept request together with the finished flag marks the loaded state, so the
 * request is not deleted after a success.
 */
#include "DriverGroupsLoader.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <utility>

DriverGroupsLoader::DriverGroupsLoader(MultiComboBoxModel *groups, QObject *parent)
    : QObject(parent)
    , failureText(tr("Unable to load driver groups."))
    , groups(groups)
    , path(QStringLiteral("drivers/groups"))
{ }

DriverGroupsLoader::DriverGroupsLoader(
    MultiComboBoxModel *groups, const QString &path, const QString &failureText, QObject *parent)
    : QObject(parent)
    , failureText(failureText)
    , groups(groups)
    , path(path)
{ }

void DriverGroupsLoader::load(std::function<void()> next)
{
    if (request && finished) {
        next();
        return;
    }
    // A load that comes while the request runs waits with the others. It is
    // not tied to the request's signal: the answer may already be on its way
    // through the event queue, and a connection made now would miss it.
    waiting.push_back(std::move(next));
    if (request)
        return;
    finished = false;
    request = new HttpRequest(this);
    // Queued, so handle runs from the event loop and not inside get().
    connect(
        request, &HttpRequest::finished, this, [this](const HttpResult &result) { handle(result); },
        Qt::QueuedConnection);
    request->get(path);
}

void DriverGroupsLoader::handle(const HttpResult &result)
{
    if (result.isSuccess()) {
        finished = true;
        for (QVariantMap row = result.parser ? result.parser->first() : QVariantMap(); !row.isEmpty();
             row = result.parser->next()) {
            const QVariant id = row.value(QStringLiteral("id"));
            // Skips an id that the list already has, so repeated rows add no second choice.
            if (!groups->containsValue(id))
                groups->add(row.value(QStringLiteral("name")).toString(), id, false);
        }
    } else {
        Q_EMIT failed(failureOf(result));
        request->deleteLater();
        // deleteLater works only later; without this reset a load called in between would see a
        // running request and wait for an answer that never comes.
        request = nullptr;
    }
    // Taken out first, because a step may call load again and would otherwise change the vector
    // during the loop.
    const std::vector<std::function<void()>> ready = std::exchange(waiting, {});
    for (const std::function<void()> &next : ready)
        next();
}

QString DriverGroupsLoader::failureOf(const HttpResult &result) const
{
    return result.errorText.isEmpty() ? failureText : result.errorText;
}

bool DriverGroupsLoader::isLoaded() const
{
    return request && finished;
}

void DriverGroupsLoader::checkGroups(const QVariant &replyGroups)
{
    if (groups->rowCount() == 0)
        return;
    QList<QVariant> ids;
    const QVariantList list = replyGroups.toList();
    for (const QVariant &group : list)
        ids.append(group.toMap().value(QStringLiteral("id")));
    groups->setCheckedValues(ids);
}

#include "moc_DriverGroupsLoader.cpp"

#include "DriverGroupsLoader.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

DriverGroupsLoader::DriverGroupsLoader(MultiComboBoxModel *groups, QObject *parent)
    : QObject(parent)
    , groups(groups)
    , path(QStringLiteral("drivers/groups"))
    , failureText(tr("Unable to load driver groups."))
{ }

DriverGroupsLoader::DriverGroupsLoader(
    MultiComboBoxModel *groups, const QString &path, const QString &failureText, QObject *parent)
    : QObject(parent)
    , groups(groups)
    , path(path)
    , failureText(failureText)
{ }

void DriverGroupsLoader::load(std::function<void()> next)
{
    if (request && finished) {
        next();
        return;
    }
    if (request) {
        connect(
            request, &HttpRequest::finished, this, [next](const HttpResult &) { next(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    finished = false;
    request = new HttpRequest(this);
    connect(
        request, &HttpRequest::finished, this,
        [this, next](const HttpResult &result) {
            if (result.isSuccess()) {
                finished = true;
                for (QVariantMap row = result.parser ? result.parser->first() : QVariantMap(); !row.isEmpty();
                     row = result.parser->next()) {
                    const QVariant id = row.value(QStringLiteral("id"));
                    if (!groups->containsValue(id))
                        groups->add(row.value(QStringLiteral("name")).toString(), id, false);
                }
            } else {
                Q_EMIT failed(result.errorText.isEmpty() ? failureText : result.errorText);
                request->deleteLater();
                request = nullptr;
            }
            next();
        },
        Qt::QueuedConnection);
    request->get(path);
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

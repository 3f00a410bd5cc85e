/*
 * Deletes a group in two steps, with a question to the user between them. removeRow() fetches the
 * usage counts, handleWarning() remembers the id and emits the question, and confirmDelete()
 * carries out the deletion for that id. Only one id is remembered, so a newer question replaces
 * the one before.
 */
#include "GroupsTableListModel.h"

#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"

#include <QJsonObject>

GroupsTableListModel::GroupsTableListModel(const QString &table, const QString &groupType, QObject *parent)
    : HttpTableListModel(table, parent)
    , m_groupType(groupType)
{ }

bool GroupsTableListModel::removeRow(int row, const QModelIndex &)
{
    QString id;
    if (!idFromColumn(row, &id)) {
        // Without its id column a row only knows its number, which names
        // some other group.
        Q_EMIT error(tr("The row has no identifier."));
        return false;
    }
    if (!DB::ForeignKey(id).isValid())
        return false;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // The id is captured by value because the rows may have changed by the time the answer comes.
    // With this model as context, a late answer after its destruction is dropped.
    connect(
        request, &HttpRequest::finished, this,
        [this, id](const HttpResult &result) { handleWarning(id, result); }, Qt::QueuedConnection);
    request->get(HttpPath::of(deletePath(), id, "delete-warning"));
    // True means only that the question was sent to the service.
    return true;
}

void GroupsTableListModel::handleWarning(const QString &id, const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    pendingId = id;
    const QJsonObject answer = result.document.object();
    const int assigned = answer.value(QLatin1StringView("assignedCount")).toInt();
    const int defaults = answer.value(QLatin1StringView("defaultCount")).toInt();
    // A count missing from the answer reads as 0 and leads to the plain question.
    if (assigned < 1) {
        Q_EMIT confirmDeleteRequested(tr("Do you want to delete the selected item(s)?"));
        return;
    }
    Q_EMIT confirmDeleteRequested(
        tr("%1 %2(s) are currently assigned to this group, %3 of which have it as default. Are you sure you "
           "want to proceed?")
            .arg(assigned)
            .arg(m_groupType)
            .arg(defaults));
}

void GroupsTableListModel::confirmDelete()
{
    if (pendingId.isEmpty())
        return;
    // The id is cleared before deleting, so a second confirmation does nothing.
    const QString id = pendingId;
    pendingId.clear();
    deleteById(id);
}

void GroupsTableListModel::deleteById(const QString &id)
{
    removeResource(id, HttpPath::of(deletePath(), id));
}

#include "moc_GroupsTableListModel.cpp"

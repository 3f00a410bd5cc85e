/*
 * Loads a scheduled job, shows the items it works on in a table and sends changes of its date and
 * items to the service. A load fills the fields, picks the items table from the job's type and
 * decides whether the job may be edited; the table is then filtered to the job's item ids.
 * Additions and removals share one queue with a single request under way at a time, and each
 * successful answer sets the filter anew from the ids it returns. Saving the record covers the
 * date, type and action, while item changes go out through their own requests.
 */
#include "ScheduledJobModel.h"

#include "models/edit/RecordReply.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/NamedTables.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"

ScheduledJobModel::ScheduledJobModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ScheduledJobPage.qml"), parent)
{ }

// An equal value emits nothing, so a binding that writes back what it has read does not loop. The
// other setters here keep the same rule.
void ScheduledJobModel::setItemsTableModel(TableModel *model)
{
    if (m_itemsTableModel == model)
        return;
    m_itemsTableModel = model;
    Q_EMIT dataChanged();
}

QString ScheduledJobModel::itemsEditName() const
{
    return m_itemsTableName == QLatin1String("orders_accounting") ? QStringLiteral("orders")
                                                                  : m_itemsTableName;
}

void ScheduledJobModel::setItemsTableName(const QString &name)
{
    if (m_itemsTableName == name)
        return;
    m_itemsTableName = name;
    Q_EMIT dataChanged();
}

void ScheduledJobModel::setScheduledFor(const QDateTime &when)
{
    if (m_scheduledFor == when)
        return;
    m_scheduledFor = when;
    Q_EMIT dataChanged();
}

// Changes the field alone; the items table that goes with a type is chosen in applyLoad.
void ScheduledJobModel::setType(ScheduledJobManager::Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT dataChanged();
}

void ScheduledJobModel::setStatus(ScheduledJobManager::Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT dataChanged();
}

// An empty path means that there is no stored job to address. The load and the item methods check
// for it and send nothing.
QString ScheduledJobModel::jobPath() const
{
    const DB::ForeignKey key(itemId());
    return key.isValid() ? HttpPath::of(QStringLiteral("scheduled-jobs"), key.toString()) : QString();
}

void ScheduledJobModel::loadExisting()
{
    const QString path = jobPath();
    if (path.isEmpty()) {
        // No request goes out, so the load is ended here with the message and the loaded signal.
        m_errorText = tr("Not found!");
        Q_EMIT error(m_errorText, EditModel::TextNormal);
        Q_EMIT loaded(false);
        return;
    }
    getQueued(this, path, [this, load = loadNumber()](const HttpResult &result) {
        // A reply to an earlier load would show another job.
        if (isLatestLoad(load))
            applyLoad(result);
    });
}

void ScheduledJobModel::applyLoad(const HttpResult &result)
{
    recordValues = firstRowOf(result);
    if (!result.isSuccess() || recordValues.isEmpty()) {
        // The frame ends its loading state; the page keeps the items hidden.
        m_errorText = result.errorText.isEmpty() ? tr("Not found!") : result.errorText;
        Q_EMIT error(m_errorText, EditModel::TextNormal);
        Q_EMIT loaded(false);
        return;
    }
    const QVariantMap &row = recordValues;
    m_type = enumFromKey<ScheduledJobManager::Type>(row.value(QStringLiteral("type")).toString());
    m_status = enumFromKey<ScheduledJobManager::Status>(row.value(QStringLiteral("status")).toString());
    m_action = enumFromKey<ScheduledJobManager::Action>(row.value(QStringLiteral("action")).toString());
    m_scheduledFor = row.value(QStringLiteral("scheduledDate")).toDateTime();
    // Must follow the type, which decides the table's name, and come before the lookup of the
    // table below.
    m_itemsTableName = ScheduledJobManager::getItemsTablename(m_type);
    // A job whose type or action this client does not know cannot be saved
    // back (it would send -1): it is shown read-only, without items.
    const bool known = int(m_type) >= 0 && int(m_action) >= 0;
    // Without a table the rest still works: resetItemsFilters returns early and removeCheckedItems
    // does nothing.
    m_itemsTableModel
        = known && !m_itemsTableName.isEmpty() ? NamedTables::model(m_itemsTableName, this) : nullptr;
    m_itemsFilter = nullptr;
    // A job of a known type that is no longer Scheduled still lists its items, but read-only and
    // without check marks.
    const bool editable = known && m_status == ScheduledJobManager::Status::Scheduled;
    setReadOnly(!editable);
    if (m_itemsTableModel)
        m_itemsTableModel->setCheckable(editable);
    // Needs the items table chosen above, because the filter is set on it.
    resetItemsFilters(HttpRecordPath::value(row, QStringLiteral("jobParams.ids")).toList());
    m_companyId = DB::ForeignKey(HttpRecordPath::value(row, QStringLiteral("jobParams.companyId")).toUInt());
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

void ScheduledJobModel::resetItemsFilters(const QVariantList &ids)
{
    // The cast also fails for a null table, so this one check covers a job without items table.
    auto *table = qobject_cast<HttpTableListModel *>(m_itemsTableModel);
    if (!table)
        return;
    QStringList texts;
    for (const QVariant &id : ids)
        texts.append(id.toString());
    auto *filter = new TableFilterModel(table);
    // For the ids 4 and 9 this is the condition that ID is IN "4", "9".
    filter->add(new TableFilterColumn(
        QStringLiteral("ID"), texts, QStringLiteral("IN"), QStringLiteral("AND"), false));
    table->setFilterModel(filter);
    m_itemsFilter = filter;
    // An empty "IN" would be left out of the filter and list every record.
    if (texts.isEmpty())
        table->clear();
    else
        table->select();
}

// With nothing under way the change is sent at once. Otherwise it waits, and the reply to the one
// before it sends it.
void ScheduledJobModel::changeItems(const QString &path, const QStringList &ids, bool post)
{
    m_itemsChanges.append({ path, ids, post });
    if (!m_itemsChangeSent)
        sendNextItemsChange();
}

void ScheduledJobModel::sendNextItemsChange()
{
    if (m_itemsChanges.isEmpty())
        return;
    // Taken off the list before sending, so the list holds only changes still waiting.
    const ItemsChange change = m_itemsChanges.takeFirst();
    HttpParams body;
    // A change without ids has no "ids" in its body; removeItem uses this, as its id is part of
    // the path.
    if (!change.ids.isEmpty()) {
        QVariantList numbers;
        for (const QString &id : change.ids)
            numbers.append(DB::ForeignKey(id).toUInt());
        body.insert(QStringLiteral("ids"), numbers);
    }
    HttpRequest *request = newRecordRequest();
    // Set before the request starts, so a change made while it runs is queued and not sent
    // alongside it.
    m_itemsChangeSent = true;
    // Queued, so the next change is never started from within the post or delete call of this one.
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // Cleared first: if the list is empty, sendNextItemsChange returns at once, and the
            // next call of changeItems must find the way free.
            m_itemsChangeSent = false;
            if (!result.isSuccess()) {
                const QString text = result.errorText.isEmpty() ? tr("Not found!") : result.errorText;
                Q_EMIT error(text, EditModel::TextNormal);
            } else {
                // The ids come from the service's answer, not from the change sent, so the table
                // shows what the job really holds now.
                resetItemsFilters(
                    HttpRecordPath::value(firstRowOf(result), QStringLiteral("jobParams.ids")).toList());
            }
            // Reached after a failure too, so one refused change does not hold up those behind it.
            sendNextItemsChange();
        },
        Qt::QueuedConnection);
    if (change.post)
        request->post(change.path, body, 0);
    else
        request->deleteResource(change.path);
}

void ScheduledJobModel::addItems(const QStringList &ids)
{
    if (const QString path = jobPath(); !path.isEmpty())
        changeItems(path + QStringLiteral("/add-items"), ids, true);
}

void ScheduledJobModel::removeCheckedItems()
{
    const QString path = jobPath();
    // The checked ids are read now, not when the request goes out, so marks changed while it waits
    // have no effect on it.
    if (!path.isEmpty() && m_itemsTableModel)
        changeItems(path + QStringLiteral("/remove-items"), m_itemsTableModel->checkedIdList(), true);
}

// Sent as a delete with the item's id in the path, so an id that is no valid key is refused here.
void ScheduledJobModel::removeItem(const QString &id)
{
    const DB::ForeignKey item(id);
    const QString path = jobPath();
    if (path.isEmpty() || !item.isValid())
        return;
    changeItems(HttpPath::of(path, "remove-item", item), {}, false);
}

void ScheduledJobModel::validate()
{
    bool valid = true;
    // A read-only job passes whatever its date, since a job that has already run has a date in the
    // past.
    if (!readOnly()) {
        // Compared with the server's time, so a wrong clock on this computer does not decide.
        const QDateTime now = DateHelper::currentServerDateTime();
        if (!m_scheduledFor.isValid() || m_scheduledFor < now) {
            m_errorText = tr("Scheduled For date must be in the future");
            valid = false;
        }
    }
    Q_EMIT validated(valid);
}

// The items are not part of this body; they are changed only through the queue above.
void ScheduledJobModel::saveModel()
{
    HttpParams body;
    body.insert(QStringLiteral("scheduledDate"), m_scheduledFor);
    // Read as key names, written as numbers, as every sender of jobs writes them.
    body.insert(QStringLiteral("type"), int(m_type));
    body.insert(QStringLiteral("action"), int(m_action));
    writeRecord(jobPath(), body);
}

#include "moc_ScheduledJobModel.cpp"

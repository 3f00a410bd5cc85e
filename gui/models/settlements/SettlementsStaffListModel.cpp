/*
 * Keeps the staff users of a pay run and the flat pay of each, which lies beside the rows in
 * m_payValues under the user's id. addAll() replaces the whole list from the service, while
 * refresh() asks again for the users already listed and only updates or removes them. Both answers
 * are applied inside one model reset, whose signal runs calcTotal() once. A row's preparation
 * model is made by initModel(), and its errors and posted lines are collected in the lists of the
 * base class.
 */
#include "SettlementsStaffListModel.h"

#include "SettlementsStaffModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QSet>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

SettlementsStaffListModel::SettlementsStaffListModel(QObject *parent)
    : SettlementsItemsListModel(int(SettlementModel::SettlementType::StaffSettlement), parent)
{
    connect(this, &QAbstractItemModel::modelReset, this, &SettlementsStaffListModel::calcTotal);
    connect(this, &SettlementsItemsListModel::filterChanged, this, &SettlementsStaffListModel::calcTotal);
    connect(this, &SettlementsItemsListModel::approved, this, &SettlementsStaffListModel::calcTotal);
}

void SettlementsStaffListModel::addItem(
    const QString &id, const QString &name, bool settlementApproved, double payValue)
{
    // Takes ids from 1 to 4294967295, the largest unsigned 32-bit number. "0", "abc", "4294967296"
    // and an id already listed are dropped without a message.
    bool ok = false;
    const qulonglong number = id.toULongLong(&ok);
    if (!ok || number < 1 || number > 4294967295ULL || rowOf(id) >= 0)
        return;
    const int row = int(items.size());
    beginInsertRows({}, row, row);
    insertItem(id, name, settlementApproved, payValue);
    endInsertRows();
    // An inserted row raises none of the three signals connected in the constructor, so the total
    // is asked for here.
    if (settlementApproved)
        calcTotal();
}

// Tells the views nothing: the caller must have an insert or a reset open around it. The row and
// its pay are written together so that each listed id has a pay value.
void SettlementsStaffListModel::insertItem(
    const QString &id, const QString &name, bool settlementApproved, double payValue)
{
    Item item;
    item.id = id;
    item.text = name;
    item.checked = settlementApproved;
    items.append(item);
    m_payValues.insert(id, payValue);
}

void SettlementsStaffListModel::addAll()
{
    clearEverything();
    // If one load gets number 5 and the next gets 6 before the first is answered, the answer to 5
    // no longer matches and is dropped, whichever comes first.
    const quint64 generation = ++m_listGeneration;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("invoicingCompanyId"), invoicingCompanyId() },
        { QStringLiteral("cutoffDate"), cutoffDate().toString(QStringLiteral("yyyy-MM-dd")) } });
    connect(request, &HttpRequest::finished, this, [this, generation](const HttpResult &result) {
        // A later load replaces this one.
        if (generation == m_listGeneration)
            handleList(result);
    });
    request->get(QStringLiteral("settlements/staff-list"));
}

void SettlementsStaffListModel::handleList(const HttpResult &result)
{
    // A failure returns before the reset, so calcTotal() is not run from here.
    if (!result.isSuccess()) {
        Q_EMIT error(
            result.errorText.isEmpty() ? tr("The staff users could not be loaded.") : result.errorText);
        return;
    }
    // One reset, which asks for the totals once for all the rows.
    beginResetModel();
    // The rows hold plain links to these models, so they are let go before the rows are cleared;
    // the deletion itself waits for the event loop.
    for (const Item &item : std::as_const(items))
        if (item.model)
            item.model->deleteLater();
    items.clear();
    if (result.parser) {
        QSet<QString> listed;
        // An empty map marks the end of the answer.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QString id = row.value(QStringLiteral("id")).toString();
            // When an id comes twice, its first row counts.
            if (listed.contains(id))
                continue;
            listed.insert(id);
            insertItem(id, row.value(QStringLiteral("name")).toString(),
                row.value(QStringLiteral("settlementApproved")).toBool(),
                row.value(QStringLiteral("flatPayment")).toDouble());
        }
    }
    endResetModel();
}

void SettlementsStaffListModel::initModel(int row)
{
    if (row < 0 || row >= items.size())
        return;
    auto *model = new SettlementsStaffModel(items.at(row).id, this);
    connect(model, &TableModel::error, this, [this](const QString &message) { m_errors.append(message); });
    connect(model, &SettlementsInterface::posted, this,
        [this](const QString &message) { m_posted.append(message); });
    // The former model goes before its pointer is overwritten, as nothing in the row would lead to
    // it afterwards.
    if (items.at(row).model)
        items.at(row).model->deleteLater();
    items[row].model = model;
}

void SettlementsStaffListModel::process(const QString &id)
{
    startRun(id);
}

void SettlementsStaffListModel::refresh(int currentIndex)
{
    // An empty list sends no request, and so must return before refreshing is disabled: only the
    // answer enables it again.
    if (items.isEmpty())
        return;
    setRefreshEnabled(false);
    // The id is kept instead of the row, because rows can move up. With users A, B and C and C
    // selected at row 2, an answer without B leaves C at row 1. An index outside the list gives an
    // empty id.
    const QString currentId
        = currentIndex >= 0 && currentIndex < items.size() ? items.at(currentIndex).id : QString();
    auto *filter = HttpFilterFormatter::instance();
    QStringList byId;
    // One condition per user, joined by Or below: three users give three conditions.
    for (const Item &item : std::as_const(items))
        byId.append(filter->formatColumnFilter(
            QStringLiteral("id"), HttpFilterFormatter::Equal, item.id.toLongLong()));
    QUrlQuery query;
    // These are the four fields handleRefresh() reads; one left out here would be read there as an
    // empty or zero value.
    HttpListRequest::bindFields(query,
        { QStringLiteral("id"), QStringLiteral("settlementApproved"), QStringLiteral("name"),
            QStringLiteral("flatPayment") });
    HttpListRequest::bindSearch(query, { filter->formatCondition(HttpFilterFormatter::Or, byId) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    // The queued connection runs the handler from the event loop, after the request has returned
    // from emitting its signal.
    connect(
        request, &HttpRequest::finished, this,
        [this, currentId](const HttpResult &result) { handleRefresh(result, currentId); },
        Qt::QueuedConnection);
    request->getList(QStringLiteral("users"), query);
}

void SettlementsStaffListModel::handleRefresh(const HttpResult &result, const QString &currentId)
{
    if (!result.isSuccess()) {
        // The users stay as they were.
        setRefreshEnabled(true);
        Q_EMIT error(
            result.errorText.isEmpty() ? tr("The staff users could not be refreshed.") : result.errorText);
        return;
    }
    beginResetModel();
    QSet<QString> answered;
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QString id = row.value(QStringLiteral("id")).toString();
            // A user who is not listed is passed over, so a refresh never adds a row.
            const int at = rowOf(id);
            if (at < 0)
                continue;
            answered.insert(id);
            Item &item = items[at];
            item.text = row.value(QStringLiteral("name")).toString();
            item.checked = row.value(QStringLiteral("settlementApproved")).toBool();
            item.extraText.clear();
            item.value = QVariant();
            item.counter = 0;
            // The next selection of the user loads a fresh preparation; the
            // one let go is deleted, not kept until the list goes. A run's
            // model stays until its answer.
            if (!isRunning()) {
                if (item.model)
                    item.model->deleteLater();
                item.model = nullptr;
            }
            m_payValues.insert(id, row.value(QStringLiteral("flatPayment")).toDouble());
        }
    }
    // Goes from the end, so a removal shifts only rows already looked at: taking out row 2 of four
    // moves row 3, which is done. An answer with no rows empties the list.
    for (qsizetype row = items.size() - 1; row >= 0; --row) {
        if (answered.contains(items.at(row).id))
            continue;
        if (items.at(row).model)
            items.at(row).model->deleteLater();
        items.removeAt(row);
    }
    endResetModel();
    // Looks up the selection by id only after the reset has ended, when the rows have their final
    // places.
    changeCurrentItem(currentId);
    setRefreshEnabled(true);
}

#include "moc_SettlementsStaffListModel.cpp"

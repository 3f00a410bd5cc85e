/*
 * Fetches the ids and names of the warehouses and serves them as list rows. Until the reply
 * arrives the list has no rows at all, not even the blank one. fill() then adds everything within
 * one model reset and reports a failure only after the reset has ended.
 */
#include "WarehouseListModel.h"

#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QUrlQuery>

WarehouseListModel::WarehouseListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    auto *request = new HttpListRequest();
    request->setAutoDelete(true);
    // The queued connection makes fill() run from the event loop, not inside the constructor, so
    // the creator has time to connect to error().
    connect(request, &HttpRequest::finished, this, &WarehouseListModel::fill, Qt::QueuedConnection);
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("name") });
    HttpListRequest::bindSearch(query, {});
    HttpListRequest::bindSort(query, {});
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    request->getList(QStringLiteral("warehouses"), query);
}

void WarehouseListModel::fill(const HttpResult &result)
{
    beginResetModel();
    // Added before the result is looked at, so the blank row is there after a failure too.
    m_rows.append({ QStringLiteral("0"), QStringLiteral(" ") });
    if (result.isSuccess() && result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            m_rows.append(
                { row.value(QStringLiteral("id")).toString(), row.value(QStringLiteral("name")).toString() });
    }
    endResetModel();
    if (!result.isSuccess())
        Q_EMIT error(result.errorText);
}

int WarehouseListModel::rowCount(const QModelIndex &) const
{
    return int(m_rows.size());
}

QVariant WarehouseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case IdRole:
        return m_rows.at(index.row()).first;
    case NameRole:
        return m_rows.at(index.row()).second;
    default:
        return {};
    }
}

QHash<int, QByteArray> WarehouseListModel::roleNames() const
{
    return { { NameRole, "name" }, { IdRole, "id" } };
}

// Compares the ids as exact text: "0" finds the blank row, while an empty text gives -1. Before
// the reply has arrived every id gives -1.
int WarehouseListModel::getRowIndex(const QString &warehouseId) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).first == warehouseId)
            return row;
    return -1;
}

#include "moc_WarehouseListModel.cpp"

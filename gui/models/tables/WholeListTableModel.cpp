/*
 * Fetches a list with one GET and rebuilds the rows from the answer. load() numbers its requests,
 * and handleResult() takes only the answer with the latest number.
 */
#include "WholeListTableModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

void WholeListTableModel::load(const QString &path, const QList<std::pair<QString, QString>> &query)
{
    const quint64 serial = ++lastSerial;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    if (!query.isEmpty())
        request->setUrlQueryItems(query);
    // With the model as context, an answer that comes after its destruction is not delivered.
    connect(
        request, &HttpRequest::finished, this,
        [this, serial](const HttpResult &result) { handleResult(serial, result); }, Qt::QueuedConnection);
    request->get(path);
}

QList<QVariant> WholeListTableModel::rowFrom(const QVariantMap &item) const
{
    const QStringList fields = rowFields();
    QList<QVariant> row;
    row.reserve(fields.size());
    // A field the object lacks becomes an invalid value, so each value keeps the position its name
    // has in rowFields().
    for (const QString &field : fields)
        row.append(item.value(field));
    return row;
}

void WholeListTableModel::handleResult(quint64 serial, const HttpResult &result)
{
    // A newer load is on its way: its answer decides.
    if (serial != lastSerial)
        return;
    // Checked before the reset begins, so a failure leaves the rows in place.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    beginResetModel();
    dataSet.clear();
    int rows = 0;
    if (result.parser) {
        for (QVariantMap item = result.parser->first(); !item.isEmpty(); item = result.parser->next()) {
            appendRow(rowFrom(item));
            ++rows;
        }
    }
    resetTotalHeader();
    setTotalCount(rows);
    endResetModel();
}

#include "moc_WholeListTableModel.cpp"

/*
 * Sends one search to the service and shows its hits as the rows of a flat list. search() empties
 * the rows, numbers the request and sends it; handleReply() turns the answer into rows and swaps
 * them in within one model reset. The number held in lastSearch ties the two together, so an
 * answer that arrives after a newer search has begun changes neither the rows nor the processing
 * flag.
 */
#include "GlobalSearchModel.h"

#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

GlobalSearchModel::GlobalSearchModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int GlobalSearchModel::rowCount(const QModelIndex &) const
{
    return int(results.size());
}

QVariant GlobalSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= results.size())
        return {};
    const Result &result = results.at(index.row());
    switch (role) {
    case TextRole:
        return result.text;
    case TableRole:
        return result.table;
    case ItemIdRole:
        return result.itemId;
    default:
        return {};
    }
}

QHash<int, QByteArray> GlobalSearchModel::roleNames() const
{
    return { { TextRole, "text" }, { TableRole, "table" }, { ItemIdRole, "itemId" } };
}

void GlobalSearchModel::setProcessing(bool value)
{
    if (processing == value)
        return;
    processing = value;
    Q_EMIT processingChanged();
}

void GlobalSearchModel::clear()
{
    beginResetModel();
    results.clear();
    endResetModel();
}

QString GlobalSearchModel::displayText(const QString &entity, const QString &id, const QString &hit)
{
    // The hit brings its own trailing comma, so without one nothing is left between entity and id:
    // "Truck" and "125" give "Truck, ID: 125".
    const QString middle = hit.isEmpty() ? QString() : QStringLiteral("%1, ").arg(hit);
    // All three values go into a single arg() call, which replaces the markers in one pass. With
    // chained calls, a "%2" inside a record's own text would be taken for a marker.
    return QStringLiteral("%1, %3ID: %2").arg(entity, id, middle);
}

void GlobalSearchModel::search(const QString &text)
{
    setProcessing(true);
    clear();
    // The lambda keeps its own copy of the number. If searches 4 and 5 are both under way,
    // lastSearch is 5 and the answer to 4 is dropped, whichever comes first.
    const quint64 searchNumber = ++lastSearch;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, searchNumber](const HttpResult &result) {
        if (searchNumber == lastSearch) // an older search's answer is out of date
            handleReply(result);
    });
    request->setUrlQueryItems({ { QStringLiteral("s"), text } });
    request->get(QStringLiteral("main/search"));
}

void GlobalSearchModel::handleReply(const HttpResult &result)
{
    QList<Result> found;
    if (!result.isSuccess())
        qCWarning(lcLists) << "Global search failed:" << result.status << result.errorText;
    else if (result.parser) {
        // An empty row marks the end of the answer, so the loop needs no count.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QString id = row.value(QStringLiteral("id")).toString();
            found.append({ id,
                displayText(row.value(QStringLiteral("entityName")).toString(), id,
                    row.value(QStringLiteral("text")).toString()),
                row.value(QStringLiteral("tableName")).toString() });
        }
    }
    // A failure, an answer without a parser and an answer without rows all end up here with an
    // empty list.
    if (found.isEmpty())
        found.append({ QString(), tr("Opps!! There are no result found."), QString() });
    beginResetModel();
    results = found;
    endResetModel();
    // This comes after the reset, so whoever reacts to processingChanged already finds the new
    // rows.
    setProcessing(false);
}

#include "moc_GlobalSearchModel.cpp"

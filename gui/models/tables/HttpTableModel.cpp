/*
 * Loads a table's rows through one HttpRequest and holds them for the views. select() starts the
 * GET for the current path, the request's finished signal leads to handleResult(), and that swaps
 * the rows inside a model reset and emits rowsLoaded. An empty m_path switches loading off:
 * select() returns at once and a successful reply is dropped.
 */
#include "HttpTableModel.h"

#include "ActiveColumnsModel.h"
#include "ColumnsModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/QVariantHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

HttpTableModel::HttpTableModel(const QString &table, HttpRequest *request, QObject *parent)
    : TableModel(parent)
    , m_request(request)
{
    Q_ASSERT(request);
    m_request->setParent(this);
    setTable(table);
    connect(m_request, &HttpRequest::finished, this, &HttpTableModel::handleResult, Qt::QueuedConnection);
}

HttpTableModel::~HttpTableModel() = default;

void HttpTableModel::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    Q_EMIT pathChanged();
}

int HttpTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(dataSet.size());
}

uint HttpTableModel::foreignKeyId() const
{
    bool ok = false;
    // The whole text must be a decimal number in range: "42" gives 42, while "", "-1" and "42a"
    // give 0.
    const uint id = m_foreignKey.toUInt(&ok, 10);
    return ok ? id : 0;
}

QStringList HttpTableModel::idList() const
{
    QStringList ids;
    const int rows = rowCount();
    ids.reserve(rows);
    for (int row = 0; row < rows; ++row)
        ids.append(rowId(row, true));
    return ids;
}

void HttpTableModel::clearForeignKeys()
{
    m_foreignKey.clear();
    setPath(QString());
}

void HttpTableModel::setForeignKeys(const QString &, const QString &)
{ }

void HttpTableModel::select()
{
    if (m_path.isEmpty())
        return;
    if (m_request->isInProgress()) {
        // A flag, not a counter: three calls during one request lead to a single reload, which
        // reads the path as it is by then.
        pendingSelect = true;
        return;
    }
    m_request->fields = fieldNames;
    Q_EMIT startLoading();
    m_request->get(m_path);
}

void HttpTableModel::handleResult(const HttpResult &result)
{
    if (!result.isSuccess()) {
        // The rows of the last good load stay; rowsLoaded still follows, so a listener waiting for
        // the end of the load gets it.
        Q_EMIT error(result.errorText);
        Q_EMIT rowsLoaded();
        return;
    }
    if (m_path.isEmpty())
        return;

    beginResetModel();
    if (result.parser) {
        setCount(int(result.parser->rows.size()));
        dataSet = result.parser->rows;
    } else {
        setCount(0);
        dataSet.clear();
    }
    if (sortColumnIndex >= 0) {
        // The local sort of the user stays on a reload.
        const int position = sortColumnIndex;
        const Qt::SortOrder order = sortOrder();
        // Stable, so rows with equal cells keep the order of the reply. Descending swaps the
        // operands instead of negating the result: a negated less-than is true for equal cells,
        // which std::stable_sort does not allow. A row too short for the column compares as an
        // invalid QVariant.
        std::stable_sort(dataSet.begin(), dataSet.end(), [position, order](const auto &a, const auto &b) {
            const QVariant left = position < a.size() ? a.at(position) : QVariant();
            const QVariant right = position < b.size() ? b.at(position) : QVariant();
            return order == Qt::AscendingOrder ? QVariantHelper::isLess(left, right)
                                               : QVariantHelper::isLess(right, left);
        });
    }
    resetTotalHeader();
    endResetModel();

    Q_EMIT rowsLoaded();
    if (pendingSelect) {
        pendingSelect = false;
        schedulePendingSelect();
    }
}

void HttpTableModel::schedulePendingSelect()
{
    // With the model as context, the call is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this] { select(); });
}

QVariant HttpTableModel::formatData(int column, const QVariant &value) const
{
    const ActiveColumnsModel *active = activeColumns();
    if (!active || column < 0 || column >= active->rowCount())
        return value;
    const auto type = SqlTableColumn::Type(active->index(column, 0).data(ColumnsModel::TypeRole).toInt());
    if (type == SqlTableColumn::DateTime) {
        const QString format
            = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateTimeFormat);
        // A value that does not convert to a date-time shows as empty text.
        return value.toDateTime().toString(format);
    }
    return TableModel::formatData(column, value);
}

#include "moc_HttpTableModel.cpp"

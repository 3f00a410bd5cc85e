#include "CommentsListHttpModel.h"

#include "models/tables/ColumnsModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

CommentsListHttpModel::CommentsListHttpModel(const QString &tableName, QObject *parent)
    : HttpTableListModel(tableName, parent)
{ }

void CommentsListHttpModel::initColumns(ColumnsModel *columns)
{
    setColumns(columns, tableName(), true);
    setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    setTable(tableName());
    setLimitCount(25);
}

void CommentsListHttpModel::setForeignKeys(const QString &table, const QString &id)
{
    const DB::ForeignKey key(id);
    if (!key.isValid())
        return;
    m_foreignKey = key.toString();
    setPath(HttpPath::of(table, m_foreignKey) + QStringLiteral("/comments"));
    setCounterKey(QStringLiteral("comments"));
}

QStringList CommentsListHttpModel::extraFields() const
{
    return { QStringLiteral("createdById") };
}

void CommentsListHttpModel::deleteComment(const QString &id)
{
    if (m_path.isEmpty()) {
        Q_EMIT error(tr("Save the record first."));
        return;
    }
    const QString resource = rowResource(id);
    if (resource.isEmpty())
        return;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (result.isSuccess())
            select();
        else
            Q_EMIT error(result.errorText);
    });
    request->deleteResource(resource);
}

int CommentsListHttpModel::createdById(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return extraData(row, 0).toInt();
}

bool CommentsListHttpModel::popupAlert(int) const
{
    return false;
}

double CommentsListHttpModel::firstRowNumber(int extraIndex) const
{
    if (rowCount() == 0)
        return 0;
    bool ok = false;
    const double value = extraData(0, extraIndex).toDouble(&ok);
    return ok ? value : 0;
}

#include "moc_CommentsListHttpModel.cpp"

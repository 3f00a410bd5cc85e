/*
 * Loads titled values from one service path and presents them as list rows. load() raises the
 * loading flag and sends the request through the base class, which calls handleReply() only for a
 * successful answer. Rows can also be added or cleared directly, but the next good answer replaces
 * them all.
 */
#include "WidgetDataListModel.h"

#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

WidgetDataListModel::WidgetDataListModel(const QString &path, QObject *parent)
    : WidgetModel(parent)
    , path(path)
{ }

void WidgetDataListModel::load()
{
    setLoading(true);
    sendWidgetRequest(path, [this](const HttpResult &result) { handleReply(result); });
}

void WidgetDataListModel::addData(const QString &title, const QString &value, const QString &toolTip)
{
    // The new row's index is the old size; beginInsertRows() takes inclusive ends, so one row has
    // the same first and last.
    const int row = int(lines.size());
    beginInsertRows(QModelIndex(), row, row);
    lines.append({ title, value, toolTip });
    endInsertRows();
}

void WidgetDataListModel::clearData()
{
    beginResetModel();
    lines.clear();
    endResetModel();
}

int WidgetDataListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent reports 0 rows.
    return parent.isValid() ? 0 : int(lines.size());
}

QVariant WidgetDataListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= lines.size())
        return {};
    const Line &line = lines.at(index.row());
    switch (role) {
    case TitleRole:
        return line.title;
    case ValueRole:
        return line.value;
    case ToolTipRole:
        return line.toolTip;
    default:
        return {};
    }
}

QHash<int, QByteArray> WidgetDataListModel::roleNames() const
{
    return { { TitleRole, "title" }, { ValueRole, "value" }, { ToolTipRole, "toolTip" } };
}

void WidgetDataListModel::handleReply(const HttpResult &result)
{
    // The answer's lines replace the old ones in one reset: the list makes
    // its rows once, not row by row.
    QList<Line> answer;
    // Without a parser the answer stays empty and the reset below leaves the list without rows; an
    // empty map ends the loop.
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            answer.append({ row.value(QStringLiteral("title")).toString(),
                row.value(QStringLiteral("value")).toString(), row.value(QStringLiteral("tooltip")).toString() });
        }
    }
    beginResetModel();
    // The swap must stay between the begin and end calls, or views would hold indexes into rows
    // that no longer exist.
    lines = std::move(answer);
    endResetModel();
    setLoading(false);
}

#include "moc_WidgetDataListModel.cpp"

#include "TruckCommentsListModel.h"

#include "CommentColumns.h"

TruckCommentsListModel::TruckCommentsListModel(QObject *parent)
    : CommentsListHttpModel(QStringLiteral("truck_comments"), parent)
{
    initColumns(
        CommentColumns { 0, true, true, QT_TRANSLATE_NOOP("CommentsListHttpModel", "Comments") }.make(this));
}

QStringList TruckCommentsListModel::extraFields() const
{
    return { QStringLiteral("createdById"), QStringLiteral("alertPopup") };
}

bool TruckCommentsListModel::popupAlert(int row) const
{
    return row >= 0 && row < rowCount() && extraData(row, 1).toBool();
}

#include "moc_TruckCommentsListModel.cpp"

#include "TrailerCommentsListModel.h"

#include "CommentColumns.h"

TrailerCommentsListModel::TrailerCommentsListModel(QObject *parent)
    : CommentsListHttpModel(QStringLiteral("trailer_comments"), parent)
{
    initColumns(
        CommentColumns { 0, true, true, QT_TRANSLATE_NOOP("CommentsListHttpModel", "Comments") }.make(this));
}

QStringList TrailerCommentsListModel::extraFields() const
{
    return { QStringLiteral("createdById"), QStringLiteral("alertPopup") };
}

bool TrailerCommentsListModel::popupAlert(int row) const
{
    return row >= 0 && row < rowCount() && extraData(row, 1).toBool();
}

#include "moc_TrailerCommentsListModel.cpp"

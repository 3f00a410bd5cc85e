#include "DriverCommentsListModel.h"

#include "CommentColumns.h"

DriverCommentsListModel::DriverCommentsListModel(QObject *parent)
    : CommentsListHttpModel(QStringLiteral("driver_comments"), parent)
{
    initColumns(
        CommentColumns { 60, true, false, QT_TRANSLATE_NOOP("CommentsListHttpModel", "Comments") }.make(
            this));
    connect(this, &QAbstractItemModel::modelReset, this, &DriverCommentsListModel::updateAverageScore);
}

QStringList DriverCommentsListModel::extraFields() const
{
    return { QStringLiteral("createdById"), QStringLiteral("alertPopup"), QStringLiteral("averageScore") };
}

bool DriverCommentsListModel::popupAlert(int row) const
{
    return row >= 0 && row < rowCount() && extraData(row, 1).toBool();
}

void DriverCommentsListModel::setAverageScore(double score)
{
    if (m_averageScore == score)
        return;
    m_averageScore = score;
    Q_EMIT averageScoreChanged();
}

// What the service sends with the first row of the page; signalled on every load.
void DriverCommentsListModel::updateAverageScore()
{
    m_averageScore = firstRowNumber(2);
    Q_EMIT averageScoreChanged();
}

#include "moc_DriverCommentsListModel.cpp"

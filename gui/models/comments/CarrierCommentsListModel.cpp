/*
 * Lists carrier comments with a score column and keeps an average score that is refreshed from the
 * first row after a model reset.
 */
#include "CarrierCommentsListModel.h"

#include "CommentColumns.h"

CarrierCommentsListModel::CarrierCommentsListModel(QObject *parent)
    : CommentsListHttpModel(QStringLiteral("carrier_comments"), parent)
{
    // A score column 50 wide, no alert column, and a comment column that is required.
    initColumns(
        CommentColumns { 50, false, true, QT_TRANSLATE_NOOP("CommentsListHttpModel", "Comment") }.make(this));
    connect(this, &QAbstractItemModel::modelReset, this, &CarrierCommentsListModel::updateAverageScore);
}

QStringList CarrierCommentsListModel::extraFields() const
{
    // averageScore stands at index 1, the number updateAverageScore() passes to firstRowNumber();
    // keep them in step.
    return { QStringLiteral("createdById"), QStringLiteral("averageScore") };
}

void CarrierCommentsListModel::setAverageScore(double score)
{
    if (m_averageScore == score)
        return;
    m_averageScore = score;
    Q_EMIT averageScoreChanged();
}

// What the service sends with the first row of the page; signalled on every load.
void CarrierCommentsListModel::updateAverageScore()
{
    m_averageScore = firstRowNumber(1);
    Q_EMIT averageScoreChanged();
}

#include "moc_CarrierCommentsListModel.cpp"

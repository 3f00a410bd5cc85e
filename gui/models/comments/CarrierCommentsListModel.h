#pragma once

#include "CommentsListHttpModel.h"

// A carrier's comments with their scores and the average score the service sends with the first row;
// carriers have no pop-up alerts. Bound by its record model with setForeignKeys("carriers", id).
class CarrierCommentsListModel : public CommentsListHttpModel
{
    Q_OBJECT
    Q_PROPERTY(double averageScore READ averageScore WRITE setAverageScore NOTIFY averageScoreChanged)

public:
    explicit CarrierCommentsListModel(QObject *parent = nullptr);

    QStringList extraFields() const override;

    double averageScore() const { return m_averageScore; }
    void setAverageScore(double score);

Q_SIGNALS:
    void averageScoreChanged();

private:
    void updateAverageScore();

    double m_averageScore = 0;
};

#pragma once

#include "CommentsListHttpModel.h"

// A driver's comments with their scores, pop-up alerts and the average score the service sends with
// the first row. Bound by its record model with setForeignKeys("drivers", id).
class DriverCommentsListModel : public CommentsListHttpModel
{
    Q_OBJECT
    Q_PROPERTY(double averageScore READ averageScore WRITE setAverageScore NOTIFY averageScoreChanged)

public:
    explicit DriverCommentsListModel(QObject *parent = nullptr);

    QStringList extraFields() const override;
    Q_INVOKABLE bool popupAlert(int row) const override;

    double averageScore() const { return m_averageScore; }
    void setAverageScore(double score);

Q_SIGNALS:
    void averageScoreChanged();

private:
    void updateAverageScore();

    double m_averageScore = 0;
};

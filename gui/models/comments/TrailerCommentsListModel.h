#pragma once

#include "CommentsListHttpModel.h"

// A trailer's comments and their pop-up alerts. Bound by its record model with
// setForeignKeys("trailers", id).
class TrailerCommentsListModel : public CommentsListHttpModel
{
    Q_OBJECT

public:
    explicit TrailerCommentsListModel(QObject *parent = nullptr);

    QStringList extraFields() const override;
    Q_INVOKABLE bool popupAlert(int row) const override;
};

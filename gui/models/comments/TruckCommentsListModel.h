#pragma once

#include "CommentsListHttpModel.h"

// A truck's comments and their pop-up alerts. Bound by its record model with setForeignKeys("trucks",
// id).
class TruckCommentsListModel : public CommentsListHttpModel
{
    Q_OBJECT

public:
    explicit TruckCommentsListModel(QObject *parent = nullptr);

    QStringList extraFields() const override;
    Q_INVOKABLE bool popupAlert(int row) const override;
};

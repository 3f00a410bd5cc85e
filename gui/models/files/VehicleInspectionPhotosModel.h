#pragma once

#include "PhotosHttpModel.h"

// The photos of a vehicle inspection ("vehicle_inspections_photos"), each
// with a comment that the inspection page edits.
class VehicleInspectionPhotosModel : public PhotosHttpModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = 257,
        FormatRole = 258,
        CommentRole = 259,
        PhotoRole = 260,
        TypeRole = 261,
    };
    Q_ENUM(Roles)

    explicit VehicleInspectionPhotosModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    // A new comment (CommentRole) is stored in the row at the index's column.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
};

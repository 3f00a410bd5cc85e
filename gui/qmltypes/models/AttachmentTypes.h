/*
 * Gives the attachment tables and the file and comment records names in QML while barring pages
 * from creating them. Each empty gadget hands its registration macros to the class in QML_FOREIGN.
 * A page gets a ready object from C++ and can use the name to type a property or reach an
 * enumeration of the class; an attempt to declare the element fails with the text given to
 * QML_UNCREATABLE.
 */
#pragma once

#include "models/comments/CarrierCommentsListModel.h"
#include "models/comments/CommentModel.h"
#include "models/comments/CommentsListHttpModel.h"
#include "models/comments/DriverCommentsListModel.h"
#include "models/comments/TrailerCommentsListModel.h"
#include "models/comments/TruckCommentsListModel.h"
#include "models/files/BaseFileModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/OrderFilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/files/VehicleInspectionPhotosModel.h"

#include <QQmlEngine>

// A record's files, photos and comments: its record model makes them and
// hands them to the pages.
struct FilesListHttpModelForeign
{
    Q_GADGET
    QML_FOREIGN(FilesListHttpModel)
    QML_NAMED_ELEMENT(FilesListHttpModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

struct OrderFilesListHttpModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderFilesListHttpModel)
    QML_NAMED_ELEMENT(OrderFilesListHttpModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

struct PhotosHttpModelForeign
{
    Q_GADGET
    QML_FOREIGN(PhotosHttpModel)
    QML_NAMED_ELEMENT(PhotosHttpModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

struct VehicleInspectionPhotosModelForeign
{
    Q_GADGET
    QML_FOREIGN(VehicleInspectionPhotosModel)
    QML_NAMED_ELEMENT(VehicleInspectionPhotosModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

struct CommentsListHttpModelForeign
{
    Q_GADGET
    QML_FOREIGN(CommentsListHttpModel)
    QML_NAMED_ELEMENT(CommentsListHttpModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

// Carrier, driver, trailer and truck comments each have a class and so a registration: a new kind
// of comment table needs an include, a gadget and the uncreatable mark here before pages can name
// it.
struct CarrierCommentsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CarrierCommentsListModel)
    QML_NAMED_ELEMENT(CarrierCommentsListModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

struct DriverCommentsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverCommentsListModel)
    QML_NAMED_ELEMENT(DriverCommentsListModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

struct TrailerCommentsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerCommentsListModel)
    QML_NAMED_ELEMENT(TrailerCommentsListModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

struct TruckCommentsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckCommentsListModel)
    QML_NAMED_ELEMENT(TruckCommentsListModel)
    QML_UNCREATABLE("Attachment tables are made by their record models.")
};

// A single file, not a table: the message names the edit factory as the maker, where the tables
// above name their record models. Keep the text in step with the real maker, since it is what a
// developer sees when QML refuses the element.
struct BaseFileModelForeign
{
    Q_GADGET
    QML_FOREIGN(BaseFileModel)
    QML_NAMED_ELEMENT(BaseFileModel)
    QML_UNCREATABLE("File records are made by the edit factory.")
};

struct CommentModelForeign
{
    Q_GADGET
    QML_FOREIGN(CommentModel)
    QML_NAMED_ELEMENT(CommentModel)
    QML_UNCREATABLE("Comments are made by the edit factory.")
};

#pragma once

#include "models/files/PhotosHttpModel.h"

#include <QQmlEngine>

// ModelTypes: the kinds of photo grid (ModelTypes.OnlyPhoto, ModelTypes.PhotoWithComment)
// and the roles of its cells.
struct PhotosModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(PhotosHttpModel)
    QML_NAMED_ELEMENT(ModelTypes)
    QML_UNCREATABLE("Error: only enums")
};

#pragma once

#include "models/loadboards/LoadBoardModel.h"
#include "models/loadboards/PostTruckDATModel.h"
#include "models/suggestions/ZipSuggestionListModel.h"

#include <QQmlEngine>

// What the load boards controller hands its page: the shown load and the
// ZIP suggestions of the origin and destination fields.
struct LoadBoardModelForeign
{
    Q_GADGET
    QML_FOREIGN(LoadBoardModel)
    QML_NAMED_ELEMENT(LoadBoardModel)
    QML_UNCREATABLE("The load boards controller owns its load.")
};

struct ZipSuggestionListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ZipSuggestionListModel)
    QML_ANONYMOUS
};

// The edit model of a truck's DAT posting; the posting window makes its own.
struct PostTruckDATModelForeign
{
    Q_GADGET
    QML_FOREIGN(PostTruckDATModel)
    QML_NAMED_ELEMENT(PostTruckDATModel)
};

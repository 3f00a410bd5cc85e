#pragma once

#include "models/loadboards/LoadBoardModel.h"

#include <QQmlEngine>

// How far the booking of a load-board load has come (BookStatus.InProgress, ...).
struct LoadBoardModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(LoadBoardModel)
    QML_NAMED_ELEMENT(BookStatus)
    QML_UNCREATABLE("Error: only enums")
};

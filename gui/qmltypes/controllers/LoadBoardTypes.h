#pragma once

#include "models/loadboards/LoadBoards.h"

#include <QQmlEngine>

// The load boards window's controller, made by the page and gone with it.
struct LoadBoardsForeign
{
    Q_GADGET
    QML_FOREIGN(LoadBoards)
    QML_NAMED_ELEMENT(LoadBoards)
};

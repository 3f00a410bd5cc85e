/*
 * Exposes DragAndDropController to QML under its C++ name through a foreign-type declaration.
 */
#pragma once

#include "models/files/DragAndDropController.h"

#include <QQmlEngine>

struct DragAndDropControllerForeign
{
    Q_GADGET
    QML_FOREIGN(DragAndDropController)
    QML_NAMED_ELEMENT(DragAndDropController)
};

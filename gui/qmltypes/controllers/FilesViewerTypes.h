#pragma once

#include "models/files/FilesViewerController.h"

#include <QQmlEngine>

// Each file viewer makes one of its own.
struct FilesViewerControllerForeign
{
    Q_GADGET
    QML_FOREIGN(FilesViewerController)
    QML_NAMED_ELEMENT(FilesViewerController)
};

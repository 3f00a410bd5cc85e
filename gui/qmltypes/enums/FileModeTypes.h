#pragma once

#include "quickitems/fileopendialog/FileMode.h"

#include <QQmlEngine>

// FileMode.AnyFile, .ExistingFile, .Directory, .ExistingFiles: the choices
// of FileOpenDialog.fileMode.
struct FileModeForeign
{
    Q_GADGET
    QML_FOREIGN(FileMode)
    QML_NAMED_ELEMENT(FileMode)
    QML_UNCREATABLE("Error: only enums")
};

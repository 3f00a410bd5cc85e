#pragma once

#include "quickitems/fileopendialog/FileMode.h"

#include <QQmlEngine>

// FileMode.AnyFile, .ExistingFile, .Directory, .ExistingFiles: the choices
// of FileOpenDialog.fileMode.
namespace FileModeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(FileMode)
QML_NAMED_ELEMENT(FileMode)
QML_UNCREATABLE("Error: only enums")
} // namespace FileModeForeign

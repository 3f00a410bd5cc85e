#pragma once

#include "quickitems/filesavedialog/FileSaveDialog.h"

#include <QQmlEngine>

// FileSaveDialog: the system's save-file and choose-folder dialog.
struct FileSaveDialogForeign
{
    Q_GADGET
    QML_FOREIGN(FileSaveDialog)
    QML_NAMED_ELEMENT(FileSaveDialog)
};

#pragma once

#include "quickitems/fileopendialog/FileOpenDialog.h"
#include "quickitems/filesavedialog/FileSaveDialog.h"

#include <QQmlEngine>

// What both file dialogs share (folder, fileName, title, nameFilters, open()).
struct FileDialogItemForeign
{
    Q_GADGET
    QML_FOREIGN(FileDialogItem)
    QML_ANONYMOUS
};

// FileSaveDialog: the system's save-file and choose-folder dialog.
struct FileSaveDialogForeign
{
    Q_GADGET
    QML_FOREIGN(FileSaveDialog)
    QML_NAMED_ELEMENT(FileSaveDialog)
};

// FileOpenDialog: the system's open-file dialog.
struct FileOpenDialogForeign
{
    Q_GADGET
    QML_FOREIGN(FileOpenDialog)
    QML_NAMED_ELEMENT(FileOpenDialog)
};

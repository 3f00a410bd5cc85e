#pragma once

#include "tools/files/TemporaryFolder.h"

#include <QQmlEngine>

// TemporaryFolder: a private folder for transient files, made per page.
struct TemporaryFolderForeign
{
    Q_GADGET
    QML_FOREIGN(TemporaryFolder)
    QML_NAMED_ELEMENT(TemporaryFolder)
};

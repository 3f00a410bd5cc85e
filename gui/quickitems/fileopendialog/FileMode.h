#pragma once

#include <QObject>

// What an open-file dialog lets the user choose (the values of the system's
// file dialogs).
class FileMode
{
    Q_GADGET

public:
    enum Mode {
        AnyFile = 0,
        ExistingFile = 1,
        Directory = 2,
        ExistingFiles = 3,
    };
    Q_ENUM(Mode)
};

#pragma once

#include <QObject>

// The start-up hook that removes library files left over from an earlier
// version of the program. The installation here leaves none behind, so it
// does nothing.
class UpdateHelper : public QObject
{
    Q_OBJECT

public:
    UpdateHelper() = default;

    static void removeOutdatedQtFiles();
};

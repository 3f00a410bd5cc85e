#include "application/ApplicationMain.h"

#include <QtQml/qqmlextensionplugin.h>

// The QML documents of the user interface.
Q_IMPORT_QML_PLUGIN(qmlPlugin)

int main(int argc, char **argv)
{
    return ApplicationMain::run(argc, argv);
}

/*
 * Answers from the compiled-in resources and the catalogue whether a window can be opened; empty
 * paths and paths containing ".." are refused.
 */
#include "WindowCatalogue.h"

#include "catalogue/Catalogue.h"

#include <QFile>

bool WindowCatalogue::hasPage(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1String("..")))
        return false;
    return QFile::exists(QStringLiteral(":/qml/pages/") + path + QStringLiteral(".qml"));
}

bool WindowCatalogue::hasTable(const QString &name)
{
    return catalogue::find(name) != nullptr;
}

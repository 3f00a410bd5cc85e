#include "EditFactory.h"

#include "EditFactoryTable.h"
#include "ImportFactory.h"
#include "catalogue/lists/Catalogue.h"
#include "models/edit/EditModel.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// The file behind a view address: a resource ("qrc:///qml/pages/edit/X.qml")
// or, for views outside the program's resources, a local file.
bool resourceExists(const QString &viewSource)
{
    const QUrl url(viewSource);
    if (url.isLocalFile())
        return QFile::exists(url.toLocalFile());
    if (url.scheme() != QLatin1StringView("qrc") || url.path().contains(QLatin1StringView("..")))
        return false;
    return QFile::exists(u':' + url.path());
}

} // namespace

bool EditFactory::hasPage(const QString &name)
{
    if (isTestModel(name)) {
        // A model a test puts in place names its page only when made.
        const std::unique_ptr<EditModel> model(EditFactory::model(name));
        return model && resourceExists(model->viewSource());
    }
    const editfactory::Entry *entry = editfactory::find(name);
    if (!entry || !entry->maker || !entry->page)
        return false;
    return QFile::exists(QStringLiteral(":/qml/pages/edit/") + QLatin1StringView(entry->page)
        + QStringLiteral(".qml"));
}

bool EditFactory::hasWindowPage(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1StringView("..")))
        return false;
    return QFile::exists(QStringLiteral(":/qml/pages/") + path + QStringLiteral(".qml"));
}

bool EditFactory::hasTable(const QString &name)
{
    return catalogue::find(name) != nullptr;
}

bool EditFactory::hasImport(const QString &table)
{
    const QStringList names = ImportFactory::importNames(table);
    return std::any_of(names.cbegin(), names.cend(), &ImportFactory::hasModel);
}

#include "EditFactory.h"

#include "ImportFactory.h"
#include "catalogue/Catalogue.h"
#include "models/edit/EditModel.h"

#include <QFile>
#include <QHash>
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
    static QHash<QString, bool> known;
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    if (!hasModel(name))
        return false;
    const std::unique_ptr<EditModel> model(EditFactory::model(name));
    const bool answer = model && resourceExists(model->viewSource());
    // A model a test puts in place may come and go: its answer is not kept.
    if (!isTestModel(name))
        known.insert(name, answer);
    return answer;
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

#include "EditFactory.h"

#include "models/edit/EditModel.h"

#include <QFile>
#include <QHash>
#include <QUrl>

#include <memory>

namespace {

// The qrc file behind a view address ("qrc:///qml/pages/edit/X.qml").
bool resourceExists(const QString &viewSource)
{
    const QUrl url(viewSource);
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
    known.insert(name, answer);
    return answer;
}

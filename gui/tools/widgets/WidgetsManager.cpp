/*
 * Keeps a map of widget settings keyed by name and answers questions about it for the signed-in
 * user. Both fills, setConfiguration() and the reply to load(), clear the map, pass each record
 * through appendData() and then emit loaded. A failed reply leaves the map as it was.
 */
#include "WidgetsManager.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QHash>

WidgetsManager *WidgetsManager::getInstance()
{
    // Created on the first call and never deleted, so the pointer stays good until the process
    // ends.
    static WidgetsManager *manager = new WidgetsManager;
    return manager;
}

WidgetsManager::WidgetsManager()
    : QObject(nullptr)
{ }

void WidgetsManager::appendData(const QVariantMap &map)
{
    WidgetSettings widget;
    widget.active = map.value(QStringLiteral("active")).toBool();
    const QString types = map.value(QStringLiteral("userTypes")).toString();
    if (!types.isEmpty()) {
        // "1,x,4" gives the types 1 and 4.
        for (const QString &part : types.split(QLatin1Char(','))) {
            bool ok = false;
            const int type = part.toInt(&ok, 10);
            if (ok)
                widget.userTypes.append(type);
        }
    }
    settings.insert(map.value(QStringLiteral("name")).toString(), widget);
}

void WidgetsManager::setConfiguration(const QVariantList &configuration)
{
    settings.clear();
    for (const QVariant &element : configuration)
        appendData(element.toMap());
    // Published before loaded is emitted, so that listeners already find the new value.
    ConfigurationManager::getInstance()->setTemporaryValue(
        ConfigurationManager::ActiveWidgets, getActiveForUser(), 0);
    Q_EMIT loaded();
}

void WidgetsManager::load()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // A direct connection runs the handler inside the emit, while the result passed by reference
    // is still there to read.
    connect(request, &HttpRequest::finished, this, &WidgetsManager::handleLoadResult, Qt::DirectConnection);
    request->get(QStringLiteral("widgets"));
}

void WidgetsManager::handleLoadResult(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(tr("Could not load Widgets configuration!"));
        return;
    }
    settings.clear();
    if (result.parser) {
        // An empty row ends the walk. A successful reply without a parser leaves the set empty.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            appendData(row);
    }
    Q_EMIT loaded();
}

QStringList WidgetsManager::getActiveForUser() const
{
    const int userType = RightsChecker::getInstance()->getUserType();
    QStringList active;
    // An active widget without user types is listed for nobody.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        if (it->active && it->userTypes.contains(userType))
            active.append(it.key());
    }
    return active;
}

QVariantList WidgetsManager::userRoles(const QString &name) const
{
    QVariantList roles;
    // value() gives default settings for an unknown name and does not add the name to the map.
    for (int type : settings.value(name).userTypes)
        roles.append(type);
    return roles;
}

QString WidgetsManager::rolesToString(const QVariantList &roles) const
{
    QStringList texts;
    texts.reserve(roles.size());
    for (const QVariant &role : roles)
        texts.append(role.toString());
    return texts.join(QLatin1Char(','));
}

int WidgetsManager::priority(const QString &name) const
{
    static const QHash<QString, int> order = {
        { QStringLiteral("QuickAccess"), 0 },
        { QStringLiteral("DriversAndEquipment"), 1 },
        { QStringLiteral("Orders"), 2 },
        { QStringLiteral("Dispatch"), 3 },
        { QStringLiteral("DailyGross"), 4 },
        { QStringLiteral("TopTenRoutes"), 5 },
        { QStringLiteral("TopTenCustomers"), 6 },
    };
    return order.value(name, 0);
}

#include "moc_WidgetsManager.cpp"

#include "WebMapModelFactory.h"

#include "GoogleWebMapModel.h"
#include "TrimbleWebMapModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QQmlEngine>

WebMapModelFactory::WebMapModelFactory(QObject *parent)
    : QObject(parent)
{ }

WebMapModel *WebMapModelFactory::model(QObject *parent) const
{
    WebMapModel *made = create(parent);
    // The view owns its model, not the script engine that asked for it.
    if (made)
        QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}

WebMapModel *WebMapModelFactory::create(QObject *parent)
{
    const ConfigurationManager *config = ConfigurationManager::getInstance();
    const QString provider = config->getStringValue(ConfigurationManager::MapProvider, 0);
    const QString key = config->getStringValue(ConfigurationManager::MapKey, 0);
    const auto flag = [config](ConfigurationManager::ConfigurationName name) {
        return config->getValue(name, 0).toBool();
    };
    if (provider == QLatin1String("trimble")) {
        auto *model = new TrimbleWebMapModel(parent);
        model->mapKey = key;
        model->avoidTolls = flag(ConfigurationManager::MapAvoidTolls);
        model->highwayOnly = flag(ConfigurationManager::MapHighwayOnly);
        model->avoidHighways = flag(ConfigurationManager::MapAvoidHighways);
        model->closeBorders = flag(ConfigurationManager::MapCloseBorders);
        model->routingType = config->getValue(ConfigurationManager::MapRoutingType, 0).toUInt();
        model->showTollInfo = true;
        return model;
    }
    if (provider == QLatin1String("google")) {
        auto *model = new GoogleWebMapModel(parent);
        model->mapKey = key;
        model->avoidTolls = flag(ConfigurationManager::MapAvoidTolls);
        model->avoidHighways = flag(ConfigurationManager::MapAvoidHighways);
        model->highwayOnly = flag(ConfigurationManager::MapHighwayOnly);
        return model;
    }
    return nullptr;
}

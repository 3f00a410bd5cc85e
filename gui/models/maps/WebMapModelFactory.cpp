#include "WebMapModelFactory.h"

#include "GoogleWebMapModel.h"
#include "MapScript.h"
#include "TrimbleWebMapModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QQmlEngine>

#include <type_traits>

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

namespace {
// An open map routes by the company's settings as the service changes them,
// and with the key the service hands out: a map opened before the key came
// (the map settings are read after sign-in, while windows already open)
// routes with it as soon as it is there.
template<class Model> void followRouteSettings(Model *model, ConfigurationManager *config)
{
    QObject::connect(config, &ConfigurationManager::configChanged, model,
        [model](ConfigurationManager::ConfigurationName name, const QVariant &value, uint companyId) {
            if (companyId != 0)
                return;
            switch (name) {
            case ConfigurationManager::MapKey:
                model->mapKey = value.toString();
                // The Trimble page routes by itself with the key it was given.
                if constexpr (std::is_same_v<Model, TrimbleWebMapModel>)
                    Q_EMIT model->runJavaScript(
                        QStringLiteral("if (typeof TrimbleServices !== \"undefined\") TrimbleServices.setKey(%1);")
                            .arg(MapScript::text(model->mapKey)));
                break;
            case ConfigurationManager::MapAvoidTolls:
                model->avoidTolls = value.toBool();
                break;
            case ConfigurationManager::MapAvoidHighways:
                model->avoidHighways = value.toBool();
                break;
            case ConfigurationManager::MapHighwayOnly:
                model->highwayOnly = value.toBool();
                break;
            case ConfigurationManager::MapCloseBorders:
                if constexpr (std::is_same_v<Model, TrimbleWebMapModel>)
                    model->closeBorders = value.toBool();
                break;
            case ConfigurationManager::MapRoutingType:
                if constexpr (std::is_same_v<Model, TrimbleWebMapModel>)
                    model->routingType = value.toUInt();
                break;
            default:
                break;
            }
        });
}
} // namespace

WebMapModel *WebMapModelFactory::create(QObject *parent)
{
    ConfigurationManager *config = ConfigurationManager::getInstance();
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
        followRouteSettings(model, config);
        return model;
    }
    if (provider == QLatin1String("google")) {
        auto *model = new GoogleWebMapModel(parent);
        model->mapKey = key;
        model->avoidTolls = flag(ConfigurationManager::MapAvoidTolls);
        model->avoidHighways = flag(ConfigurationManager::MapAvoidHighways);
        model->highwayOnly = flag(ConfigurationManager::MapHighwayOnly);
        followRouteSettings(model, config);
        return model;
    }
    return nullptr;
}

#include "moc_WebMapModelFactory.cpp"

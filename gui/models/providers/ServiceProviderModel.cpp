#include "ServiceProviderModel.h"

#include "tools/converters/EnumFromKey.h"

ServiceProviderModel::ServiceProviderModel(QObject *parent)
    : QObject(parent)
{ }

int ServiceProviderModel::routingTypeFromKey(const QString &key)
{
    return enumFromKey<RoutingType>(key);
}

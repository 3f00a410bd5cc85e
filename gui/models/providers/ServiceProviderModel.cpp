#include "ServiceProviderModel.h"

#include <QMetaEnum>

ServiceProviderModel::ServiceProviderModel(QObject *parent)
    : QObject(parent)
{ }

int ServiceProviderModel::routingTypeFromKey(const QString &key)
{
    if (key.isEmpty())
        return -1;
    bool ok = false;
    const int value = QMetaEnum::fromType<RoutingType>().keyToValue(key.toUtf8().constData(), &ok);
    return ok ? value : -1;
}

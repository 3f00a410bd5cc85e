#include "LoadBoardProviderModel.h"

#include "tools/converters/EnumFromKey.h"

LoadBoardProviderModel::LoadBoardProviderModel(QObject *parent)
    : QObject(parent)
{ }

int LoadBoardProviderModel::providerFromKey(const QString &key)
{
    return int(enumFromKey<Provider>(key));
}

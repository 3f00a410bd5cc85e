#include "EldLogModel.h"

EldLogModel::EldLogModel(QObject *parent)
    : QObject(parent)
{ }

void EldLogModel::initEldLog(uint truckId)
{
    if (truckId == m_truckId)
        return;
    m_truckId = truckId;
    Q_EMIT truckIdChanged();
}

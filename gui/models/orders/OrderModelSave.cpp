#include "OrderModel.h"

void OrderModel::saveModel()
{
    Q_EMIT saved(false);
}

bool OrderModel::canSaveExisting() const
{
    return EditModel::canSaveExisting();
}

void OrderModel::makeQuote()
{ }
void OrderModel::checkStartPointAfterStopSave(const QString &, const QDateTime &, const QDateTime &)
{ }

void OrderModel::saveOrder(bool save)
{
    if (!save) {
        Q_EMIT saved(false);
        return;
    }
    saveModel();
}

void OrderModel::updateStartPointAndSave(const QString &startPointLocationId, const QDateTime &startPointDate)
{
    m_startPointLocationId = startPointLocationId;
    m_startPointDate = startPointDate;
    Q_EMIT startPointChanged();
    saveOrder(true);
}

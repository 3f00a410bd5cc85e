#include "MacropointOrderModel.h"

#include "models/lists/MultiComboBoxModel.h"

void MacropointOrderModel::resetModel()
{
    m_processing = false;
    m_startTracking = QDateTime();
    m_trackingDuration = 0;
    m_trackingInterval = 0;
    m_driverName = QString();
    m_coDriverName = QString();
    m_driverPhoneNumber = QString();
    m_coDriverPhoneNumber = QString();
    m_truckUnitNumber = QString();
    m_trailerUnitNumber = QString();
    m_customersModel->uncheckAll();
    m_startTrackingEnabled = true;
    Q_EMIT constraintsChanged();
}

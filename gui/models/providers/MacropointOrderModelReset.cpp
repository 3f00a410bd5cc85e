/*
 * Empties a tracking request for reuse, while createOrder and macropointAvailable keep their
 * values; the invalid start passes the quarter-hour alignment untouched.
 */
#include "MacropointOrderModel.h"

#include "models/lists/SearchMultiComboBoxModel.h"

void MacropointOrderModel::resetModel()
{
    m_processing = false;
    m_startTrackingEnabled = true;
    m_customersModel->clear();
    m_startTracking = QDateTime();
    m_driverName = QString();
    m_coDriverName = QString();
    m_driverPhoneNumber = QString();
    m_coDriverPhoneNumber = QString();
    m_truckUnitNumber = QString();
    m_trailerUnitNumber = QString();
    m_trackingDuration = 0;
    m_trackingInterval = 0;
    // The start's editable flag is a plain member, so only this signal announces it.
    Q_EMIT constraintsChanged();
}

// What the driver page reads of the model beyond the record's own values.

#include "DriverModel.h"

bool DriverModel::hasPhoto() const
{
    return !m_driverPhoto.isEmpty();
}

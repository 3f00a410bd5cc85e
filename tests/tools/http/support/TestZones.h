#pragma once

#include "tools/configuration/ConfigurationManager.h"

#include <QByteArray>
#include <QString>

#include <ctime>

// The zones of the date-time tests, whatever the machine says: the computer
// in Central Europe, pinned when the test program loads (before anything
// reads it), and the company in Chicago.
namespace TestZones {

inline const bool computerZonePinned = [] {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

inline void setCompanyZone(const QString &zone = QStringLiteral("America/Chicago"))
{
    ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::TimeZone, zone);
}

} // namespace TestZones

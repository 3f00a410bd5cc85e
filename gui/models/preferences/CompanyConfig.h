#pragma once

#include "tools/configuration/ConfigurationManager.h"

#include <QMap>
#include <QString>

// One group of an invoicing company's settings (accounting, shop or bill of
// lading) in the text form the configuration stores: "1"/"0" for a flag, the
// decimal text (empty for none) for an account id, a text as typed.
using CompanyConfig = QMap<ConfigurationManager::ConfigurationName, QString>;

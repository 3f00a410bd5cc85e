#pragma once

#include "CatalogueEntry.h"

#include <QString>
#include <QStringList>

namespace catalogue {

// The entry of a list-table id, compared exactly; null for any other id.
const Entry *find(const QString &id);
// Every id, area by area.
QStringList ids();

} // namespace catalogue

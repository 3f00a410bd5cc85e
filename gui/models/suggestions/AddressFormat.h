#pragma once

#include "models/suggestions/ZipSuggestionListModel.h"

#include <QString>

// A postal address as one line: name, street line, city, "state zip" and
// country, the empty ones left out, joined by ", ".
QString formatFullAddress(const QString &address, const QString &city, const QString &state,
    const QString &zip, const QString &country, const QString &name);

// "<city>, <state>" of a ZIP suggestion.
QString formatZipCityState(const ZipSuggestionListModel::Suggestion &suggestion);

#pragma once

#include "models/suggestions/LocationSuggestionListModel.h"
#include "tools/db/ForeignKey.h"

#include <QObject>
#include <QString>

#include <functional>

// The saved location records of the company. For now it only creates a
// location from a picked suggestion.
class LocationModel
{
public:
    using CreationCallback = std::function<void(DB::ForeignKey id, QString errorText)>;

    // Posts a new location made from the suggestion and calls back with its
    // id, or with an empty id and the reason. Refused at once with "Address
    // required" when the company requires an address and the suggestion has
    // no address part. The callback runs queued on `context`, never once the
    // context is gone.
    static void createBySuggestion(
        const LocationSuggestionListModel::Location &location, QObject *context, CreationCallback callback);

    // The street text of an address as it was given: empty when the
    // address only composes its text from the other parts.
    static QString streetText(const QGeoAddress &address);

    // The short name of a location's time-zone number ("ET" for 5); empty
    // for a number that names no zone.
    static QString getTimeZoneName(uint timeZone);
};

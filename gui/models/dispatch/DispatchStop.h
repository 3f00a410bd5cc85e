#pragma once

#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QGeoLocation>
#include <QPointer>
#include <QString>

class QAbstractListModel;

// One stop row of the dispatch window, as prepare-dispatch gives it and the
// dispatcher edits it.
struct DispatchStop
{
    QString name;
    QString additionalDetails;
    QString lateReason;
    QGeoLocation location;
    QDateTime plannedDateFrom;
    QDateTime plannedDateTo;
    QDateTime actualDateFrom;
    QDateTime actualDateTo;
    QDateTime locationPointDate;
    int type = 0;                                 // OrderStopModel::Type
    int pointType = 0;                            // OrderDispatchListModel::DispatchPointType
    QPointer<QAbstractListModel> ltlPayUnitModel; // the split drop's LTL pay units, last row only
    DB::ForeignKey stopId;
    DB::ForeignKey locationPoint;
    DB::ForeignKey locationId;
    DB::ForeignKey ltlOrderId;
    DB::ForeignKey newTrailer;
    DB::ForeignKey tenderStopId;
    DB::ForeignKey dropTrailerId;
    DB::ForeignKey pickupTrailerId;
    double grossPay = 0;
    double maxGrossPay = 0;
    double milesToNextStop = 0;
    bool dropAndHookTrailer = false;
    bool dispatched = false;
    bool inProgress = false;
    bool checked = false;
    bool autoChecked = false;
    bool checkable = true;
    bool dropAndHookTrailerEnabled = false;
    bool dateToMandatory = false;
    bool sendLocationUpdate = true;
    bool enableLocationUpdate = true;
    bool ediUpdated = false;
    bool locked = false;
};

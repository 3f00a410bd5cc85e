#pragma once

#include "models/reports/TollsReportsListModel.h"

#include <QQmlEngine>

// TollsReport: what the tolls report's list holds (TollsReport.Trucks,
// TollsReport.Drivers, TollsReport.Coordinators).
struct TollsReportsListModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(TollsReportsListModel)
    QML_NAMED_ELEMENT(TollsReport)
    QML_UNCREATABLE("Error: only enums")
};

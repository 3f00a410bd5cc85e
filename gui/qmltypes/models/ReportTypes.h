/*
 * Registers the report models for QML. The two bases are named but uncreatable, so a page can type
 * a property by the base and assign a concrete report to it. The concrete reports can be declared
 * directly, except the trucks report table, which is handed to the page ready made. The structs
 * themselves are empty and serve only the registration.
 */
#pragma once

#include "models/reports/ChargesReportsListModel.h"
#include "models/reports/DispatchReportsTableModel.h"
#include "models/reports/DriversReportsListModel.h"
#include "models/reports/DropTrailerReportModel.h"
#include "models/reports/IFTATrucksListModel.h"
#include "models/reports/MileageReportsListModel.h"
#include "models/reports/ReleasedTrailersReportModel.h"
#include "models/reports/ReportsModel.h"
#include "models/reports/SmartReportModel.h"
#include "models/reports/TollsReportsListModel.h"
#include "models/reports/TrailerReleaseReport.h"
#include "models/reports/TrucksReportTableModel.h"
#include "models/reports/TrucksReportsListModel.h"
#include "models/reports/UnreleasedTrailersReportModel.h"

#include <QQmlEngine>

// The report models that the report pages create.
struct ReportsModelForeign
{
    // Registering the base matters beyond its name: QML needs it to resolve properties, signals
    // and invokable methods that the concrete reports inherit.
    Q_GADGET
    QML_FOREIGN(ReportsModel)
    QML_NAMED_ELEMENT(ReportsModel)
    QML_UNCREATABLE("The base of the report models.")
};

struct TrailerReleaseReportForeign
{
    // An intermediate base gets the same treatment, so shared trailer report code in QML can name
    // this type without choosing one of the reports.
    Q_GADGET
    QML_FOREIGN(TrailerReleaseReport)
    QML_NAMED_ELEMENT(TrailerReleaseReport)
    QML_UNCREATABLE("The base of the trailers reports.")
};

struct DropTrailerReportModelForeign
{
    // From here on the reports are creatable, and each class therefore needs to stay
    // default-constructible and non-abstract; a new pure virtual in a base that a report leaves
    // unimplemented would break this registration.
    Q_GADGET
    QML_FOREIGN(DropTrailerReportModel)
    QML_NAMED_ELEMENT(DropTrailerReportModel)
};

struct ReleasedTrailersReportModelForeign
{
    Q_GADGET
    QML_FOREIGN(ReleasedTrailersReportModel)
    QML_NAMED_ELEMENT(ReleasedTrailersReportModel)
};

struct UnreleasedTrailersReportModelForeign
{
    Q_GADGET
    QML_FOREIGN(UnreleasedTrailersReportModel)
    QML_NAMED_ELEMENT(UnreleasedTrailersReportModel)
};

struct SmartReportModelForeign
{
    Q_GADGET
    QML_FOREIGN(SmartReportModel)
    QML_NAMED_ELEMENT(SmartReportModel)
};

struct MileageReportsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(MileageReportsListModel)
    QML_NAMED_ELEMENT(MileageReportsListModel)
};

struct TollsReportsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TollsReportsListModel)
    QML_NAMED_ELEMENT(TollsReportsListModel)
};

struct IFTATrucksListModelForeign
{
    Q_GADGET
    QML_FOREIGN(IFTATrucksListModel)
    QML_NAMED_ELEMENT(IFTATrucksListModel)
};

struct DispatchReportsTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(DispatchReportsTableModel)
    QML_NAMED_ELEMENT(DispatchReportsTableModel)
};

struct ChargesReportsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChargesReportsListModel)
    QML_NAMED_ELEMENT(ChargesReportsListModel)
};

struct DriversReportsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriversReportsListModel)
    QML_NAMED_ELEMENT(DriversReportsListModel)
};

struct TrucksReportsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrucksReportsListModel)
    QML_NAMED_ELEMENT(TrucksReportsListModel)
};

struct TrucksReportTableModelForeign
{
    // Uncreatable, unlike TrucksReportsListModel just above. The two names differ by little, and
    // only the list model can be declared in a page.
    Q_GADGET
    QML_FOREIGN(TrucksReportTableModel)
    QML_NAMED_ELEMENT(TrucksReportTableModel)
    QML_UNCREATABLE("The tables of the trucks report.")
};

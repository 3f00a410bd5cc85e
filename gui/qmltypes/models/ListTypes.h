/*
 * Registers lists in two ways. The invoicing company, suggestion and late reason lists have names,
 * so a page can refer to them by type; the others are anonymous and reach a page as the value of
 * another model's property. QML can still read the properties of such a list, call its methods and
 * use it as a view's model, but it cannot declare it, cast to it or type a property with it.
 */
#pragma once

#include "models/lists/CommodityListModel.h"
#include "models/lists/CustomPeriodListModel.h"
#include "models/lists/GenderComboBoxListModel.h"
#include "models/lists/InvoicingCompanyListModel.h"
#include "models/lists/TaxFormComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"
#include "models/planning/PlanningCalendarDaysModel.h"
#include "models/planning/PlanningCalendarItemsModel.h"
#include "models/suggestions/EquipmentTypeListModel.h"
#include "models/suggestions/LateReasonListModel.h"
#include "models/suggestions/SuggestionsListFilterModel.h"
#include "models/suggestions/SuggestionsListModel.h"
#include "models/suggestions/ViolationListModel.h"

#include <QQmlEngine>

struct InvoicingCompanyListModelForeign
{
    Q_GADGET
    QML_FOREIGN(InvoicingCompanyListModel)
    QML_NAMED_ELEMENT(InvoicingCompanyListModel)
};

struct SuggestionsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(SuggestionsListModel)
    QML_NAMED_ELEMENT(SuggestionsListModel)
};

struct SuggestionsListFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(SuggestionsListFilterModel)
    QML_NAMED_ELEMENT(SuggestionsListFilterModel)
};

struct LateReasonListModelForeign
{
    Q_GADGET
    QML_FOREIGN(LateReasonListModel)
    QML_NAMED_ELEMENT(LateReasonListModel)
};

// Lists that reach the pages only as property values of record, report and
// planning models.
struct TaxFormComboBoxListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TaxFormComboBoxListModel)
    QML_ANONYMOUS
};

struct GenderComboBoxListModelForeign
{
    Q_GADGET
    QML_FOREIGN(GenderComboBoxListModel)
    QML_ANONYMOUS
};

struct WeekDayComboBoxListModelForeign
{
    Q_GADGET
    QML_FOREIGN(WeekDayComboBoxListModel)
    QML_ANONYMOUS
};

struct CustomPeriodListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CustomPeriodListModel)
    QML_ANONYMOUS
};

struct CommodityListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CommodityListModel)
    QML_ANONYMOUS
};

// Comes from the same suggestions folder as LateReasonListModel but stays anonymous: a page that
// has to name it would need QML_NAMED_ELEMENT here instead.
struct EquipmentTypeListModelForeign
{
    Q_GADGET
    QML_FOREIGN(EquipmentTypeListModel)
    QML_ANONYMOUS
};

struct ViolationListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ViolationListModel)
    QML_ANONYMOUS
};

struct PlanningCalendarDaysModelForeign
{
    Q_GADGET
    QML_FOREIGN(PlanningCalendarDaysModel)
    QML_ANONYMOUS
};

// An anonymous type needs no QML_UNCREATABLE, as it has no name for QML to create it by; leaving
// the gadget out would instead take this type information from the tools.
struct PlanningCalendarItemsModelForeign
{
    Q_GADGET
    QML_FOREIGN(PlanningCalendarItemsModel)
    QML_ANONYMOUS
};

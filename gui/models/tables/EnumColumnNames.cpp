/*
 * Turns the enumeration key held in a table cell into the name to display, chosen by the column's
 * type. One hash maps each such type to a plain function from key text to name, and both public
 * functions read it: has() tells whether a type is listed, and name() calls the function found or
 * hands the key back unchanged. Most functions are instances of one template that converts the key
 * to an enumeration value and passes it to a model's naming function. The hand-written ones handle
 * keys that come in more than one form or as a list.
 */
#include "EnumColumnNames.h"

#include "models/accounting/AccountModel.h"
#include "models/carriers/CarrierInsuranceModel.h"
#include "models/carriers/CarrierModel.h"
#include "models/charges/DriverRecurringChargeModel.h"
#include "models/charges/TrailerRecurringChargeModel.h"
#include "models/charges/TruckRecurringChargeModel.h"
#include "models/claims/AccidentModel.h"
#include "models/claims/ClaimFileModel.h"
#include "models/claims/ClaimModel.h"
#include "models/customers/CustomerModel.h"
#include "models/drivers/DriverModel.h"
#include "models/fleet/TrailerInspectionModel.h"
#include "models/fleet/TruckInspectionModel.h"
#include "models/eld/EldProvidersModel.h"
#include "models/fuelcards/FuelCardModel.h"
#include "models/fuelcards/FuelCardTransactionsModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/inspections/VehicleInspectionModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/GenderComboBoxListModel.h"
#include "models/lists/RecurringComboBoxListModel.h"
#include "models/lists/TaxFormComboBoxListModel.h"
#include "models/lists/WeekDayComboBoxListModel.h"
#include "models/orders/OrderBidsModel.h"
#include "models/orders/OrderChargeModel.h"
#include "models/orders/OrderFileModel.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderStopModel.h"
#include "models/providers/EdiPartnershipModel.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "models/providers/FactoringProvidersModel.h"
#include "models/providers/LoadBoardProviderModel.h"
#include "models/providers/QbProvidersModel.h"
#include "models/providers/ServiceProviderModel.h"
#include "models/providers/SmtpProviderModel.h"
#include "models/providers/TollProvidersModel.h"
#include "models/safety/InspectionModel.h"
#include "models/safety/InspectionViolationModel.h"
#include "models/safety/TicketModel.h"
#include "models/settlements/SettlementModel.h"
#include "models/users/UserModel.h"
#include "models/vendors/VendorModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/quickbooks/AccountTypesQBHelper.h"
#include "tools/scheduling/ScheduledJobManager.h"

#include <QHash>
#include <QStringList>

namespace {
using NameFunction = QString (*)(const QString &key);

// Each pair of enumeration and naming function given as template arguments yields a separate plain
// function, whose address fits NameFunction, so the table needs no objects or captures. Name is
// called without an object, so it must be a static member or a free function, and it has to accept
// a value of E. An overloaded function cannot be passed by its bare address, since the compiler
// could not deduce which one is meant for the auto parameter.
template<typename E, auto Name> QString enumColumnNamesKeyName(const QString &key)
{
    // E has to be the enumeration that Name expects. It is written out in each table row because
    // the key is only text and says nothing about the enumeration it belongs to.
    return Name(enumFromKey<E>(key));
}

// A record's files column lists the kinds of its files ("POD,BOL"): each is
// named, in the order given.
QString fileTypeNames(const QString &keys)
{
    // Splitting an empty string gives a list with one empty string, not an empty list. Without
    // this check a record without files would have an empty key looked up and named.
    if (keys.isEmpty())
        return QString();
    QStringList names;
    // The pieces are looked up exactly as they were split. "POD,BOL" gives the keys "POD" and
    // "BOL", while a blank after the comma would become part of the second key. A kind that occurs
    // twice is named twice, so the result has as many names as the text has pieces.
    for (const QString &key : keys.split(QLatin1Char(',')))
        names.append(enumColumnNamesKeyName<OrderFileModel::Type, &OrderFileModel::getTypeName>(key));
    return names.join(QStringLiteral(", "));
}

// A pay method comes as its key ("Miles") or, from an import, as its number.
QString payMethodName(const QString &key)
{
    // The flag decides which form the text has, not the value: toInt() also returns 0 when it
    // fails, so testing the value alone would confuse the number "0" with a key such as "Miles".
    bool number = false;
    const int value = key.toInt(&number);
    // Only one side of the choice is evaluated. "2" becomes the pay method with the value 2
    // without any lookup by key, while "Miles" goes through enumFromKey(). Imported numbers are
    // tied to the numeric values of DriverModel::PayMethod, so renumbering that enumeration
    // changes what they mean. An empty text is no number and takes the key path.
    return DriverModel::getPayMethodName(
        number ? DriverModel::PayMethod(value) : enumFromKey<DriverModel::PayMethod>(key));
}

// A user type comes as its key ("Safety") or, as the type of a comment's
// author, as its number.
QString enumColumnNamesUserType(const QString &key)
{
    // As with pay methods, the result of the conversion and not the number tells the two forms
    // apart, so a type whose value is 0 is still recognised when it comes as "0".
    bool number = false;
    const int value = key.toInt(&number);
    // Both forms end in the same naming function, so a user type reads the same whether it came as
    // a key or as a number. The numeric form relies on the values of UserModel::Type staying as
    // they are.
    return UserModel::getAccountTypeName(number ? UserModel::Type(value) : enumFromKey<UserModel::Type>(key));
}

// An account's type may come with blanks in its key ("Accounts Receivable").
QString accountTypeName(const QString &key)
{
    // An enumerator's name cannot contain a blank, so the text goes through the accounting
    // helper's own conversion instead of enumFromKey(), which the template would use. The
    // resulting value is then named by AccountModel like any other account type.
    return AccountModel::getAccountTypeName(AccountTypesQBHelper::typeFromString(key));
}

// Column type -> the enumeration its keys belong to and the function that
// names its values. A class that comes into the program adds its rows here.
const QHash<int, NameFunction> &names()
{
    using ChargesType = ChargesTypeComboBoxListModel;
    using Gender = GenderComboBoxListModel;
    using Recurring = RecurringComboBoxListModel;
    using TaxForm = TaxFormComboBoxListModel;
    using WeekDay = WeekDayComboBoxListModel;
    using Order = OrderModel;
    using Stop = OrderStopModel;
    // Built on the first call and constant from then on; C++ guarantees that a local static is
    // initialised once, even when threads race to it. Functions are stored rather than finished
    // names, so every lookup asks the model's naming function again. Rows that point straight at a
    // model's function, like those for CustomerRating and InspectionViolationUnit, need one that
    // takes the key text itself. Should a type be listed twice, the later row wins. The recurring
    // types look alike but differ: the driver's uses the shared list model, the truck's and the
    // trailer's the enumerations of their own models.
    static const QHash<int, NameFunction> table {
        { SqlTableColumn::Gender, &enumColumnNamesKeyName<Gender::Gender, &Gender::getGenderName> },
        { SqlTableColumn::MaintenanceChargeType,
            &enumColumnNamesKeyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::DriverRecurringChargeType,
            &enumColumnNamesKeyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::TruckDeductionType,
            &enumColumnNamesKeyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::TrailerDeductionType,
            &enumColumnNamesKeyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::DriverRecurringChargeRecurring,
            &enumColumnNamesKeyName<Recurring::Recurring, &Recurring::getRecurringName> },
        { SqlTableColumn::DriverRecurringChargeDay,
            &enumColumnNamesKeyName<WeekDay::WeekDay, &WeekDay::getWeekDayName> },
        { SqlTableColumn::TruckDeductionDay,
            &enumColumnNamesKeyName<WeekDay::WeekDay, &WeekDay::getWeekDayName> },
        { SqlTableColumn::TrailerDeductionDay,
            &enumColumnNamesKeyName<WeekDay::WeekDay, &WeekDay::getWeekDayName> },
        { SqlTableColumn::TaxForm, &enumColumnNamesKeyName<TaxForm::TaxForm, &TaxForm::getTaxFormName> },
        { SqlTableColumn::UserType, &enumColumnNamesUserType },
        { SqlTableColumn::DriverType, &enumColumnNamesKeyName<DriverModel::Type, &DriverModel::getTypeName> },
        { SqlTableColumn::PayMethod, &payMethodName },
        { SqlTableColumn::CarrierSafetyRating,
            &enumColumnNamesKeyName<CarrierModel::SafetyRating, &CarrierModel::getSafetyRating> },
        { SqlTableColumn::CarrierInsuranceType,
            &enumColumnNamesKeyName<CarrierInsuranceModel::Type, &CarrierInsuranceModel::getTypeName> },
        { SqlTableColumn::CustomerRating, &CustomerModel::getCreditRatingName },
        { SqlTableColumn::EdiUpdateInterval,
            &enumColumnNamesKeyName<EdiPartnershipModel::UpdateInterval,
                &EdiPartnershipModel::getUpdateIntervalName> },
        { SqlTableColumn::CustomerPaymentTerms,
            &enumColumnNamesKeyName<CustomerModel::PaymentTerms, &CustomerModel::getPaymentTermsName> },
        { SqlTableColumn::VendorType, &enumColumnNamesKeyName<VendorModel::Type, &VendorModel::getTypeName> },
        { SqlTableColumn::ClaimFileType,
            &enumColumnNamesKeyName<ClaimFileModel::Type, &ClaimFileModel::getTypeName> },
        { SqlTableColumn::ClaimStatus,
            &enumColumnNamesKeyName<ClaimModel::Status, &ClaimModel::getStatusName> },
        { SqlTableColumn::ClaimType, &enumColumnNamesKeyName<ClaimModel::Type, &ClaimModel::getTypeName> },
        { SqlTableColumn::AccidentStatus,
            &enumColumnNamesKeyName<AccidentModel::Status, &AccidentModel::getStatusName> },
        { SqlTableColumn::SettlementsPayee,
            &enumColumnNamesKeyName<SettlementModel::SettlementsPayee,
                &SettlementModel::getSettlementsPayeeName> },
        { SqlTableColumn::ScheduledJobStatus,
            &enumColumnNamesKeyName<ScheduledJobManager::Status, &ScheduledJobManager::getStatusName> },
        { SqlTableColumn::OrderStatus, &enumColumnNamesKeyName<Order::Status, &Order::getStatusName> },
        { SqlTableColumn::OrderBillingMethod,
            &enumColumnNamesKeyName<Order::BillingMethod, &Order::getBillingMethodName> },
        { SqlTableColumn::OrderBillingType,
            &enumColumnNamesKeyName<Order::BillingType, &Order::getBillingTypeName> },
        { SqlTableColumn::OrderHistoryAction,
            &enumColumnNamesKeyName<Order::HistoryAction, &Order::getHistoryActionName> },
        { SqlTableColumn::OrderTarp, &enumColumnNamesKeyName<Order::Tarp, &Order::getTarpName> },
        { SqlTableColumn::OrderTemperatureRange,
            &enumColumnNamesKeyName<Order::TemperatureRangeType, &Order::getTemperatureRangeName> },
        { SqlTableColumn::OrderAccessorialType,
            &enumColumnNamesKeyName<OrderChargeModel::Type, &OrderChargeModel::getTypeName> },
        { SqlTableColumn::OrderFileType, &fileTypeNames },
        { SqlTableColumn::OrderBidStatus,
            &enumColumnNamesKeyName<OrderBidsModel::Status, &OrderBidsModel::getBidStatusName> },
        { SqlTableColumn::OrderStopType, &enumColumnNamesKeyName<Stop::Type, &Stop::getTypeName> },
        { SqlTableColumn::OrderStopStatus, &enumColumnNamesKeyName<Stop::Status, &Stop::getStatusName> },
        { SqlTableColumn::DriverRecurringChargeSubtype,
            &enumColumnNamesKeyName<DriverRecurringChargeModel::Subtype,
                &DriverRecurringChargeModel::getSubtypeName> },
        { SqlTableColumn::TruckDeductionRecurring,
            &enumColumnNamesKeyName<TruckRecurringChargeModel::Recurring,
                &TruckRecurringChargeModel::getRecurringName> },
        { SqlTableColumn::TrailerDeductionRecurring,
            &enumColumnNamesKeyName<TrailerRecurringChargeModel::Recurring,
                &TrailerRecurringChargeModel::getRecurringName> },
        { SqlTableColumn::AccountType, &accountTypeName },
        { SqlTableColumn::AccountClass,
            &enumColumnNamesKeyName<QBTypes::AccountClass, &AccountModel::getAccountClassName> },
        { SqlTableColumn::EldProvider,
            &enumColumnNamesKeyName<EldProvidersModel::Provider, &EldProvidersModel::getProviderName> },
        { SqlTableColumn::TollProvider,
            &enumColumnNamesKeyName<TollProvidersModel::Provider, &TollProvidersModel::getProviderName> },
        { SqlTableColumn::InspectionStatus,
            &enumColumnNamesKeyName<InspectionModel::Status, &InspectionModel::getStatusName> },
        { SqlTableColumn::InspectionLevel,
            &enumColumnNamesKeyName<InspectionModel::InspectionLevel,
                &InspectionModel::getInspectionLevelName> },
        { SqlTableColumn::InspectionCourtResult,
            &enumColumnNamesKeyName<InspectionModel::CourtResult, &InspectionModel::getCourtResultName> },
        { SqlTableColumn::InspectionViolationUnit, &InspectionViolationModel::getUnitName },
        { SqlTableColumn::TicketStatus,
            &enumColumnNamesKeyName<TicketModel::Status, &TicketModel::getStatusName> },
        { SqlTableColumn::TicketCourtResultType,
            &enumColumnNamesKeyName<TicketModel::CourtResult, &TicketModel::getCourtResultsName> },
        { SqlTableColumn::TruckInspectionType,
            &enumColumnNamesKeyName<TruckInspectionModel::Type, &TruckInspectionModel::getTypeName> },
        { SqlTableColumn::TrailerInspectionType,
            &enumColumnNamesKeyName<TrailerInspectionModel::Type, &TrailerInspectionModel::getTypeName> },
        { SqlTableColumn::ServiceType,
            &enumColumnNamesKeyName<ServiceProviderModel::ServiceType,
                &ServiceProviderModel::getServiceName> },
        { SqlTableColumn::VehicleInspectionType,
            &enumColumnNamesKeyName<VehicleInspectionModel::Type, &VehicleInspectionModel::getTypeName> },
        { SqlTableColumn::FactoringProvider,
            &enumColumnNamesKeyName<FactoringProvidersModel::BillingProvider,
                &FactoringProvidersModel::getProviderName> },
        { SqlTableColumn::SmtpType,
            &enumColumnNamesKeyName<SmtpProviderModel::SMTPType, &SmtpProviderModel::getTypeName> },
        { SqlTableColumn::LoadBoardProvider,
            &enumColumnNamesKeyName<LoadBoardProviderModel::Provider,
                &LoadBoardProviderModel::getProviderName> },
        { SqlTableColumn::FuelCardTransactionType,
            &enumColumnNamesKeyName<FuelCardTransactionsModel::Type,
                &FuelCardTransactionsModel::getTypeName> },
        { SqlTableColumn::FuelCardsProvider,
            &enumColumnNamesKeyName<FuelCardsProvidersModel::Provider,
                &FuelCardsProvidersModel::getProviderName> },
        { SqlTableColumn::FuelCardsPageProvider,
            &enumColumnNamesKeyName<FuelCardModel::PageProvider, &FuelCardModel::getProviderName> },
        { SqlTableColumn::ExpressCodeType,
            &enumColumnNamesKeyName<ExpressCodeProviderModel::Type, &ExpressCodeProviderModel::getTypeName> },
        { SqlTableColumn::QbType,
            &enumColumnNamesKeyName<QbProvidersModel::Type, &QbProvidersModel::getTypeName> },
    };
    // The reference stays valid until the program's static objects are destroyed, so callers can
    // look up directly without copying the table.
    return table;
}
} // namespace

// Asks the same table that name() uses, so the two cannot disagree: where this returns false,
// name() returns the key as it came. A type added to the table is therefore known to both at once.
bool EnumColumnNames::has(SqlTableColumn::Type type)
{
    return names().contains(type);
}

// Works for any column type, so a caller need not ask has() first. For OrderFileType, "POD,BOL"
// goes to fileTypeNames(), which names both kinds and joins them with a comma and a blank; for a
// type outside the table, the same text comes back untouched.
QString EnumColumnNames::name(SqlTableColumn::Type type, const QString &key)
{
    // For a type that is not in the table, value() returns a default-constructed entry, which for
    // a function pointer is null. The test below depends on that, and calling without it would
    // crash for such types.
    const NameFunction function = names().value(type);
    return function ? function(key) : key;
}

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

template<typename E, auto Name> QString keyName(const QString &key)
{
    return Name(enumFromKey<E>(key));
}

// A record's files column lists the kinds of its files ("POD,BOL"): each is
// named, in the order given.
QString fileTypeNames(const QString &keys)
{
    if (keys.isEmpty())
        return QString();
    QStringList names;
    for (const QString &key : keys.split(QLatin1Char(',')))
        names.append(keyName<OrderFileModel::Type, &OrderFileModel::getTypeName>(key));
    return names.join(QStringLiteral(", "));
}

// An account's type may come with blanks in its key ("Accounts Receivable").
QString accountTypeName(const QString &key)
{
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
    static const QHash<int, NameFunction> table {
        { SqlTableColumn::Gender, &keyName<Gender::Gender, &Gender::getGenderName> },
        { SqlTableColumn::MaintenanceChargeType, &keyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::DriverRecurringChargeType, &keyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::TruckDeductionType, &keyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::TrailerDeductionType, &keyName<ChargesType::Type, &ChargesType::getTypeName> },
        { SqlTableColumn::DriverRecurringChargeRecurring,
            &keyName<Recurring::Recurring, &Recurring::getRecurringName> },
        { SqlTableColumn::DriverRecurringChargeDay, &keyName<WeekDay::WeekDay, &WeekDay::getWeekDayName> },
        { SqlTableColumn::TruckDeductionDay, &keyName<WeekDay::WeekDay, &WeekDay::getWeekDayName> },
        { SqlTableColumn::TrailerDeductionDay, &keyName<WeekDay::WeekDay, &WeekDay::getWeekDayName> },
        { SqlTableColumn::TaxForm, &keyName<TaxForm::TaxForm, &TaxForm::getTaxFormName> },
        { SqlTableColumn::UserType, &keyName<UserModel::Type, &UserModel::getAccountTypeName> },
        { SqlTableColumn::DriverType, &keyName<DriverModel::Type, &DriverModel::getTypeName> },
        { SqlTableColumn::PayMethod, &keyName<DriverModel::PayMethod, &DriverModel::getPayMethodName> },
        { SqlTableColumn::CarrierSafetyRating,
            &keyName<CarrierModel::SafetyRating, &CarrierModel::getSafetyRating> },
        { SqlTableColumn::CarrierInsuranceType,
            &keyName<CarrierInsuranceModel::Type, &CarrierInsuranceModel::getTypeName> },
        { SqlTableColumn::CustomerRating, &CustomerModel::getCreditRatingName },
        { SqlTableColumn::EdiUpdateInterval,
            &keyName<EdiPartnershipModel::UpdateInterval, &EdiPartnershipModel::getUpdateIntervalName> },
        { SqlTableColumn::CustomerPaymentTerms,
            &keyName<CustomerModel::PaymentTerms, &CustomerModel::getPaymentTermsName> },
        { SqlTableColumn::VendorType, &keyName<VendorModel::Type, &VendorModel::getTypeName> },
        { SqlTableColumn::ClaimFileType, &keyName<ClaimFileModel::Type, &ClaimFileModel::getTypeName> },
        { SqlTableColumn::ClaimStatus, &keyName<ClaimModel::Status, &ClaimModel::getStatusName> },
        { SqlTableColumn::ClaimType, &keyName<ClaimModel::Type, &ClaimModel::getTypeName> },
        { SqlTableColumn::AccidentStatus, &keyName<AccidentModel::Status, &AccidentModel::getStatusName> },
        { SqlTableColumn::SettlementsPayee,
            &keyName<SettlementModel::SettlementsPayee, &SettlementModel::getSettlementsPayeeName> },
        { SqlTableColumn::ScheduledJobStatus,
            &keyName<ScheduledJobManager::Status, &ScheduledJobManager::getStatusName> },
        { SqlTableColumn::OrderStatus, &keyName<Order::Status, &Order::getStatusName> },
        { SqlTableColumn::OrderBillingMethod, &keyName<Order::BillingMethod, &Order::getBillingMethodName> },
        { SqlTableColumn::OrderBillingType, &keyName<Order::BillingType, &Order::getBillingTypeName> },
        { SqlTableColumn::OrderHistoryAction, &keyName<Order::HistoryAction, &Order::getHistoryActionName> },
        { SqlTableColumn::OrderTarp, &keyName<Order::Tarp, &Order::getTarpName> },
        { SqlTableColumn::OrderTemperatureRange,
            &keyName<Order::TemperatureRangeType, &Order::getTemperatureRangeName> },
        { SqlTableColumn::OrderAccessorialType,
            &keyName<OrderChargeModel::Type, &OrderChargeModel::getTypeName> },
        { SqlTableColumn::OrderFileType, &fileTypeNames },
        { SqlTableColumn::OrderBidStatus, &keyName<OrderBidsModel::Status, &OrderBidsModel::getBidStatusName> },
        { SqlTableColumn::OrderStopType, &keyName<Stop::Type, &Stop::getTypeName> },
        { SqlTableColumn::OrderStopStatus, &keyName<Stop::Status, &Stop::getStatusName> },
        { SqlTableColumn::DriverRecurringChargeSubtype,
            &keyName<DriverRecurringChargeModel::Subtype, &DriverRecurringChargeModel::getSubtypeName> },
        { SqlTableColumn::TruckDeductionRecurring,
            &keyName<TruckRecurringChargeModel::Recurring, &TruckRecurringChargeModel::getRecurringName> },
        { SqlTableColumn::TrailerDeductionRecurring,
            &keyName<TrailerRecurringChargeModel::Recurring, &TrailerRecurringChargeModel::getRecurringName> },
        { SqlTableColumn::AccountType, &accountTypeName },
        { SqlTableColumn::AccountClass,
            &keyName<QBTypes::AccountClass, &AccountModel::getAccountClassName> },
        { SqlTableColumn::EldProvider,
            &keyName<EldProvidersModel::Provider, &EldProvidersModel::getProviderName> },
        { SqlTableColumn::TollProvider,
            &keyName<TollProvidersModel::Provider, &TollProvidersModel::getProviderName> },
        { SqlTableColumn::InspectionStatus,
            &keyName<InspectionModel::Status, &InspectionModel::getStatusName> },
        { SqlTableColumn::InspectionLevel,
            &keyName<InspectionModel::InspectionLevel, &InspectionModel::getInspectionLevelName> },
        { SqlTableColumn::InspectionCourtResult,
            &keyName<InspectionModel::CourtResult, &InspectionModel::getCourtResultName> },
        { SqlTableColumn::InspectionViolationUnit, &InspectionViolationModel::getUnitName },
        { SqlTableColumn::TicketStatus, &keyName<TicketModel::Status, &TicketModel::getStatusName> },
        { SqlTableColumn::TicketCourtResultType,
            &keyName<TicketModel::CourtResult, &TicketModel::getCourtResultsName> },
        { SqlTableColumn::TruckInspectionType,
            &keyName<TruckInspectionModel::Type, &TruckInspectionModel::getTypeName> },
        { SqlTableColumn::TrailerInspectionType,
            &keyName<TrailerInspectionModel::Type, &TrailerInspectionModel::getTypeName> },
        { SqlTableColumn::ServiceType,
            &keyName<ServiceProviderModel::ServiceType, &ServiceProviderModel::getServiceName> },
        { SqlTableColumn::VehicleInspectionType,
            &keyName<VehicleInspectionModel::Type, &VehicleInspectionModel::getTypeName> },
        { SqlTableColumn::FactoringProvider,
            &keyName<FactoringProvidersModel::BillingProvider, &FactoringProvidersModel::getProviderName> },
        { SqlTableColumn::SmtpType, &keyName<SmtpProviderModel::SMTPType, &SmtpProviderModel::getTypeName> },
        { SqlTableColumn::LoadBoardProvider,
            &keyName<LoadBoardProviderModel::Provider, &LoadBoardProviderModel::getProviderName> },
        { SqlTableColumn::FuelCardTransactionType,
            &keyName<FuelCardTransactionsModel::Type, &FuelCardTransactionsModel::getTypeName> },
        { SqlTableColumn::FuelCardsProvider,
            &keyName<FuelCardsProvidersModel::Provider, &FuelCardsProvidersModel::getProviderName> },
        { SqlTableColumn::FuelCardsPageProvider,
            &keyName<FuelCardModel::PageProvider, &FuelCardModel::getProviderName> },
        { SqlTableColumn::ExpressCodeType,
            &keyName<ExpressCodeProviderModel::Type, &ExpressCodeProviderModel::getTypeName> },
        { SqlTableColumn::QbType, &keyName<QbProvidersModel::Type, &QbProvidersModel::getTypeName> },
    };
    return table;
}
} // namespace

bool EnumColumnNames::has(SqlTableColumn::Type type)
{
    return names().contains(type);
}

QString EnumColumnNames::name(SqlTableColumn::Type type, const QString &key)
{
    const NameFunction function = names().value(type);
    return function ? function(key) : key;
}

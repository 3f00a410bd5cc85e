/*
 * Pairs configuration names with the kind of value each one carries, and converts values according
 * to that kind. A caller walks one of the tables and hands each entry's kind to a conversion:
 * fromConfig() for a company-wide value, fromText() for stored per-company text, toText() for
 * writing such text back. The tables are built on first use and returned by reference, and the
 * conversions keep no state.
 */
#include "PreferenceValues.h"

namespace PreferenceValues {

using PreferenceValuesName = ConfigurationManager::ConfigurationName;

// The static list is built on the first call, which C++ makes thread-safe, and lives until the
// program ends, so callers may hold on to the reference. An administrator setting belongs at the
// end of this table and also in isAdministratorSetting(); the compiler does not check that the two
// agree.
const QList<Entry> &wholeCompany()
{
    // The kind determines what survives conversion: ShopTaxRate is a Double and keeps its
    // fraction, while CompanyID is Unsigned and is read as a whole number.
    static const QList<Entry> entries {
        { ConfigurationManager::CompanyName, ValueKind::Text },
        { ConfigurationManager::CompanyID, ValueKind::Unsigned },
        { ConfigurationManager::OrderAutoPopulateInvoice, ValueKind::Bool },
        { ConfigurationManager::OrderTimeLocationContinuity, ValueKind::Bool },
        { ConfigurationManager::TrailerNotRequired, ValueKind::Bool },
        { ConfigurationManager::DriverNotRequired, ValueKind::Bool },
        { ConfigurationManager::OrderRateConfirmationRequired, ValueKind::Bool },
        { ConfigurationManager::OrderBolPodRequired, ValueKind::Bool },
        { ConfigurationManager::OrderSealNumberRequired, ValueKind::Bool },
        { ConfigurationManager::OrderPlanningTruckLocateHide, ValueKind::Bool },
        { ConfigurationManager::OrderPlanningWeekType, ValueKind::Text },
        { ConfigurationManager::OrderLocationAddressRequired, ValueKind::Bool },
        { ConfigurationManager::RCCompanyName, ValueKind::Text },
        { ConfigurationManager::RCCompanyAddress, ValueKind::Text },
        { ConfigurationManager::RCCity, ValueKind::Text },
        { ConfigurationManager::RCState, ValueKind::Text },
        { ConfigurationManager::RCZip, ValueKind::Text },
        { ConfigurationManager::RCPhoneNumber, ValueKind::Text },
        { ConfigurationManager::RCFaxNumber, ValueKind::Text },
        { ConfigurationManager::RCEmail, ValueKind::Text },
        { ConfigurationManager::RCInstructions, ValueKind::Text },
        { ConfigurationManager::RCAgreement, ValueKind::Text },
        { ConfigurationManager::TrailerDropLimitation, ValueKind::Bool },
        { ConfigurationManager::ShopMargin, ValueKind::Double },
        { ConfigurationManager::ShopTaxRate, ValueKind::Double },
        { ConfigurationManager::ShopMultipointInspectionRequired, ValueKind::Bool },
        { ConfigurationManager::OrderTargetCostPercent, ValueKind::Double },
        { ConfigurationManager::SettlementsHideYearToDateGross, ValueKind::Bool },
        { ConfigurationManager::SettlementsHideYearToDateNet, ValueKind::Bool },
        { ConfigurationManager::SettlementsHideCutoffDate, ValueKind::Bool },
        { ConfigurationManager::SettlementsExpressCodeComments, ValueKind::Bool },
        { ConfigurationManager::UseWireCodes, ValueKind::Bool },
        { ConfigurationManager::UseChargesCodes, ValueKind::Bool },
        { ConfigurationManager::MapProvider, ValueKind::Text },
        { ConfigurationManager::SmartRCProvider, ValueKind::Text },
        { ConfigurationManager::LoginEnabled, ValueKind::Bool },
        { ConfigurationManager::UppercaseFields, ValueKind::Bool },
        { ConfigurationManager::HideShop, ValueKind::Bool },
        { ConfigurationManager::EdiTendersEnabled, ValueKind::Bool },
        { ConfigurationManager::RateConfParserEnabled, ValueKind::Bool },
        { ConfigurationManager::SmartReportEnabled, ValueKind::Bool },
    };
    return entries;
}

// Names the same settings that close the wholeCompany() table, MapProvider through
// SmartReportEnabled.
bool isAdministratorSetting(PreferenceValuesName name)
{
    switch (name) {
    case ConfigurationManager::MapProvider:
    case ConfigurationManager::SmartRCProvider:
    case ConfigurationManager::LoginEnabled:
    case ConfigurationManager::UppercaseFields:
    case ConfigurationManager::HideShop:
    case ConfigurationManager::EdiTendersEnabled:
    case ConfigurationManager::RateConfParserEnabled:
    case ConfigurationManager::SmartReportEnabled:
        return true;
    // A name not listed above counts as the company's own setting, so a new administrator setting
    // without a case here would be treated as an ordinary one.
    default:
        return false;
    }
}

// Switches in this table are Flag and not Bool, because the two read text differently: fromText()
// turns "yes" into false for a Flag but into true for a Bool.
const QList<Entry> &accounting()
{
    static const QList<Entry> entries {
        { ConfigurationManager::InvoiceCompanyNotice, ValueKind::Text },
        { ConfigurationManager::InvoiceNoticeForFactoring, ValueKind::Flag },
        { ConfigurationManager::SettlementsIncludeDelivered, ValueKind::Flag },
        { ConfigurationManager::SettlementsIncludeHold, ValueKind::Flag },
        { ConfigurationManager::SettlementsHideGrossPay, ValueKind::Flag },
        { ConfigurationManager::SettlementsHideGrossPayAll, ValueKind::Flag },
        { ConfigurationManager::SettlementsHighlightUnbilledOrders, ValueKind::Flag },
        { ConfigurationManager::SettlementsCadvForDrivers, ValueKind::Flag },
        { ConfigurationManager::SettlementsNotIncludeFuelFees, ValueKind::Flag },
        { ConfigurationManager::SettlementsFuelWithoutDiscount, ValueKind::Flag },
        { ConfigurationManager::SettlementsShowArpm, ValueKind::Flag },
        { ConfigurationManager::SettlementsShowLoadedTrailer, ValueKind::Flag },
        { ConfigurationManager::SettlementsHideDistance, ValueKind::Flag },
        { ConfigurationManager::SettlementsHideLoadNumber, ValueKind::Flag },
        { ConfigurationManager::SettlementsShowEmptyTrailer, ValueKind::Flag },
        { ConfigurationManager::SettlementsShowOrderId, ValueKind::Flag },
        { ConfigurationManager::SettlementsLocWithoutAddr, ValueKind::Flag },
        { ConfigurationManager::SettlementsHideEmptyMove, ValueKind::Flag },
        { ConfigurationManager::SettlementsHideTractor, ValueKind::Flag },
        { ConfigurationManager::SettlementsHideRate, ValueKind::Flag },
        { ConfigurationManager::SettlementsShowDriverName, ValueKind::Flag },
        { ConfigurationManager::SettlementsShowFuelDiscount, ValueKind::Flag },
        { ConfigurationManager::DirectBillingProviderSubject, ValueKind::Text },
        { ConfigurationManager::DirectSendOnlyApprovedOrdersFiles, ValueKind::Flag },
        { ConfigurationManager::DirectMergeFiles, ValueKind::Flag },
        { ConfigurationManager::InvoiceUseDeviveryDate, ValueKind::Flag },
        { ConfigurationManager::InvoiceDirectNotice, ValueKind::Text },
        { ConfigurationManager::InvoiceNoticeForDirect, ValueKind::Flag },
    };
    return entries;
}

// The account entries are ids, for which 0 means that no account is chosen; toText() stores that
// as empty text.
const QList<Entry> &shop()
{
    static const QList<Entry> entries {
        { ConfigurationManager::ShopTaxCode, ValueKind::Text },
        { ConfigurationManager::ShopPartsIncomeAccount, ValueKind::Id },
        { ConfigurationManager::ShopPartsExpenseAccount, ValueKind::Id },
        { ConfigurationManager::ShopPartsAssetAccount, ValueKind::Id },
        { ConfigurationManager::ShopServicesIncomeAccount, ValueKind::Id },
    };
    return entries;
}

// All entries are Text, so their content passes through the conversions unchanged. A zip code such
// as "02134" keeps its leading zero, which a numeric kind would drop.
const QList<Entry> &billOfLading()
{
    static const QList<Entry> entries {
        { ConfigurationManager::BolMailingAddress, ValueKind::Text },
        { ConfigurationManager::BolMailingCity, ValueKind::Text },
        { ConfigurationManager::BolMailingState, ValueKind::Text },
        { ConfigurationManager::BolMailingZip, ValueKind::Text },
        { ConfigurationManager::BolPhoneNumber, ValueKind::Text },
        { ConfigurationManager::BolFaxNumber, ValueKind::Text },
        { ConfigurationManager::BolEmail, ValueKind::Text },
    };
    return entries;
}

// Each name here is also a Flag entry of accounting(), and a change there has to be carried over
// by hand. Not every flag is included, SettlementsShowArpm for one, so this list cannot be derived
// from the kind. It holds bare names; whoever converts their values has to supply the kind.
const QList<PreferenceValuesName> &accountingReadAtLoad()
{
    static const QList<PreferenceValuesName> names {
        ConfigurationManager::SettlementsHideGrossPay,
        ConfigurationManager::SettlementsHideGrossPayAll,
        ConfigurationManager::SettlementsHighlightUnbilledOrders,
        ConfigurationManager::SettlementsCadvForDrivers,
        ConfigurationManager::SettlementsShowLoadedTrailer,
        ConfigurationManager::SettlementsHideDistance,
        ConfigurationManager::SettlementsHideLoadNumber,
        ConfigurationManager::SettlementsShowEmptyTrailer,
        ConfigurationManager::SettlementsShowOrderId,
        ConfigurationManager::SettlementsLocWithoutAddr,
        ConfigurationManager::SettlementsHideEmptyMove,
        ConfigurationManager::SettlementsHideTractor,
        ConfigurationManager::SettlementsHideRate,
        ConfigurationManager::SettlementsShowDriverName,
        ConfigurationManager::SettlementsShowFuelDiscount,

    };
    return names;
}

// The type inside the returned QVariant follows the kind: bool for Flag and Bool, uint for Id and
// Unsigned, double for Double and QString for Text.
QVariant fromText(ValueKind kind, const QString &text)
{
    switch (kind) {
    case ValueKind::Flag: {
        // Tested before the number because toInt() rejects words. "TRUE", "1" and "-1" therefore
        // give true, while "0", "yes" and "1.5" give false, the last two because they are not
        // whole numbers.
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const int number = text.toInt(&ok);
        return ok && number != 0;
    }
    case ValueKind::Id: {
        bool ok = false;
        // The largest id is 4294967295; "4294967296" no longer fits, fails to parse and becomes 0,
        // the same as no record.
        const uint id = text.toUInt(&ok);
        return ok ? id : 0u;
    }
    case ValueKind::Bool:
        // Follows QVariant's rule for strings: empty text, "0" and "false" in any case are false,
        // and everything else is true.
        return QVariant(text).toBool();
    case ValueKind::Double:
        return text.toDouble();
    case ValueKind::Unsigned:
        return text.toUInt();
    // Text is listed by name instead of using a default case, which lets compilers that check enum
    // switches point out a kind added later but not handled here.
    case ValueKind::Text:
        break;
    }
    return text;
}

// Counterpart of fromText(): for switches and ids, the text written here reads back as the same
// value.
QString toText(ValueKind kind, const QVariant &value)
{
    switch (kind) {
    case ValueKind::Flag:
    case ValueKind::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case ValueKind::Id:
        // Id 42 is stored as "42", while 0 becomes empty text, which fromText() turns into 0
        // again.
        return value.toUInt() ? QString::number(value.toUInt()) : QString();
    default:
        // Text, Double and Unsigned need no special form and use QVariant's own text, so 7.25
        // becomes "7.25".
        return value.toString();
    }
}

// An invalid QVariant does not fail here: it becomes false, 0 or empty text, depending on the
// kind.
QVariant fromConfig(ValueKind kind, const QVariant &value)
{
    switch (kind) {
    case ValueKind::Bool:
        return value.toBool();
    case ValueKind::Double:
        return value.toDouble();
    case ValueKind::Unsigned:
    case ValueKind::Id:
        return value.toUInt();
    case ValueKind::Flag:
        // Goes through text so that a company-wide value follows the same rule as a stored
        // per-company one: a boolean true becomes "true" and the number 2 becomes "2", and both
        // are read as on.
        return fromText(kind, value.toString());
    case ValueKind::Text:
        break;
    }
    return value.toString();
}

} // namespace PreferenceValues

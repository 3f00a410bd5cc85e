/*
 * Builds the body shapes of two requests, a list of company settings and a list of highlighting
 * rules, and checks what the shape of a single field cannot express. One table maps a setting's
 * name to the type of its value; the names a body may use, the check of a value and the kind of
 * record a setting points to are all read from it, so they agree. The public builders describe the
 * fields and attach the helpers as row callbacks. Those helpers throw HttpError on a bad value and
 * rely on the required fields being there. Nothing but the constant table outlives a call.
 */
#include "preferences/PreferenceShapes.h"

#include "preferences/HighlightSetRoutes.h"

#include "http/HttpError.h"
#include "records/FieldDomainCheck.h"

#include <cctype>
#include <cmath>
#include <map>

namespace localserver {
namespace {

// What a setting's value is.
enum class SettingType {
    Flag,    // true or false; per company "0" or "1"
    Percent, // a rate or a percent: a number from 0 to 100 (its text too)
    Margin,  // a shop's margin in percent: 0 to 1000
    Name,    // a short text (a name, an address line, a code): 256 bytes
    Title,   // a name that may not be blank (the company's): 256 bytes
    Long,    // a printed text (instructions, an agreement, a notice): 64 KB
    Email,   // empty or e-mail addresses joined by commas
    Phone,   // empty or a phone number
    WeekType,
    MapProvider,
    RcProvider,
    GroupId, // a template group: 0 or a group's id, as a number or its digits
    Id,      // an account of the company: 0 or its id, as a number or its digits
    Company, // the company the account invoices as: 0 or its id, as a number or its digits
};

// The table is built on the first call and then shared by reference, so callers must not expect a
// copy. A name added here becomes acceptable in a settings body at once, with its value checked by
// the type given. Names must be unique: of two entries with the same name the map silently keeps
// the first.
const std::map<std::string, SettingType> &preferenceShapesTypes()
{
    using S = SettingType;
    static const std::map<std::string, SettingType> types = {
        { "CompanyName", S::Title },
        { "CompanyID", S::Company },
        { "OrderAutoPopulateInvoice", S::Flag },
        { "OrderTimeLocationContinuity", S::Flag },
        { "TrailerNotRequired", S::Flag },
        { "DriverNotRequired", S::Flag },
        { "OrderRateConfirmationRequired", S::Flag },
        { "OrderBolPodRequired", S::Flag },
        { "OrderSealNumberRequired", S::Flag },
        { "OrderPlanningTruckLocateHide", S::Flag },
        { "OrderPlanningWeekType", S::WeekType },
        { "OrderLocationAddressRequired", S::Flag },
        { "RCCompanyName", S::Name },
        { "RCCompanyAddress", S::Name },
        { "RCCity", S::Name },
        { "RCState", S::Name },
        { "RCZip", S::Name },
        { "RCPhoneNumber", S::Phone },
        { "RCFaxNumber", S::Phone },
        { "RCEmail", S::Email },
        { "RCInstructions", S::Long },
        { "RCAgreement", S::Long },
        { "TrailerDropLimitation", S::Flag },
        { "ShopMargin", S::Margin },
        { "ShopTaxRate", S::Percent },
        { "ShopMultipointInspectionRequired", S::Flag },
        { "OrderTargetCostPercent", S::Percent },
        { "SettlementsHideYearToDateGross", S::Flag },
        { "SettlementsHideYearToDateNet", S::Flag },
        { "SettlementsHideCutoffDate", S::Flag },
        { "SettlementsExpressCodeComments", S::Flag },
        { "UseWireCodes", S::Flag },
        { "UseChargesCodes", S::Flag },
        { "TemplateOrderPickup", S::Long },
        { "TemplateDriverSettlement", S::Long },
        { "InvoiceCompanyNotice", S::Long },
        { "InvoiceNoticeForFactoring", S::Flag },
        { "SettlementsIncludeDelivered", S::Flag },
        { "SettlementsIncludeHold", S::Flag },
        { "SettlementsHideGrossPay", S::Flag },
        { "SettlementsHideGrossPayAll", S::Flag },
        { "SettlementsHighlightUnbilledOrders", S::Flag },
        { "SettlementsCadvForDrivers", S::Flag },
        { "SettlementsNotIncludeFuelFees", S::Flag },
        { "SettlementsFuelWithoutDiscount", S::Flag },
        { "SettlementsShowArpm", S::Flag },
        { "SettlementsShowLoadedTrailer", S::Flag },
        { "SettlementsHideDistance", S::Flag },
        { "SettlementsHideLoadNumber", S::Flag },
        { "SettlementsShowEmptyTrailer", S::Flag },
        { "SettlementsShowOrderId", S::Flag },
        { "SettlementsLocWithoutAddr", S::Flag },
        { "SettlementsHideEmptyMove", S::Flag },
        { "SettlementsHideTractor", S::Flag },
        { "SettlementsHideRate", S::Flag },
        { "SettlementsShowDriverName", S::Flag },
        { "SettlementsShowFuelDiscount", S::Flag },
        { "DirectBillingProviderSubject", S::Name },
        { "DirectSendOnlyApprovedOrdersFiles", S::Flag },
        { "DirectMergeFiles", S::Flag },
        { "InvoiceUseDeviveryDate", S::Flag },
        { "InvoiceDirectNotice", S::Long },
        { "InvoiceNoticeForDirect", S::Flag },
        { "ShopTaxCode", S::Name },
        { "ShopPartsIncomeAccount", S::Id },
        { "ShopPartsExpenseAccount", S::Id },
        { "ShopPartsAssetAccount", S::Id },
        { "ShopServicesIncomeAccount", S::Id },
        { "BolMailingAddress", S::Name },
        { "BolMailingCity", S::Name },
        { "BolMailingState", S::Name },
        { "BolMailingZip", S::Name },
        { "BolPhoneNumber", S::Phone },
        { "BolFaxNumber", S::Phone },
        { "BolEmail", S::Email },
        // The service's own staff's.
        { "MapProvider", S::MapProvider },
        { "SmartRCProvider", S::RcProvider },
        { "LoginEnabled", S::Flag },
        { "UppercaseFields", S::Flag },
        { "HideShop", S::Flag },
        { "EdiTendersEnabled", S::Flag },
        { "RateConfParserEnabled", S::Flag },
        { "SmartReportEnabled", S::Flag },
    };
    return types;
}

// Never returns, so callers can go on as if the value had passed, without an else or a return of
// their own. `what` completes the sentence, for instance: must be a number from 0 to 100.
[[noreturn]] void preferenceShapesRefuse(
    const std::string &where, const std::string &name, const std::string &what)
{
    throw HttpError::badRequest(
        "The member \"" + where + ".value\" of \"" + name + "\" must be " + what + ".");
}

std::optional<double> preferenceShapesNumber(const nlohmann::json &value)
{
    // A setting's number travels as a number or as its text.
    return body::numberOf(value, true);
}

// Tells whether a value has the form of an id; whether such a record exists is not asked here. The
// empty text passes, because all_of holds for no characters, and it counts as naming no record.
bool preferenceShapesIdText(const nlohmann::json &value)
{
    // The bound is 2^53 - 1, up to which a double holds whole numbers exactly, so comparing as
    // double loses nothing in the accepted range. A number with a fraction part, even 5.0, is not
    // an integer to the JSON library and is refused.
    if (value.is_number_unsigned() || value.is_number_integer())
        return value.get<double>() >= 0 && value.get<double>() <= 9007199254740991.0;
    if (!value.is_string())
        return false;
    const std::string &text = value.get_ref<const std::string &>();
    // Sixteen digits always fit a 64-bit integer, so the later std::stoll cannot overflow. The
    // unsigned char parameter matters: isdigit is undefined for the negative values a plain char
    // may have.
    return text.size() <= 16
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Checks one row's value against the type of the setting named in the same row. It needs
// "key.name" and "value" to be present and the name to be in the table, which the shape in
// preferenceSettingsBody demands; at() throws std::out_of_range for any other name.
void preferenceShapesValue(const nlohmann::json &row, const std::string &where)
{
    const std::string name = row["key"]["name"].get<std::string>();
    const SettingType type = preferenceShapesTypes().at(name);
    const nlohmann::json &value = row["value"];
    // Returns a reference to the string inside the row, without a copy, so it is valid as long as
    // the row is. The cap counts bytes, not characters, and exceeding it gives 413, while a wrong
    // type or form gives 400.
    const auto text = [&](std::size_t cap) -> const std::string & {
        if (!value.is_string())
            preferenceShapesRefuse(where, name, "a text");
        if (value.get_ref<const std::string &>().size() > cap)
            throw HttpError(413,
                "The member \"" + where + ".value\" of \"" + name + "\" takes at most " + std::to_string(cap)
                    + " bytes.");
        return value.get_ref<const std::string &>();
    };
    // Comparing JSON with a C string is simply false for a number, null or list, so these need no
    // type test and end in the refusal. The choices are then listed in quotes, as in: one of
    // "google", "trimble".
    const auto oneOf = [&](std::initializer_list<const char *> choices) {
        for (const char *choice : choices)
            if (value == choice)
                return;
        std::string words;
        for (const char *choice : choices)
            words += (words.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
        preferenceShapesRefuse(where, name, "one of " + words);
    };
    // There is no default case: a SettingType added without a case here would let every value
    // through unchecked.
    switch (type) {
    case SettingType::Flag:
        // The JSON numbers 1 and 0 are refused; only the booleans and the two texts pass.
        if (!value.is_boolean() && value != "0" && value != "1")
            preferenceShapesRefuse(where, name, "true or false (\"1\" or \"0\")");
        return;
    case SettingType::Percent:
    case SettingType::Margin: {
        // Both limits are inclusive: 100 passes as a percent and 100.5 does not, while a margin of
        // 250 passes. The cast to int further down keeps the message at "100" instead of
        // "100.000000".
        const double most = type == SettingType::Percent ? 100 : 1000;
        const std::optional<double> number = preferenceShapesNumber(value);
        if (!number || *number < 0 || *number > most)
            preferenceShapesRefuse(where, name, "a number from 0 to " + std::to_string(int(most)));
        return;
    }
    case SettingType::Name:
        text(256);
        return;
    case SettingType::Title:
        // (Blank is refused by the save unless a company is chosen, whose
        // name the company's name then is.)
        text(256);
        return;
    case SettingType::Long:
        text(64u << 10);
        return;
    case SettingType::Email:
        // The length is tested first, so an overlong text gets 413 whatever its form. An empty
        // text skips the form check, which is how a company clears the setting.
        if (const std::string &t = text(256); !t.empty() && !fielddomain::isEmailText(t))
            preferenceShapesRefuse(where, name, "e-mail addresses joined by commas");
        return;
    case SettingType::Phone:
        if (const std::string &t = text(64); !t.empty() && !fielddomain::isPhoneText(t))
            preferenceShapesRefuse(where, name, "a phone number of 7 to 15 digits");
        return;
    case SettingType::WeekType:
        // The empty text is a choice of its own here, so the week type can be left unset; the two
        // provider settings below have no such choice.
        return oneOf({ "sun-sat", "mon-sun", "" });
    case SettingType::MapProvider:
        return oneOf({ "google", "trimble" });
    case SettingType::RcProvider:
        return oneOf({ "v1", "v2" });
    case SettingType::GroupId:
    case SettingType::Id:
    case SettingType::Company:
        if (!preferenceShapesIdText(value))
            preferenceShapesRefuse(where, name, "0 or the id of a record");
        return;
    }
}

// A setting that names a record names one of the company's: 0, "0" or ""
// name none. (Its form is the value's check, above.)
std::vector<BodyNamed> preferenceShapesNamed(const nlohmann::json &row, const std::string &where)
{
    const std::string name = row["key"]["name"].get<std::string>();
    const char *kind = preferenceSettingKind(name);
    const nlohmann::json &value = row["value"];
    // A malformed value names nothing here instead of raising an error, since
    // preferenceShapesValue is what refuses it. The test also keeps std::stoll away from text that
    // is not digits.
    if (!kind || !preferenceShapesIdText(value))
        return {};
    // The empty text passes the form test but would make std::stoll throw, so it is turned into 0
    // first. Leading zeros do not matter: "0042" names record 42 and "000" names none.
    const std::int64_t id = value.is_string()
        ? (value.get_ref<const std::string &>().empty() ? 0 : std::stoll(value.get<std::string>()))
        : value.get<std::int64_t>();
    if (id == 0)
        return {};
    return { BodyNamed { kind, id, where + ".value", name } };
}

// Null and the empty text both mean no colour. Anything else must be '#' and six hexadecimal
// digits in either case, seven characters in all: "#1a2B3c" passes, "#fff" and "red" do not.
bool preferenceShapesColour(const nlohmann::json &value)
{
    if (value.is_null())
        return true;
    if (!value.is_string())
        return false;
    const std::string &text = value.get_ref<const std::string &>();
    if (text.empty())
        return true;
    if (text.size() != 7 || text[0] != '#')
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Checks the parts of a highlighting rule whose form goes beyond type and length. Optional members
// may be missing, and contains() has to come before row[key], because indexing a const JSON object
// with an absent key is undefined.
void preferenceShapesRule(const nlohmann::json &row, const std::string &where)
{
    for (const char *key : { "warnColor", "earlyWarnColor", "failColor" })
        if (row.contains(key) && !preferenceShapesColour(row[key]))
            throw HttpError::badRequest("The member \"" + where + "." + key + "\" must be a colour #rrggbb.");
    // A null or missing list is skipped, and so is an empty one, by the loop's first condition.
    if (const auto types = row.find("notifyUserTypes"); types != row.end() && types->is_string()) {
        // The user types a rule notifies: their numbers joined by commas ("1,4,7").
        const std::string &text = types->get_ref<const std::string &>();
        std::size_t at = 0;
        // The test is <= and not < so that a trailing comma is caught. For "1,4,7" `at` goes 0, 2,
        // 4 and then 6, past the size of 5, which ends the loop. For "1," it reaches 2, equal to
        // the size, and the empty piece found there is refused.
        while (!text.empty() && at <= text.size()) {
            const std::size_t comma = std::min(text.find(',', at), text.size());
            const std::string one = text.substr(at, comma - at);
            // Each piece is exactly one digit, so "10", "9" and " 1" are refused. Repeated types
            // pass.
            if (one.size() != 1 || one[0] < '0' || one[0] > '8')
                throw HttpError::badRequest("The member \"" + where
                    + ".notifyUserTypes\" must be user types from 0 to 8 joined by commas.");
            at = comma + 1;
        }
    }
}

} // namespace

// Returns a pointer to a string literal, which the caller must not free. An unknown name gives
// nullptr just like a setting that names no record, so the result cannot be used to test whether a
// setting exists.
const char *preferenceSettingKind(const std::string &name)
{
    const auto it = preferenceShapesTypes().find(name);
    if (it == preferenceShapesTypes().end())
        return nullptr;
    return it->second == SettingType::Id     ? "accounts"
        : it->second == SettingType::Company ? "companies"
                                             : nullptr;
}

BodyShape preferenceSettingsBody()
{
    using namespace body;
    // The names come from the whole table, the settings of the service's own staff included; who
    // may save those is not decided by this shape.
    std::vector<nlohmann::json> names;
    for (const auto &[name, type] : preferenceShapesTypes())
        names.push_back(name);
    BodyDomain companyId = id("companies").orNull();
    companyId.textual = true;
    // "value" is declared loosely because its type depends on the name beside it, which a single
    // field's shape cannot see; preferenceShapesValue does the exact check. The 64 KB given here
    // equals the largest text cap there, so raising one calls for raising the other.
    return BodyShape::listOf(
        { required("key", object({ required("name", oneOf(names)), optional("companyId", companyId) })),
            required("value", any(64u << 10)) },
        1000)
        .checking(preferenceShapesValue)
        .naming(preferenceShapesNamed);
}

BodyShape highlightRulesBody()
{
    using namespace body;
    // The allowed names are taken from HighlightSetRoutes, so a rule added there is accepted here
    // without a change.
    const auto &rules = HighlightSetRoutes::ruleNames();
    std::vector<nlohmann::json> names(rules.begin(), rules.end());
    // A threshold: days, hours, miles, a quantity or a balance's money.
    const BodyDomain threshold = number(0, 1e9).orNull().orText();
    // Seven characters are just enough for "#rrggbb"; the form itself is checked by
    // preferenceShapesRule.
    const BodyDomain colour = text(7).orNull();
    return BodyShape::listOf(
        { required("name", oneOf(names)), optional("active", flag()), optional("notification", flag()),
            optional("notifyUserTypes", text(64).orNull()), optional("warnValue", threshold),
            optional("warnColor", colour), optional("earlyWarnValue", threshold),
            optional("earlyWarnColor", colour), optional("failColor", colour), optional("override", flag()) },
        1000)
        .checking(preferenceShapesRule);
}

} // namespace localserver

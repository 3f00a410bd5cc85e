#include "integrations/ProviderAccountKindRules.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "integrations/ProviderAccountRoutes.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 16> providerRulesFactoring { "Empty", "CustomerEmail",
    "FactoringEmail", "Compass", "RTSFinancial", "EngageFinancial", "OTRCapital", "TBSFactoring", "WinFactor",
    "TAFS", "Triumph", "SaintJohn", "Apex", "WexCapital", "LovesFinancial", "PorterFreight" };
constexpr std::array<std::string_view, 4> providerRulesSmtpTypes { "General", "User", "Settlements",
    "Invoicing" };
constexpr std::array<std::string_view, 6> providerRulesSmtpProviders { "Default", "Custom", "Gmail",
    "Outlook", "MicrosoftExchange", "Yahoo" };
constexpr std::array<std::string_view, 6> providerRulesLoadBoards { "None", "Coyote", "CHRobinson",
    "UberFreight", "DAT", "TruckStop" };
constexpr std::array<std::string_view, 12> providerRulesFuelCards { "None", "Comdata", "Compass", "EfsSOAP",
    "EfsIMAP", "FleetOne", "TcsIMAP", "QuikqIMAP", "LOVEs", "PilotFlyJ", "Motive", "Relay" };
constexpr std::array<std::string_view, 3> providerRulesServiceMailboxes { "TcsIMAP", "QuikqIMAP",
    "PilotFlyJ" };
constexpr std::array<std::string_view, 2> providerRulesMailboxTypes { "Default", "Custom" };
constexpr std::array<std::string_view, 2> providerRulesQuickBooksTypes { "Desktop", "Online" };
// The expense accounts of a QuickBooks provider, records of its company's chart.
constexpr std::array<const char *, 14> providerRulesQuickBooksAccounts { "fuelCardsAccountId",
    "fuelCardsOwnerAccountId", "fuelCardsLeaseAccountId", "moneyCodesAccountId", "moneyCodesOwnerAccountId",
    "moneyCodesLeaseAccountId", "paycheckAccountId", "paycheckOwnerAccountId", "paycheckLeaseAccountId",
    "paycheckStaffAccountId", "tollsAccountId", "tollsOwnerAccountId", "tollsLeaseAccountId",
    "chargesStaffAccountId" };

template<std::size_t N>
bool providerRulesIsKey(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    return value.is_string() && std::find(keys.begin(), keys.end(), value.get<std::string>()) != keys.end();
}

// A key the record already holds passes whatever it is: a client that does
// not know it sends it back as it came.
template<std::size_t N>
void providerRulesCheckKey(const std::array<std::string_view, N> &keys, const nlohmann::json &body,
    const nlohmann::json &stored, const char *name, const std::string &message)
{
    const auto it = body.find(name);
    if (it == body.end() || providerRulesIsKey(keys, *it))
        return;
    if (stored.is_object() && stored.contains(name) && stored[name] == *it)
        return;
    throw HttpError::badRequest(message);
}

std::string providerRulesTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t providerRulesIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// A fuel-card connection whose mailbox the service provides: its address is
// the service's, made from the record, and the client sends no credentials.
bool providerRulesServiceMailbox(const nlohmann::json &record)
{
    const auto type = record.find("type");
    return providerRulesIsKey(providerRulesServiceMailboxes, record.value("provider", nlohmann::json()))
        && (type == record.end() || !type->is_string() || type->get<std::string>() != "Custom");
}

// The row as the write leaves it: the stored one with the body over it.
nlohmann::json providerRulesMerged(const KindWrite &write)
{
    nlohmann::json merged = write.stored.is_object() ? write.stored : nlohmann::json::object();
    for (const auto &[key, value] : write.body.items())
        merged[key] = value;
    return merged;
}

void providerRulesCompany(const KindWrite &write, const char *member)
{
    const auto it = write.body.find(member);
    if (it != write.body.end() && !it->is_null() && !write.companyHas("companies", providerRulesIdOf(*it)))
        throw HttpError::badRequest(std::string("\"") + member + "\" must name a company.");
}

// One account of the kind per invoicing company.
void providerRulesOnePerCompany(const KindWrite &write, std::int64_t company, const std::string &message)
{
    Database &db = write.store.database();
    auto guard = db.lock();
    auto other = db.prepare("SELECT 1 FROM \"" + write.scope.kind->table()
        + "\" WHERE tenant_id = ?1 AND \"companyId\" = ?2 AND id <> ?3 LIMIT 1");
    other.bindAll(write.scope.tenantId, company, write.id);
    if (other.step())
        throw HttpError(409, message);
}

} // namespace

std::string ProviderAccountKindRules::mailboxLogin(const std::string &tenant, std::int64_t id)
{
    return tenant + "-" + std::to_string(id) + "@fuelcards.example.com";
}

void ProviderAccountKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    // The connection is the service's: a client never sets it.
    write.body.erase("loggedIn");
    if (m_path == "factoring-providers")
        checkFactoring(write);
    else if (m_path == "email-smtp-providers")
        checkEmail(write);
    else if (m_path == "load-board-providers")
        checkLoadBoard(write);
    else if (m_path == "fuel-card-providers")
        checkFuelCard(write);
    else if (m_path == "quickbooks-providers")
        checkQuickBooks(write);
    if (write.scope.kind->field("loggedIn")
        && ProviderAccountRoutes::signInWord(m_path, providerRulesMerged(write)).empty())
        write.body["loggedIn"] = false;
}

void ProviderAccountKindRules::stored(const KindWrite &write)
{
    // The mailbox the service provides is named after the stored record.
    if (m_path != "fuel-card-providers" || !write.creating() || !write.runs(KindRule::Values)
        || !providerRulesServiceMailbox(write.body))
        return;
    write.store.update(
        write.scope, write.id, { { "login", mailboxLogin(write.scope.tenantId, write.id) } }, write.context);
}

void ProviderAccountKindRules::checkFactoring(KindWrite &write)
{
    if (!providerRulesIsKey(providerRulesFactoring, write.valueOf("provider")))
        throw HttpError::badRequest("\"provider\" must be the key of a factoring provider.");
    const std::int64_t company = providerRulesIdOf(write.valueOf("companyId"));
    if (!write.companyHas("companies", company))
        throw HttpError::badRequest("\"companyId\" must name a company.");
    providerRulesOnePerCompany(write, company, "The invoicing company already has a factoring provider.");
}

void ProviderAccountKindRules::checkEmail(KindWrite &write)
{
    nlohmann::json &body = write.body;
    if (const auto it = body.find("type"); it != body.end()) {
        if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 4)
            *it = std::string(providerRulesSmtpTypes[std::size_t(it->get<std::int64_t>())]);
        else if (!providerRulesIsKey(providerRulesSmtpTypes, *it))
            throw HttpError::badRequest("\"type\" must be 0 to 3 or the key of a type.");
    }
    if (const auto it = body.find("authType");
        it != body.end() && !providerRulesIsKey(providerRulesSmtpProviders, *it))
        throw HttpError::badRequest("\"authType\" must be the key of an e-mail provider.");
    if (const auto it = body.find("userId"); it != body.end() && !it->is_null()
        && !write.companyHas("users", providerRulesIdOf(*it), " AND \"active\" = 1 AND \"systemUser\" = 1"))
        throw HttpError::badRequest("\"userId\" must name an active system user.");
    providerRulesCompany(write, "companyId");
}

void ProviderAccountKindRules::checkLoadBoard(KindWrite &write)
{
    nlohmann::json &body = write.body;
    if (!providerRulesIsKey(providerRulesLoadBoards, write.valueOf("provider")))
        throw HttpError::badRequest("\"provider\" must be the key of a load board.");
    if (const auto it = body.find("customerId");
        it != body.end() && !it->is_null() && !write.companyHas("customers", providerRulesIdOf(*it)))
        throw HttpError::badRequest("\"customerId\" must name a customer.");
    providerRulesCompany(write, "companyId");
    // The stored settings stay but for what the write names: the page sends
    // the members alone, a copy of the account sends them whole.
    const nlohmann::json held = write.stored.is_object()
        ? write.stored.value("additionalData", nlohmann::json())
        : nlohmann::json();
    nlohmann::json extra = held.is_object() ? held : nlohmann::json::object();
    if (const auto sent = body.find("additionalData");
        sent != body.end() && !sent->is_null() && *sent != held) {
        if (!sent->is_object())
            throw HttpError::badRequest(
                "The member \"additionalData\" must be an object of the account's settings.");
        for (const auto &[name, value] : sent->items()) {
            if (held.is_object() && held.contains(name) && held[name] == value)
                continue; // as read
            if (name != "carrierCode" && name != "integrationId")
                throw HttpError::badRequest(
                    "The member \"additionalData." + name + "\" is no setting of a load board account.");
            if (!(value.is_string() && value.get_ref<const std::string &>().size() <= 256)
                && !value.is_null())
                throw HttpError::badRequest("The member \"additionalData." + name + "\" must be a text.");
            extra[name] = value.is_string() ? value.get<std::string>() : std::string();
        }
    }
    for (const char *member : { "carrierCode", "integrationId" }) {
        if (const auto it = body.find(member); it != body.end()) {
            if (!it->is_string() && !it->is_null())
                throw HttpError::badRequest(std::string("\"") + member + "\" must be a text.");
            extra[member] = it->is_string() ? it->get<std::string>() : std::string();
            body.erase(it);
        }
    }
    for (const char *member : { "carrierCode", "integrationId" })
        if (!extra.contains(member))
            extra[member] = "";
    body["additionalData"] = extra;
}

void ProviderAccountKindRules::checkFuelCard(KindWrite &write)
{
    nlohmann::json &body = write.body;
    const nlohmann::json &stored = write.stored;
    // The old EFS mailbox connection is kept only to be shown.
    if (!write.creating() && providerRulesTextOf(stored, "provider") == "EfsIMAP")
        throw HttpError(409, "An EFS (IMAP) connection is read-only.");
    providerRulesCheckKey(providerRulesFuelCards, body, stored, "provider",
        "\"provider\" must be the key of a fuel-card provider.");
    providerRulesCheckKey(
        providerRulesMailboxTypes, body, stored, "type", "\"type\" must be Default or Custom.");
    providerRulesCompany(write, "companyId");
    if (providerRulesServiceMailbox(providerRulesMerged(write))) {
        body.erase("password");
        if (write.creating())
            body.erase("login"); // named once the record has its id
        else
            body["login"] = mailboxLogin(write.scope.tenantId, write.id);
    }
}

void ProviderAccountKindRules::checkQuickBooks(KindWrite &write)
{
    nlohmann::json &body = write.body;
    const nlohmann::json &stored = write.stored;
    // The QuickBooks Online company is the service's, made at sign-in.
    body.erase("realmId");
    providerRulesCheckKey(
        providerRulesQuickBooksTypes, body, stored, "type", "\"type\" must be Desktop or Online.");
    const std::int64_t company = providerRulesIdOf(write.valueOf("companyId"));
    if (!write.companyHas("companies", company))
        throw HttpError::badRequest("\"companyId\" must name a company.");
    providerRulesOnePerCompany(write, company, "The invoicing company already has a QuickBooks provider.");
    // An account of another company's chart would book into the wrong books.
    const bool companyChanged = body.contains("companyId")
        && providerRulesIdOf(
               stored.is_object() ? stored.value("companyId", nlohmann::json()) : nlohmann::json())
            != company;
    for (const char *member : providerRulesQuickBooksAccounts) {
        if (!body.contains(member) && !companyChanged)
            continue;
        const std::int64_t account = providerRulesIdOf(write.valueOf(member));
        if (account
            && !write.companyHas("accounts", account, " AND \"companyId\" = " + std::to_string(company)))
            throw HttpError::badRequest(
                std::string("\"") + member + "\" must be an account of the invoicing company.");
    }
    // The staff paycheck account is read by the sync under its older name too.
    if (const auto it = body.find("paycheckStaffAccountId"); it != body.end())
        body["paycheckAccountIdStaff"] = *it;
}

} // namespace localserver

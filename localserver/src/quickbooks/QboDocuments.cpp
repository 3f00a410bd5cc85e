/*
 * Applies QuickBooks' rules to records before they are kept: it gives out and guards document
 * numbers, makes sure that references lead to records the realm holds, and works out an invoice's
 * total and balance. Stored records are looked up in `Entities`, by entity name and then by
 * numeric id. A broken rule is thrown as a QboFault; numbering and totalling write their results
 * into the record itself. The functions keep no state, so each call depends on its arguments
 * alone.
 */
#include "quickbooks/QboDocuments.h"

#include "quickbooks/QboFault.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace localserver::qbodocuments {
namespace {

// Only these entities get numbers and must name a customer or vendor.
constexpr std::array<std::string_view, 3> documents { "Invoice", "Bill", "PurchaseOrder" };
// The first number a realm gives a document that comes without one.
constexpr std::int64_t firstNumber = 1001;

// Ids and numbers may come as text or as JSON integers; turning both into text makes "12" and 12
// compare equal. Any other type, null included, gives an empty text.
std::string qboDocumentsTextOf(const nlohmann::json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return {};
}

// Returns 0 for anything that is not a plain run of digits, so 0 means "no id". The limit of 18
// digits keeps std::stoll from overflowing, since the 64-bit maximum has 19.
std::int64_t qboDocumentsIdOf(const std::string &text)
{
    if (text.empty() || text.size() > 18
        || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoll(text);
}

// Treats a missing member, a null one and a parent that is not an object alike, as nullptr. The
// pointer leads into `object` and must not outlive it.
const nlohmann::json *qboDocumentsFind(const nlohmann::json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Id 0 is never looked up, so a malformed reference cannot match a record.
const nlohmann::json *recordOf(const Entities &entities, const std::string &entity, std::int64_t id)
{
    const auto list = entities.find(entity);
    if (!id || list == entities.end())
        return nullptr;
    const auto found = list->second.find(id);
    return found == list->second.end() ? nullptr : &found->second;
}

// The record a reference names; refuses one the realm lacks, naming the id
// it was given, or saying that none was given (and on which line, when the
// reference is a line's).
const nlohmann::json &referenced(const Entities &entities, const nlohmann::json &reference,
    const char *entity, const std::string &line = {})
{
    const std::string value = reference.is_object()
        ? qboDocumentsTextOf(reference.value("value", nlohmann::json()))
        : std::string();
    if (const nlohmann::json *record = recordOf(entities, entity, qboDocumentsIdOf(value)))
        return *record;
    // A value that was given is quoted as it came, even if it is no id. Without one the text
    // reads, for example: no Account is named on the line "Fuel".
    const std::string what = !value.empty() ? value
        : line.empty()                      ? "no " + std::string(entity) + " is named"
                       : "no " + std::string(entity) + " is named on the line \"" + line + "\"";
    throw QboFault { "2500", "Invalid Reference Id",
        "Invalid Reference Id : " + std::string(entity) + " assigned is not valid: " + what };
}

// For optional references: absent or null passes, but one that is present must lead to a record.
void checkIf(const Entities &entities, const nlohmann::json &object, const char *key, const char *entity)
{
    if (const nlohmann::json *reference = qboDocumentsFind(object, key))
        referenced(entities, *reference, entity);
}

bool isBalanceSheetOnly(const nlohmann::json &account)
{
    const std::string type = qboDocumentsTextOf(account.value("AccountType", nlohmann::json()));
    return type == "Bank" || type == "Accounts Receivable" || type == "Accounts Payable";
}

// Takes the amount as a number or as text. What is missing or cannot be read counts as 0, so one
// odd line does not stop the sum.
double amountOf(const nlohmann::json &line)
{
    const nlohmann::json *amount = qboDocumentsFind(line, "Amount");
    if (!amount)
        return 0;
    if (amount->is_number())
        return amount->get<double>();
    if (amount->is_string()) {
        try {
            return std::stod(amount->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

} // namespace

bool isDocument(const std::string &entity)
{
    return std::find(documents.begin(), documents.end(), entity) != documents.end();
}

void number(const Entities &entities, const std::string &entity, nlohmann::json &record)
{
    if (!isDocument(entity))
        return;
    // Empty for a record without an id yet; the duplicate check then compares it with every stored
    // record.
    const std::string own = qboDocumentsTextOf(record.value("Id", nlohmann::json()));
    std::string docNumber = qboDocumentsTextOf(record.value("DocNumber", nlohmann::json()));
    const auto list = entities.find(entity);
    if (docNumber.empty()) {
        // A bill may stay without a number; invoices and purchase orders are given one.
        if (entity == "Bill")
            return;
        // Takes one more than the highest number in use, but at least 1001, and does not fill
        // gaps: with 1001, 1005 and "INV-9" stored the next is 1006. "INV-9" reads as 0 and so has
        // no influence.
        std::int64_t next = firstNumber;
        if (list != entities.end())
            for (const auto &[id, other] : list->second)
                next = std::max(next,
                    qboDocumentsIdOf(qboDocumentsTextOf(other.value("DocNumber", nlohmann::json()))) + 1);
        record["DocNumber"] = std::to_string(next);
        return;
    }
    if (list == entities.end())
        return;
    // The record's own id is left out, so an update can keep its number. Numbers are compared as
    // text and only within one entity: an invoice and a bill may both be 1001, and "01001" differs
    // from "1001".
    for (const auto &[id, other] : list->second)
        if (std::to_string(id) != own
            && qboDocumentsTextOf(other.value("DocNumber", nlohmann::json())) == docNumber)
            throw QboFault { "6140", "Duplicate Document Number Error",
                "Duplicate Document Number Error : You must specify a different number. This number has "
                "already been used. DocNumber="
                    + docNumber + " is assigned to TxnType=" + entity + " with TxnId=" + std::to_string(id) };
}

void checkReferences(const Entities &entities, const std::string &entity, const nlohmann::json &record)
{
    // These run before the document test, so they hold for records of any entity that carry such a
    // reference.
    checkIf(entities, record, "SalesTermRef", "Term");
    checkIf(entities, record, "TermRef", "Term");
    checkIf(entities, record, "ParentRef", "Account");
    checkIf(entities, record, "APAccountRef", "Account");
    checkIf(entities, record, "IncomeAccountRef", "Account");
    checkIf(entities, record, "ExpenseAccountRef", "Account");
    checkIf(entities, record, "AssetAccountRef", "Account");
    if (!isDocument(entity))
        return;
    // Here the reference is mandatory: a missing one is passed on as null, which `referenced`
    // refuses, where checkIf would let it pass.
    if (entity == "Invoice")
        referenced(entities, record.value("CustomerRef", nlohmann::json()), "Customer");
    else
        referenced(entities, record.value("VendorRef", nlohmann::json()), "Vendor");
    if (const nlohmann::json *tax = qboDocumentsFind(record, "TxnTaxDetail"))
        checkIf(entities, *tax, "TxnTaxCodeRef", "TaxCode");
    const nlohmann::json *lines = qboDocumentsFind(record, "Line");
    if (!lines || !lines->is_array())
        return;
    for (const nlohmann::json &line : *lines) {
        for (const char *detail : { "SalesItemLineDetail", "ItemBasedExpenseLineDetail" })
            if (const nlohmann::json *item = qboDocumentsFind(line, detail))
                checkIf(entities, *item, "ItemRef", "Item");
        const nlohmann::json *expense = qboDocumentsFind(line, "AccountBasedExpenseLineDetail");
        const nlohmann::json *reference = expense ? qboDocumentsFind(*expense, "AccountRef") : nullptr;
        // A line without an account reference is accepted; only one that names an account goes
        // through the checks below.
        if (!reference)
            continue;
        const nlohmann::json &account = referenced(
            entities, *reference, "Account", qboDocumentsTextOf(line.value("Description", nlohmann::json())));
        // The account exists but has a type that an expense line may not use. Other asset and
        // liability types, such as "Fixed Asset", pass.
        if (isBalanceSheetOnly(account))
            throw QboFault { "2090", "Invalid account type",
                "Invalid account type used: You need to select a different type of account for this "
                "transaction. Account Id "
                    + qboDocumentsTextOf(account.value("Id", nlohmann::json())) };
    }
}

void total(const std::string &entity, nlohmann::json &record, const nlohmann::json &previous)
{
    if (entity != "Invoice")
        return;
    double sum = 0;
    if (const nlohmann::json *lines = qboDocumentsFind(record, "Line"); lines && lines->is_array())
        for (const nlohmann::json &line : *lines)
            sum += amountOf(line);
    // Adding doubles leaves tiny errors, such as 0.1 + 0.2 giving 0.30000000000000004; rounding to
    // cents removes them before the sum is stored.
    sum = std::round(sum * 100) / 100;
    // What was paid of the invoice before stays paid.
    double paid = 0;
    // The paid part is the old total less the old balance: 500 with 200 open means 300 paid. If
    // the lines now add up to 450 the balance is 150; at 250 it stops at 0 instead of going to
    // -50. Without both old values nothing counts as paid.
    if (previous.is_object() && previous.contains("TotalAmt") && previous.contains("Balance"))
        paid = previous.value("TotalAmt", 0.0) - previous.value("Balance", 0.0);
    record["TotalAmt"] = sum;
    record["Balance"] = std::round(std::max(0.0, sum - paid) * 100) / 100;
}

} // namespace localserver::qbodocuments

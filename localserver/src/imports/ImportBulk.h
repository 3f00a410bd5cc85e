#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// The save of an import: every record of the batch on its own. A record
// that matches one the company has is updated (trucks and trailers by unit
// number, drivers by their ELD link) or skipped with a message (a driver of
// the same name and licence, a carrier of the same MC number, a customer or
// vendor of the same name, a location of the same name and address, a
// document type of the same name, a fuel-card transaction of the same card,
// date, invoice and amount, a toll of the same transponder, date, plaza and
// amount, a money code of the same code); one the kind's rules refuse
// counts as an error with that rule's message, and so does a row with a cell
// that its column cannot read (see stored()). A provider's fuel-card
// purchase is also kept whole as the provider's record of it, which the
// transaction names. A fuel-card purchase or toll
// goes on the truck and driver its card or transponder is on, a money code
// on the driver it was issued to. Answers {insertedCount, updatedCount,
// skippedCount, errorCount, skippedMessages, errorMessages}.
class ImportBulk
{
public:
    static constexpr std::size_t maxRecords = 1000;

    struct Options
    {
        std::int64_t providerId = 0; // the ELD account the records came from
        std::string provider;        // the fuel-card provider's key name
    };

    ImportBulk(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    nlohmann::json save(const ListScope &scope, const nlohmann::json &records, const Options &options,
        const ChangeAuthor *author);
    // The record of the company each row names, as the save would find it
    // (the one it updates, or skips as the same record): null for a new row
    // and for one the save refuses.
    std::vector<nlohmann::json> named(const ListScope &scope, const nlohmann::json &records, const Options &options);

    // The record as the kind stores it: the import's names and enumerations
    // turned into the kind's, each cell read by its field's type (a number's
    // text as the number, "yes" as true), other keys left out. A cell that
    // its field cannot read ("12abc" for a year, "maybe" for a yes or no, an
    // object for a text) is kept as given, so that the row meets the plain
    // write's check of the field and is refused with its sentence, never
    // stored as null, 0 or true. A cell that reads as none of its type in a
    // column of the file's own name (a provider's "amountPaid", a driver's
    // "mvrDate", a provider's own figures that fill no field) makes
    // `refusal` the sentence that names the column; the row is then not
    // stored either.
    static nlohmann::json stored(
        const RecordKind &kind, const nlohmann::json &record, const Options &options, std::string &refusal);
    // The service's fields an import row of the kind sets itself (the
    // provider, the total, the ELD account's link, and readsItself()),
    // which it may store on this road alone.
    static std::vector<std::string_view> sets(const RecordKind &kind);
    // The service's fields a row of the file may name, which the import
    // reads and sets itself (a purchase's driver name: its driver's, else
    // the file's as given).
    static std::vector<std::string_view> readsItself(const RecordKind &kind);

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver

#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace localserver {

class Api;
class Clock;
class JobQueue;

// NACHA (ACH) payment files of stored settlements:
//   POST settlements/generate-nacha {"ids"}  a job whose result is
//        {"files": [{"invoicingCompany", "url"}], "errors": [...]}: one file per
//        invoicing company of the settlements, paying each payee's vendor
//        account (the settlement's pay-to, else its payee's); a settlement
//        whose payee has no vendor bank data, or whose total is no payment, is
//        an error line naming it and its payee and is left out, and so is a
//        company without its bank number and originator identifier; each of a
//        company's files of one day has a File ID Modifier of its own (A-Z,
//        then 0-9), counted from the files stored (a restart keeps the
//        count), and a 37th file of that day is an error line
//   GET  /nacha/<token>  (outside "/api/app/", no sign-in) the file while its
//        address is valid, an hour from its making; 404 after
// The files are 94-character records padded with "9" records to blocks of ten.
class NachaRoutes
{
public:
    static constexpr std::int64_t validSeconds = 3600;

    NachaRoutes(RecordStore &store, CompanyContext &companies, JobQueue &jobs, const Clock &clock)
        : m_store(store)
        , m_companies(companies)
        , m_jobs(jobs)
        , m_clock(clock)
    { }

    void registerOn(Api &api);
    void registerPagesOn(httplib::Server &server);

    // The NACHA text paying `entries` ({name, routing, account, amount}) from
    // `company` (its record: name, bankName, bankNumber, originatorIdentifier),
    // made on `date` ("YYYY-MM-DD") at `time` ("HHMM"), the day's file
    // `modifier` of the company. Trace numbers are the company's bank routing
    // number (its first 8 digits) and the entry's sequence number.
    static std::string fileOf(const nlohmann::json &company, const std::vector<nlohmann::json> &entries,
        const std::string &date, const std::string &time, char modifier = 'A');
    // The File ID Modifier of a company's `made`-th file of a day (0 the
    // first): "A" to "Z", then "0" to "9"; 0 past the 36th, which a bank
    // would take for a duplicate.
    static char fileIdModifier(int made);
    // The bank settings of a company record that a NACHA file needs and it
    // lacks, by their titles ("Bank Number", "Originator Identifier").
    static std::vector<std::string> missingBankData(const nlohmann::json &company);

private:
    nlohmann::json generate(const std::string &tenant, const nlohmann::json &ids, const std::string &origin);
    // Stores the file of `company` made on `day` under `token` with the
    // day's next modifier; the files the company made that day before it
    // when none is left (0 on success).
    int store(const std::string &tenant, std::int64_t company, const std::string &day,
        const std::string &token, const std::function<std::string(char modifier)> &bytes,
        std::int64_t expires);

    RecordStore &m_store;
    CompanyContext &m_companies;
    JobQueue &m_jobs;
    const Clock &m_clock;
};

} // namespace localserver

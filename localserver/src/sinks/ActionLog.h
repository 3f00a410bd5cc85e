#pragma once

#include <nlohmann/json.hpp>

namespace localserver {

class CompanyContext;
class RecordStore;
struct Session;

// The places users visited ("main/analytics" posts): one record of the kind
// "main/analytics" per action, with the user and the time, so that they can
// be listed like any records.
class ActionLog
{
public:
    ActionLog(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // A post names its actions; a member that names another field of the
    // kind (who, when) is the service's, refused as on every write of it.
    void check(const nlohmann::json &body) const;
    void record(const Session &session, const nlohmann::json &actions); // actions: checked texts

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver

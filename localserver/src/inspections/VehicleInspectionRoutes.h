#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class AccountStore;
class EventBus;
class FileStore;

// The rules of the vehicle and multipoint inspections, under "/api/app/":
//   POST|PUT vehicle-inspections[/<id>]   rights VehicleInspectionAdd 172 and
//            VehicleInspectionEdit 173 (403); what it holds is its kind's rules
//            (VehicleInspectionKindRules)
//   GET      vehicle-inspections/<id>?extraData=true  adds "extraData": {"inboundId"}, the
//            inbound inspection that links this one (null when none)
//   POST     vehicle-inspections/<id>/generate  multipart "file": the signature as the
//            text of a PNG data URL ("data:image/png;base64,..."), else 400; files a
//            one-page PDF "Signed inspection <id>.pdf" with the checklist and the
//            signature under the record (event 1140) and answers its file record
//   GET      multipoint-inspections/<id>?relations={"workOrders":true}  adds "workOrderId",
//            the work order that names the inspection (null when none)
//   POST|PUT multipoint-inspections[/<id>]  rights MultiPointInspectionAdd 201 and
//            MultiPointInspectionEdit 202 (403)
class VehicleInspectionRoutes
{
public:
    VehicleInspectionRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts,
        FileStore &files, EventBus &events, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_files(files)
        , m_events(events)
        , m_records(records)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool vehicle(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool multipoint(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    std::optional<nlohmann::json> inboundLinking(const RecordTarget &target, std::int64_t outboundId);
    void generate(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    FileStore &m_files;
    EventBus &m_events;
    RecordRoutes &m_records;
};

} // namespace localserver

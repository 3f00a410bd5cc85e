#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The rights of the small fleet records' writes, under "/api/app/" (what each
// holds is its kind's rules: InventoryKindRules, OdometerKindRules,
// TransponderKindRules):
//   POST|PUT drivers/<id>/inventory[/<id>], trucks/<id>/inventory[/<id>]   (DriverEdit,
//       TruckEdit; DELETE and bulk too)
//   POST|PUT trucks/<id>/odometers[/<id>] (TruckEdit; DELETE and bulk too)
//   POST|PUT|DELETE transponders[/<id>] (TranspondersAdd, -Edit, -Delete)
class FleetRecordRoutes
{
public:
    explicit FleetRecordRoutes(AccountStore &accounts)
        : m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool ownedReading(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool transponders(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);

    AccountStore &m_accounts;
};

} // namespace localserver

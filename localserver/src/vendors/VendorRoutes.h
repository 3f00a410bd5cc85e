#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

// Checks of the vendor record before the generic record routes store it,
// under "/api/app/":
//   POST vendors | PUT (PATCH) vendors/<id>
//        a "type" other than NA, Driver and Staff, a "businessType" other
//        than None, LLC, CCorp, SCorp, SoleProprietorship and Partnership, or
//        a non-empty "taxId" that is not XX-XXXXXXX or XXX-XX-XXXX is
//        refused (400 {"message"})
class VendorRoutes
{
public:
    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // Throws HttpError 400 with the reason for a body it refuses.
    static void checkVendor(const nlohmann::json &body);
    // The checks vendors share with the invoicing companies: "businessType"
    // and the "taxId" form.
    static void checkBusiness(const nlohmann::json &body);
};

} // namespace localserver

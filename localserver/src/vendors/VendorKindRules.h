#pragma once

#include "records/KindRules.h"

#include <nlohmann/json.hpp>

namespace localserver {

// The rules of a vendor, on every write of one (its page, bulk writes,
// imports):
// - values: a name that is not blank (given on a create), "A vendor needs a
//   name."; a "type" other than NA, Driver and Staff, a "businessType"
//   other than None, LLC, CCorp, SCorp, SoleProprietorship and Partnership,
//   or a non-empty "taxId" that is not XX-XXXXXXX or XXX-XX-XXXX is refused
//   (400).
class VendorKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;

    // Throws HttpError 400 with the reason for a body it refuses.
    static void checkVendor(const nlohmann::json &body);
    // The checks vendors share with the invoicing companies: "businessType"
    // and the "taxId" form.
    static void checkBusiness(const nlohmann::json &body);
};

} // namespace localserver

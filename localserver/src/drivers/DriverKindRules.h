#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a driver, on every write of one (its page, bulk writes,
// imports, the records that hand it a coordinator):
// - rights: the financial keys (DriverRules::carriesFinancialKeys) need
//   both financial rights of drivers (403);
// - values: a first and a last name that are not blank (given on a create),
//   enumerations, licence codes and stop types from their lists
//   (DriverRules::check), a coordinator ("dispatcherId") that is one of the
//   company's users (400).
class DriverKindRules : public KindRules
{
public:
    static constexpr const char *refusedMessage = "You do not have permission to perform the action";

    void check(KindWrite &write) override;

    // 400 unless a "dispatcherId" the write sets names one of the company's
    // users (drivers and trucks alike).
    static void checkDispatcher(const KindWrite &write);
};

} // namespace localserver

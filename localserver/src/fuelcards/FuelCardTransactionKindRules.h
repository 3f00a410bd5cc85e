#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a fuel-card transaction, on every write of one (its page,
// bulk writes, imports):
// - values: a new one needs a card number and a date; "type" is NonFuel,
//   Fuel, Reefer or CashAdvance and "provider" a provider key (unless sent
//   back as the record holds it); "driverGroups" are groups of the company,
//   kept as [{"id"}]; "driverId" a driver of the company (400);
// - figures: "total" is fees plus amount minus discount, and a provider's
//   transaction keeps the provider's date.
class FuelCardTransactionKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver

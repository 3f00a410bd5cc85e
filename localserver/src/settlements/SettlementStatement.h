#pragma once

#include "records/ListEngine.h"
#include "settlements/FuelAmount.h"
#include "settlements/StatementPreferences.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class Caller;
class KindRegistry;
class RecordStore;

// The statement of a settlement, the document its payee is sent: whom it
// pays (and through which vendor), for which company and period, every item
// it pays or deducts, table by table with each table's total, and its
// totals. Rows come in one shape per table, whether read from a stored
// settlement or from a pay run being prepared:
//   movements     orderId, loadNumber, type, truck, origin, destination,
//                 startDate, endDate, distance, payUnit, payMethod, paycheck,
//                 and of a driver's: originAddress, destinationAddress,
//                 loadedTrailer, emptyTrailer (legDetails())
//   charges       date, type, description, rate
//   fuelCards     date, card, invoice, place, item, quantity, discount, amount
//   expressCodes  date, refNumber, code, comments, amountUsed, fee, total
//   tolls         date, truck, plaza, location, amount
// `figures` holds the settlement's own totals ("paycheck", "total", ...).
struct SettlementStatement
{
    std::string title;
    std::vector<std::string> facts;
    std::string payee; // "Driver", "Owner", "Carrier" or "Staff"
    std::vector<nlohmann::json> movements, charges, fuelCards, expressCodes, tolls;
    nlohmann::json figures = nlohmann::json::object();
    std::string note; // under the totals
    // How a driver's or an owner's statement is printed: its company's
    // preferences, the driver's type ("Company", "Owner", "Lease"), the
    // payee's year to date ({"gross", "net"} of its settlements of the year
    // up to this one, this one included; null when not counted) and whether
    // its reader may read drivers' pay (each leg's pay method, whom the pay
    // goes to): a paper made for a user shows no more than his answers do.
    StatementPreferences preferences;
    // The company's time zone: each date prints the company's day of its time.
    std::string zone;
    std::string driverType;
    nlohmann::json yearToDate;
    bool readsPay = true;

    // Whether `caller` reads drivers' pay: pay methods and whom it goes to.
    static bool readsPayOf(const Caller &caller, const KindRegistry &kinds);
    // The payee lines of a driver's or an owner's statement: its payee and
    // whom it is paid to (a vendor's name; empty for none), the vendor left
    // out for a reader who may not read whom the pay goes to.
    // An owner's statement names its driver only where its company's
    // preferences show the driver's name.
    void addDriverPayee(const std::string &driverName, const std::string &payTo, bool owner);
    // The name a driver's or an owner's statement is titled with: the
    // driver's, or for an owner whose company hides the driver's name, whom
    // the pay goes to (empty when its reader may not read that).
    std::string titleName(const std::string &driverName, const std::string &payTo, bool owner) const;
    // The payee's settlements of the year of `date` up to it: {"gross",
    // "net"} summed from their pay checks and totals. `payee` names the
    // payee as a settlement does ("driverId" with "type", "carrierId" or
    // "UserID"); `except` is left out (a settlement counted apart).
    static nlohmann::json yearToDateOf(RecordStore &store, const ListContext &context,
        const std::string &tenant, const nlohmann::json &payee, const std::string &date, std::int64_t except);

    std::string pdf() const;
    // The note of a pay run being prepared whose total is negative.
    void noteCarriedDebt(double total);

    // An amount as money: two decimals, thousands grouped ("-1,234.50").
    static std::string money(double amount);
    // A date or date-time as the statement prints it: MM/dd/yyyy, a time
    // on its day in `zone` (TimeZone::dayOf()).
    static std::string date(const std::string &value, const std::string &zone = {});
    // The line of the settlement's date and cutoff among the facts.
    void addPeriod(const std::string &settlementDate, const std::string &cutoffDate);

    // A stored settlement's statement, its items read from the records that
    // name it.
    static SettlementStatement ofStored(RecordStore &store, const ListContext &context,
        const std::string &tenant, std::int64_t id, const nlohmann::json &settlement);
    // Where a stored settlement's statement is mailed, {"email", "name"}: the
    // pay-to vendor when it has an address, else the payee (a staff user's
    // personal address, else the login one). The e-mail may be empty; the
    // object is empty when the settlement names no payee.
    static nlohmann::json recipientOf(RecordStore &store, const ListContext &context,
        const std::string &tenant, const nlohmann::json &settlement);
    // The sentence a post or a sending job reports for a settlement it could
    // not mail because no address is known.
    static std::string notMailed(std::int64_t id, const nlohmann::json &recipient);

    // The unit number of a truck; empty when there is none.
    static std::string truckUnit(
        RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t truckId);
    // The rows of fuel-card transactions, express codes and tolls in the
    // statement's shapes, from their records.
    // A fuel row's discount and amount are what its driver is charged (`fuel`).
    static nlohmann::json fuelCardRow(const nlohmann::json &record, const FuelAmount &fuel);
    static nlohmann::json expressCodeRow(const nlohmann::json &record);
    static nlohmann::json tollRow(const nlohmann::json &record, const std::string &truck);
    // What a driver's statement may show of a leg besides its places:
    // {"originAddress", "destinationAddress"} (the name and address of the
    // leg's locations; empty when it names none) and {"loadedTrailer",
    // "emptyTrailer"} of its order.
    static nlohmann::json legDetails(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t movementId, std::int64_t orderId);
};

} // namespace localserver

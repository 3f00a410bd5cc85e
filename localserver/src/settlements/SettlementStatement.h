#pragma once

#include "records/ListEngine.h"
#include "records/RecordShape.h"
#include "settlements/FuelAmount.h"
#include "settlements/StatementPreferences.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace httplib {
struct Response;
} // namespace httplib

namespace localserver {

class Caller;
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
    std::string title;              // "Settlement 8", "Settlement preview": the payee's name follows
    std::vector<std::string> facts; // under the payee's lines: the company, the period
    std::string payee;              // "Driver", "Owner", "Carrier" or "Staff"
    std::string payeeName;          // the driver's (an owner's statement: its driver's), carrier's or user's
    // Whom the pay goes to: a vendor's name, empty for none. A statement
    // is answered as its figures (figures()), which the edge masks for its
    // reader before it prints them (print()): whom the pay goes to and each
    // leg's pay method are left out for who may not read them, and a paper
    // shows no more than his answers do.
    std::string payTo;
    bool showsPayMethods = true;
    // The payee the figures name, by which the edge picks the read rights:
    // a driver's (or owner's) and a staff user's statement; the stored
    // settlement's own by its path.
    std::int64_t driverId = 0, userId = 0;
    std::vector<nlohmann::json> movements, charges, fuelCards, expressCodes, tolls;
    nlohmann::json figures = nlohmann::json::object();
    std::string note; // under the totals
    // How a driver's or an owner's statement is printed: its company's
    // preferences, the driver's type ("Company", "Owner", "Lease") and the
    // payee's year to date ({"gross", "net"} of its settlements of the year
    // up to this one, this one included; null when not counted).
    StatementPreferences preferences;
    // The company's time zone: each date prints the company's day of its time.
    std::string zone;
    std::string driverType;
    nlohmann::json yearToDate;

    // The statement as figures (what the edge masks), and back. A
    // "fileName" member of the figures names the PDF print() answers.
    nlohmann::json toFigures() const;
    static SettlementStatement ofFigures(const nlohmann::json &figures);
    // Prints masked figures as the statement's PDF into an answer.
    static void print(const nlohmann::json &figures, httplib::Response &res);
    // What the figures of a stored settlement's statement draw on: whom it
    // pays (the settlement's own "vendorId", by its payee's right) and the
    // legs' pay methods (the driver's "payMethod"). Printed as its PDF.
    static AnswerShape storedAnswers();
    // The same of a pay run's preview, before there is a settlement: whom
    // the driver's, the owner's or the staff user's pay goes to, and the
    // legs' pay methods.
    static AnswerShape previewAnswers();
    // A stored settlement's statement as `caller` reads it, for a paper
    // that leaves as a file or a mail rather than as an answer.
    static std::string pdfFor(const Caller &caller, RecordStore &store, const ListContext &context,
        const std::string &tenant, std::int64_t id, const nlohmann::json &settlement);

    // The lines that name the payee and whom it is paid to, first of the facts.
    std::vector<std::string> payeeLines() const;
    // The name the statement is titled with: the payee's, or for an owner
    // whose company hides the driver's name, whom the pay goes to.
    std::string titleName() const;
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
    static nlohmann::json legDetails(RecordStore &store, const ListContext &context,
        const std::string &tenant, std::int64_t movementId, std::int64_t orderId);
};

} // namespace localserver

/*
 * Seeds pairs of records for fuel card purchases: the object as a card provider reports it, and
 * the company's own transaction that points to it. The seeding call checks its marker inside a
 * transaction, then runs one function per provider, which spells out both sides and passes them to
 * a shared helper that stores the original, links it and works out the total. Those functions
 * share nothing but the writer, so their order decides only the order of the records. One purchase
 * breaks the pattern: its transaction has to be there already and just gets its original.
 */
#include "demo/DemoProviderTransactions.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

#include <cmath>

namespace localserver {
namespace {

using nlohmann::json;

// Keeps the provider's object and the company's transaction that names it.
// The company's record takes the card, date, invoice, unit, place and
// figures the provider gave.
void reported(DemoWriter &t, const char *provider, const json &object, json transaction)
{
    // The original goes in first because the transaction stores its id. The object is kept whole
    // under one field, since the providers share no common set of keys.
    const std::int64_t original = t.add("fuel-card-provider-transactions", { { "transaction", object } });
    transaction["provider"] = provider;
    transaction["fuelCardTransactionId"] = original;
    // A caller that gives a type keeps it ("Reefer", "NonFuel"); the others count as fuel.
    if (!transaction.contains("type"))
        transaction["type"] = "Fuel";
    // Fees add to the amount and the discount comes off: 1.25 + 48.00 - 1.20 makes 48.05. The
    // figures are read from the company's side, so oil, merchandise or exhaust fluid that appear
    // only in the original stay out of the total.
    const double total = DemoWriter::number(transaction, "fees") + DemoWriter::number(transaction, "amount")
        - DemoWriter::number(transaction, "discount");
    // Rounded to whole cents, as a sum of binary fractions can carry a tail past the second
    // decimal: 1.25 + 159.99 - 2.40 is kept as 158.84.
    transaction["total"] = std::round(total * 100) / 100;
    transaction["originalDiscount"] = DemoWriter::number(transaction, "discount");
    t.add("fuel-card-transactions", transaction);
}

// A credit, written with opposite signs on the two sides. The original's negative parts add up to
// its amount due: -412.37 fuel, -17 oil, -5 product and -2.50 fee make -436.87. The company's side
// takes only the fuel and the fee, unsigned, for a total of 414.87, so the two totals differ in
// more than their sign.
void comdata(DemoWriter &t)
{
    // Cancelled: Comdata credits the tractor fuel, the oil and a product of
    // the day before, on the day truck 101 delivered NW-1010 (the tank TCS
    // billed that morning, TC-71002, is what the truck burnt).
    const std::string date = t.at(-5, "09:15:00Z");
    reported(t, "Comdata",
        { { "id", 48213 }, { "accountCode", "NW001" }, { "customerId", "77120" }, { "transactionDate", date },
            { "transactionNumberIndicator", 1 }, { "transactionNumber", "48213" }, { "unitNumber", "101" },
            { "truckStopCode", "IL214" }, { "truckStopName", "Pilot Joliet" }, { "truckStopCity", "Joliet" },
            { "truckStopState", "IL" }, { "truckStopInvoiceNumber", "77881204" },
            { "totalAmountDue", -436.87 }, { "fuelOilFees", -2.5 }, { "serviceUsed", "W" },
            { "tractorFuelPricePerGallon", 4.063 }, { "numReeferGallons", 0 }, { "reeferPricePerGallon", 0 },
            { "costOfReeferFuel", 0 }, { "numQuartsOil", -2 }, { "costOfOil", -17 },
            { "cashAdvanceAmount", 0 }, { "chargesForCashAdvance", 0 }, { "driverName", "Maria Lopez" },
            { "tripNumber", "T-20931" }, { "hubometerReading", "418220" }, { "cardNumber", "5567012345" },
            { "employeeNumber", "E1044" }, { "nonFundedItem", "" }, { "productAmount1", -5 },
            { "productAmount2", 0 }, { "productAmount3", 0 }, { "trailerNumber", "53-201" },
            { "cancelFlag", true }, { "dateOfOriginalTransaction", t.day(-6) }, { "otherFuelGallons", 0 },
            { "otherFuelPPG", 0 }, { "otherFuelCost", 0 }, { "recordIdentifier", "C1" },
            { "costOfTractorFuel", -412.37 }, { "numTractorGallons", -101.5 } },
        // The credit's gallons, fuel cost and fee as Comdata gave them, in
        // the unsigned figures of the transaction page (the original's
        // record "C1" and its negative amounts say it is a credit; the oil
        // and the product are no fuel of it).
        { { "cardNumber", "5567012345" }, { "transactionDate", date }, { "invoice", "CD-48213C" },
            { "unit", "101" }, { "locationName", "Pilot Joliet 214" }, { "city", "Joliet" },
            { "state", "IL" }, { "item", "ULSD" }, { "retailUnitPrice", 4.063 }, { "yourUnitPrice", 4.063 },
            { "quantity", 101.5 }, { "amount", 412.37 }, { "fees", 2.5 }, { "discount", 0 } });
}

// One stop with four products, of which the company's transaction keeps only the diesel. The
// original's total holds them all: 48.00 diesel, 45.33 reefer fuel, 38.50 and 12.00 for the
// products, plus 1.25 in fees and less 1.20 discount, make 143.88. The discount is the price gap
// over the gallons, 12 times (4.00 - 3.90), so a change to one of these figures has to be carried
// through to the others on both sides.
void fleetOne(DemoWriter &t)
{
    // Truck 102 on NW-1023, from Omaha to Indianapolis.
    const std::string date = t.at(-18, "11:40:00Z");
    reported(t, "FleetOne",
        { { "id", 30518 }, { "cardNumber", "70881234" }, { "date", date }, { "unitNumber", "102" },
            { "truckStopNumber", "04417" }, { "truckStopName", "TA Joliet" }, { "truckStopCity", "Joliet" },
            { "truckStopState", "IL" }, { "dieselGallons", 12.0 }, { "dieselAmount", 48.0 },
            { "reeferGallons", 12.25 }, { "reeferAmount", 45.33 }, { "productCode1", "7" },
            { "productAmount1", 38.5 }, { "productCode2", "5" }, { "productAmount2", 12 },
            { "productCode3", "" }, { "productAmount3", 0 }, { "discount", 1.2 }, { "fuelRelatedFees", 1.25 },
            { "cashAdvance", 0 }, { "cashAdvanceFees", 0 }, { "netPPU", 3.9 }, { "totalAmount", 143.88 } },
        { { "cardNumber", "70881234" }, { "transactionDate", date }, { "invoice", "FO-30518" },
            { "unit", "102" }, { "locationName", "TA Joliet" }, { "city", "Joliet" }, { "state", "IL" },
            { "item", "ULSD" }, { "retailUnitPrice", 4.0 }, { "yourUnitPrice", 3.9 }, { "quantity", 12.0 },
            { "amount", 48.0 }, { "fees", 1.25 }, { "discount", 1.2 } });
}

// The company's side names neither a unit nor an item, and the original has no unit number to take
// one from. 12.5 gallons come to 49.86 at 3.989 and to 48.61 at the discounted 3.889; the gap of
// 1.25 is the discount. The amount stays at the retail price because the helper takes the discount
// off itself: 2.00 + 49.86 - 1.25 = 50.61.
void relay(DemoWriter &t)
{
    const std::string date = t.at(-2, "15:05:00Z");
    reported(t, "Relay",
        { { "id", 88410 }, { "createdAt", date }, { "city", "Effingham" }, { "state", "IL" },
            { "driverName", "Daniel Brooks" }, { "productType", "Diesel" },
            { "locationName", "Love's Travel Stop 615" }, { "cardNumber", "RLY4471020388120" },
            { "fees", 2.0 }, { "quantity", 12.5 }, { "retailUnitPrice", 3.989 },
            { "totalRetailPrice", 49.86 }, { "discountedUnitPrice", 3.889 },
            { "totalDiscountedPrice", 48.61 } },
        { { "cardNumber", "RLY4471020388120" }, { "transactionDate", date }, { "invoice", "RL-88410" },
            { "locationName", "Love's Travel Stop 615" }, { "city", "Effingham" }, { "state", "IL" },
            { "retailUnitPrice", 3.989 }, { "yourUnitPrice", 3.889 }, { "quantity", 12.5 },
            { "amount", 49.86 }, { "fees", 2.0 }, { "discount", 1.25 } });
}

// The provider reports its products in numbered groups, and an unused group holds empty texts and
// zeros. Fuel at 26 times 4.00 and exhaust fluid at 5.68 times 4.00 make the 126.72 paid, and the
// rebate of 2.60 leaves 124.12. Only group 1 becomes the company's transaction, whose total of
// 101.40 equals that group's net amount.
void motive(DemoWriter &t)
{
    // Diesel and DEF: the third item group stays empty. Truck 103 on its
    // way home to Chicago with NW-2123.
    const std::string date = t.at(-27, "12:20:00Z");
    reported(t, "Motive",
        { { "id", 1207 }, { "transactionDate", date }, { "cardNumber", "MTV00902214" },
            { "driverName", "Daniel Brooks" }, { "vehicleId", "103" },
            { "merchantName", "Flying J Travel Center" }, { "merchantCity", "Kankakee" },
            { "merchantState", "IL" }, { "invoiceNumber", "FJ-556120" }, { "category1", "Fuel" },
            { "category2", "DEF" }, { "category3", "" }, { "description1", "Diesel #2 ultra low sulfur" },
            { "description2", "Diesel exhaust fluid, bulk" }, { "description3", "" },
            { "amountPaid", 126.72 }, { "rebates", 2.6 }, { "netAmount", 124.12 }, { "cost1", 104.0 },
            { "cost2", 22.72 }, { "cost3", 0 }, { "rebate1", 2.6 }, { "rebate2", 0 }, { "rebate3", 0 },
            { "netAmount1", 101.4 }, { "netAmount2", 22.72 }, { "netAmount3", 0 }, { "quantity1", 26.0 },
            { "quantity2", 5.68 }, { "quantity3", 0 }, { "pricePerUnit1", 4.0 }, { "pricePerUnit2", 4.0 },
            { "pricePerUnit3", 0 }, { "yourPrice1", 3.9 }, { "yourPrice2", 4.0 }, { "yourPrice3", 0 } },
        { { "cardNumber", "MTV00902214" }, { "transactionDate", date }, { "invoice", "MT-1207" },
            { "unit", "103" }, { "locationName", "Flying J Travel Center" }, { "city", "Kankakee" },
            { "state", "IL" }, { "item", "ULSD" }, { "retailUnitPrice", 4.0 }, { "yourUnitPrice", 3.9 },
            { "quantity", 26.0 }, { "amount", 104.0 }, { "fees", 0 }, { "discount", 2.6 } });
}

// Two purchases that came in over two connections. The first one's transaction is looked up by its
// invoice and not created; the second goes through the shared helper as a new pair.
void efs(DemoWriter &t)
{
    // Maria's EFS purchase, reported through the SOAP connection.
    if (const std::int64_t soap = t.find("fuel-card-transactions", "invoice", "EFS-55120")) {
        // Stored without the helper, so nothing in the transaction is worked out again and only
        // its link changes. When the invoice is not found, no original is written either. 24
        // gallons come to 92.14 at 3.839 and to 95.02 at the retail 3.959, which leaves the
        // discount of 2.88.
        const std::int64_t original = t.add("fuel-card-provider-transactions",
            { { "transaction",
                { { "id", 55120 }, { "cardNumber", "7083050012340101" }, { "transactionDate", t.day(-24) },
                    { "invoice", "EFS-55120" }, { "unit", "101" }, { "locationName", "Love's Travel Stop" },
                    { "city", "Kenosha" }, { "state", "WI" }, { "fees", 0 }, { "item", "DSL" },
                    { "unitPrice", 3.839 }, { "retailUnitPrice", 3.959 }, { "quantity", 24 },
                    { "amount", 92.14 }, { "discount", 2.88 }, { "retailAmount", 95.02 },
                    { "useType", 1 } } } });
        t.update("fuel-card-transactions", soap, { { "fuelCardTransactionId", original } });
    }
    // Truck 103 on NW-1009's load out to Omaha, west of Chicago.
    const std::string day = t.day(-1);
    // The original gives just a day, while the company's transaction takes a full time, so a fixed
    // 18:00 UTC is joined to the same day. The type is spelled out because the helper would
    // otherwise call this plain fuel.
    reported(t, "EfsIMAP",
        { { "id", 61207 }, { "cardNumber", "7083050012340103" }, { "transactionDate", day },
            { "invoice", "EFS-61207" }, { "unit", "103" }, { "locationName", "Petro Stopping Center" },
            { "city", "Rochelle" }, { "state", "IL" }, { "fees", 2.0 }, { "item", "RFR" },
            { "unitPrice", 3.7 }, { "retailUnitPrice", 3.85 }, { "quantity", 40 }, { "amount", 148.0 },
            { "discount", 6.0 }, { "retailAmount", 0 }, { "useType", 2 } },
        { { "type", "Reefer" }, { "cardNumber", "7083050012340103" },
            { "transactionDate", day + "T18:00:00Z" }, { "invoice", "EFS-61207" }, { "unit", "103" },
            { "locationName", "Petro Stopping Center" }, { "city", "Rochelle" }, { "state", "IL" },
            { "item", "RFR" }, { "retailUnitPrice", 3.85 }, { "yourUnitPrice", 3.7 }, { "quantity", 40 },
            { "amount", 148.0 }, { "fees", 2.0 }, { "discount", 6.0 } });
}

// The original's amount to pay covers diesel, exhaust fluid and fee: 88.80 + 18.90 + 1.50 - 1.78 =
// 107.42, where 18.90 is 4.5 gallons at 4.20. The company's side takes the diesel alone and totals
// 88.52. Its own unit price spreads the discount over the gallons: 3.70 - 1.78 / 24 gives 3.626.
// The original has no station name, so the transaction goes without one.
void compass(DemoWriter &t)
{
    // Truck 104 coming in to Chicago with NW-1024, on the morning it
    // delivers the load.
    const std::string date = t.at(-1, "11:10:00Z");
    reported(t, "Compass",
        { { "id", 22190 }, { "transactionDate", date }, { "cardNumber", "60115523" },
            { "invoice", "CP-22190" }, { "unit", "104" }, { "city", "Peotone" }, { "state", "IL" },
            { "fee", 1.5 }, { "amount", 88.8 }, { "discount", 1.78 }, { "reeferAmount", 0 },
            { "reeferDiscount", 0 }, { "additive", 18.9 }, { "cash", 0 }, { "carrierCashAdvanceFee", 0 },
            { "oil", 0 }, { "other", 0 }, { "ppg", 3.7 }, { "quantity", 24.0 }, { "defQuantity", 4.5 },
            { "defppg", 4.2 }, { "reeferQuantity", 0 }, { "reeferPpg", 0 }, { "totalToPay", 107.42 },
            { "costPlusDiscount", 0.12 } },
        { { "cardNumber", "60115523" }, { "transactionDate", date }, { "invoice", "CP-22190" },
            { "unit", "104" }, { "city", "Peotone" }, { "state", "IL" }, { "item", "ULSD" },
            { "retailUnitPrice", 3.7 }, { "yourUnitPrice", 3.626 }, { "quantity", 24.0 }, { "amount", 88.8 },
            { "fees", 1.5 }, { "discount", 1.78 } });
}

// The first purchase mixes diesel, exhaust fluid and a shop item: 96.00 + 14.24 + 13.00, plus the
// fee of 1.00 and less the discount of 1.75, is the 122.49 due. The company's transaction keeps
// the diesel, with a total of 95.25 and an own price of 4.00 - 1.75 / 24, or 3.927.
void loves(DemoWriter &t)
{
    // Truck 102 on its way home to Dallas with NW-2122.
    const std::string date = t.at(-24, "13:55:00Z");
    reported(t, "LOVEs",
        { { "id", 90311 }, { "transactionDate", date }, { "cardNumber", "LV5512" }, { "unit", "102" },
            { "cardholderName", "Northwind Freight Lines" }, { "driverCode", 1042 },
            { "product1Description", "Wiper blades" }, { "truckStop", "Love's #311" },
            { "city", "Sulphur Springs" }, { "state", "TX" }, { "discount", 1.75 },
            { "totalAmountDue", 122.49 }, { "dieselGrossCost", 96.0 }, { "reeferCost", 0 },
            { "defCost", 14.24 }, { "oilCost", 0 }, { "fee", 1.0 }, { "cashAdvanceAmount", 0 },
            { "cashAdvanceCharges", 0 }, { "product1Amount", 13.0 }, { "dieselGallons", 24.0 },
            { "reeferGallons", 0 }, { "defGallons", 3.4 }, { "quartsOfOil", 0 } },
        { { "cardNumber", "LV5512" }, { "transactionDate", date }, { "invoice", "LV-90311" },
            { "unit", "102" }, { "locationName", "Love's #311" }, { "city", "Sulphur Springs" },
            { "state", "TX" }, { "item", "ULSD" }, { "retailUnitPrice", 4.0 }, { "yourUnitPrice", 3.927 },
            { "quantity", 24.0 }, { "amount", 96.0 }, { "fees", 1.0 }, { "discount", 1.75 } });
    // Love's sent the purchase without its own id: no original to show.
    const std::string later = t.at(-24, "14:05:00Z");
    // The helper does not look at the id inside the object, so this purchase is stored and linked
    // like the others, with an original whose id is 0. Without fee or discount its total is the
    // plain amount, 6 gallons at 4.00.
    reported(t, "LOVEs",
        { { "id", 0 }, { "transactionDate", later }, { "cardNumber", "LV5512" }, { "unit", "102" },
            { "truckStop", "Love's #311" }, { "dieselGrossCost", 24.0 }, { "dieselGallons", 6.0 } },
        { { "type", "NonFuel" }, { "cardNumber", "LV5512" }, { "transactionDate", later },
            { "invoice", "LV-90312" }, { "unit", "102" }, { "locationName", "Love's #311" },
            { "city", "Sulphur Springs" }, { "state", "TX" }, { "retailUnitPrice", 4.0 },
            { "yourUnitPrice", 4.0 }, { "quantity", 6.0 }, { "amount", 24.0 }, { "fees", 0 },
            { "discount", 0 } });
}

void tcs(DemoWriter &t)
{
    // Every value TCS reports, each its own. Truck 101 with NW-1010, the
    // morning of its delivery.
    const std::string date = t.at(-5, "09:30:00Z");
    reported(t, "TcsIMAP",
        { { "id", 71002 }, { "transactionDate", date }, { "cardNumber", "TCS0019921" },
            { "unitNumber", "101" }, { "driverName", "Maria Lopez" }, { "trailerNumber", "53-118" },
            { "truckStop", "TA Effingham" }, { "city", "Effingham" }, { "state", "IL" },
            { "checkDriverInformation", "EXP-4471" }, { "fuelAmount", 401.5 }, { "fuelDiscount", 10.04 },
            { "bioAmount", 22.1 }, { "bioDiscount", 0.55 }, { "reeferAmount", 41.3 },
            { "reeferDiscount", 1.03 }, { "oilAmount", 9.99 }, { "defAmount", 18.75 }, { "gasAmount", 7.6 },
            { "cash", 50.0 }, { "checkAmount", 25.0 }, { "discount", 11.62 }, { "companyDiscount", 6.0 },
            { "driverDiscount", 5.62 }, { "fee", 2.5 }, { "amount", 566.24 }, { "fuelQuantity", 101.65 },
            { "fuelPpg", 3.95 }, { "bioPpg", 4.019 }, { "reeferPpg", 3.835 }, { "defPpg", 4.167 },
            { "gasPpg", 3.8 }, { "bioQuantity", 5.5 }, { "reeferQuantity", 10.77 }, { "oilQuantity", 2.0 },
            { "defQuantity", 4.5 }, { "gasQuantity", 2.0 } },
        { { "cardNumber", "TCS0019921" }, { "transactionDate", date }, { "invoice", "TC-71002" },
            { "unit", "101" }, { "locationName", "TA Effingham" }, { "city", "Effingham" }, { "state", "IL" },
            { "item", "ULSD" }, { "retailUnitPrice", 3.95 }, { "yourUnitPrice", 3.851 },
            { "quantity", 101.65 }, { "amount", 401.52 }, { "fees", 2.5 }, { "discount", 10.04 } });
}

// Fuel and merchandise share one original: 42.90 + 12.50 = 55.40, and the discount of 0.44 leaves
// 54.96 invoiced. The merchandise does not reach the company's transaction, whose total is 42.46.
// The discount is 0.04 on each of the 11 gallons, the gap between the two unit prices. The
// original has a store number but no name, so the location name is made to end in that number.
void pilotFlyingJ(DemoWriter &t)
{
    // Truck 104 on its way to Nashville with NW-2128, on the morning it
    // delivers the load (the day its leg's diesel is booked on).
    const std::string date = t.at(-18, "12:45:00Z");
    reported(t, "PilotFlyJ",
        { { "id", 66093 }, { "transactionDate", date }, { "cardNumber", "PFJ7712" },
            { "cardDescription", "Northwind Truck 104" }, { "storeCity", "Gary" }, { "storeState", "IN" },
            { "product", "Diesel" }, { "driver", "Daniel Brooks" }, { "trailer", "53-207" },
            { "vehicle", "104" }, { "fuel", 42.9 }, { "merchandise", 12.5 }, { "detailTotal", 55.4 },
            { "invoiceAmount", 54.96 }, { "quantity", 11.0 }, { "transactionNumber", 66093 },
            { "storeNumber", 1147 }, { "odometer", "412877" }, { "discount", 0.44 } },
        { { "cardNumber", "PFJ7712" }, { "transactionDate", date }, { "invoice", "PJ-66093" },
            { "unit", "104" }, { "locationName", "Pilot Flying J 1147" }, { "city", "Gary" },
            { "state", "IN" }, { "item", "ULSD" }, { "retailUnitPrice", 3.9 }, { "yourUnitPrice", 3.86 },
            { "quantity", 11.0 }, { "amount", 42.9 }, { "fees", 0 }, { "discount", 0.44 } });
}

// The original keeps more decimals than the company's record: 40 times 3.9997 is 159.988 there and
// 159.99 here. Both sides still end at 158.84, amount plus fee less discount; the tax is listed in
// the original but is no part of that sum. No code turns the lower-case state into "IL": both
// spellings are written out, so a change to one side does not reach the other.
void quikq(DemoWriter &t)
{
    // QuikQ's texts as QuikQ sent them: the state in lower case, the name
    // with leading blanks.
    // Truck 102 on NW-1003's empty run from St. Louis to Green Bay.
    const std::string date = t.at(-1, "08:40:00Z");
    reported(t, "QuikqIMAP",
        { { "id", 40771 }, { "transactionDate", date }, { "cardNumber", "QQ40001234" },
            { "unitNumber", "102" }, { "driverName", "   Aisha Khan" }, { "trailerNumber", "53-330" },
            { "transactionNumber", "40771" }, { "sequenceNumber", 845 }, { "posTicketNumber", "778120" },
            { "truckStop", "Road Ranger" }, { "city", "Rockford" }, { "state", "il" },
            { "productDescription", "ULSD" }, { "amount", 159.988 }, { "discount", 2.4 }, { "tax", 8.26 },
            { "fee", 1.25 }, { "quantity", 40.0 }, { "ppg", 3.9997 }, { "adjustedPpg", 3.9396 },
            { "total", 158.84 } },
        { { "cardNumber", "QQ40001234" }, { "transactionDate", date }, { "invoice", "QQ-40771" },
            { "unit", "102" }, { "locationName", "Road Ranger" }, { "city", "Rockford" }, { "state", "IL" },
            { "item", "ULSD" }, { "retailUnitPrice", 3.9997 }, { "yourUnitPrice", 3.9396 },
            { "quantity", 40.0 }, { "amount", 159.99 }, { "fees", 1.25 }, { "discount", 2.4 } });
}

} // namespace

bool DemoProviderTransactions::seed(RecordStore &store, CompanyContext &companies)
{
    // Becomes true only at the end of the callback. The early return on a found marker ends just
    // the callback, so the method then reports false and writes nothing.
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-provider-transactions'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        comdata(north);
        fleetOne(north);
        relay(north);
        motive(north);
        // The one call that depends on a card transaction seeded earlier; the others only add
        // records.
        efs(north);
        compass(north);
        loves(north);
        tcs(north);
        pilotFlyingJ(north);
        quikq(north);
        // The marker is set even when that earlier transaction was not found, so a later call does
        // not come back to link it.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-provider-transactions', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver

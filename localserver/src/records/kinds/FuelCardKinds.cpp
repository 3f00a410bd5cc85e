#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> fuelCardKinds()
{
    std::vector<RecordKind> kinds;

    // A card or transponder is free, on a truck (truckId), on a driver
    // (driverId), or both. truckId is a plain number, not a relation: the
    // demo seeds cards before the fleet and points them at it afterwards.
    // A card is known by its number, its RFID tag or both: neither field is
    // required alone, the kind's rules want one of them.
    RecordKind cards;
    cards.path = "fuel-cards";
    cards.fields = { indexed(text("cardNumber", "Card number")), text("rfid", "RFID"),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        // The card's provider by its key name (Comdata, EFS, TCS ...).
        withDefault(text("provider", "Provider"), "None") };
    // The card's form, and the driver's and truck's pages that hand cards
    // out.
    declareWritable(cards, { "cardNumber", "rfid", "truckId", "driverId", "active", "provider" });
    cards.relations = { { "driver", "drivers", "driverId" } };
    cards.defaultSort = { "cardNumber||ASC" };
    kinds.push_back(std::move(cards));

    // One purchase made with a company fuel card. "type" (NonFuel, Fuel,
    // Reefer, CashAdvance) and "provider" (None, EfsSOAP, TcsIMAP ...) are key
    // names; a transaction that came from a provider names the provider's own
    // record of it in "fuelCardTransactionId" and keeps that record's date.
    // "originalDiscount" is the provider's discount, the base of a driver's
    // discount of kind FuelProviderDiscount. "driverGroups" is the list
    // [{id}] of the driver groups it is charged to.
    RecordKind transactions;
    transactions.path = "fuel-card-transactions";
    transactions.fields = { indexed(text("cardNumber", "Card number")),
        indexed(field("transactionDate", FieldType::DateTime, "Transaction date")),
        text("invoice", "Invoice"), text("unit", "Unit"), text("locationName", "Location"),
        text("city", "City"), text("state", "State"), text("item", "Item"),
        withDefault(text("type", "Type"), "NonFuel"), withDefault(text("provider", "Provider"), "None"),
        withDefault(field("yourUnitPrice", FieldType::Number, "Your unit price"), 0),
        withDefault(field("retailUnitPrice", FieldType::Number, "Retail unit price"), 0),
        withDefault(field("quantity", FieldType::Number, "Quantity"), 0),
        withDefault(field("amount", FieldType::Number, "Amount"), 0),
        withDefault(field("fees", FieldType::Number, "Fees"), 0),
        withDefault(field("discount", FieldType::Number, "Discount"), 0),
        withDefault(field("total", FieldType::Number, "Total"), 0),
        withDefault(field("originalDiscount", FieldType::Number, "Original discount"), 0),
        field("fuelCardTransactionId", FieldType::Integer, "Provider transaction"),
        withDefault(field("paidByDriver", FieldType::Bool, "Paid by driver"), false),
        field("driverGroups", FieldType::Json, "Driver groups") };
    // The transaction's form and the cards' import; its total, provider, the
    // provider's discount and own record are the import's and the kind's
    // rules', and the settlement that holds it the pay run's.
    declareWritable(transactions,
        { "cardNumber", "transactionDate", "invoice", "unit", "locationName", "city", "state", "item", "type",
            "yourUnitPrice", "retailUnitPrice", "quantity", "amount", "fees", "discount", "paidByDriver",
            "driverGroups", "driverId", "truckId", "payToOwner" });
    transactions.relations = { { "driver", "drivers", "driverId" } };
    transactions.defaultRelations = { "driver" };
    transactions.defaultSort = { "transactionDate||DESC" };
    kinds.push_back(std::move(transactions));

    // A provider's own record of a purchase, as the provider sent it: the
    // object (its "id" and the provider's keys) kept whole in "transaction".
    // A fuel-card transaction names it in "fuelCardTransactionId" and answers
    // it as its "extraData.originalTransaction". Written by the provider
    // imports only: clients read it.
    RecordKind originals;
    originals.path = "fuel-card-provider-transactions";
    originals.fields = { field("transaction", FieldType::Json, "Provider transaction") };
    kinds.push_back(std::move(originals));

    // The connections through which the service reaches a fuel-card
    // provider: credentials, a mailbox (host, port, encryption, the subject
    // of the provider's mails) or a policy ("subject" of EfsSOAP and Relay).
    // "provider" and "type" (Default, Custom) are key names; the password is
    // kept encrypted. The Motive connection is the service's: "loggedIn" is
    // set by its web sign-in.
    RecordKind providers;
    providers.path = "fuel-card-providers";
    providers.fields = { indexed(text("name", "Name")), text("provider", "Provider"), text("login", "Login"),
        field("password", FieldType::Secret, "Password"), text("subject", "Subject"),
        text("host", "Mail server"), field("port", FieldType::Integer, "Port"),
        text("encryption", "Encryption"), withDefault(text("type", "Type"), "Default"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        withDefault(field("testEnv", FieldType::Bool, "Test environment"), false),
        indexed(field("companyId", FieldType::Integer, "Company")),
        field("startDate", FieldType::Date, "Start date"),
        withDefault(field("loggedIn", FieldType::Bool, "Connected"), false),
        // What the last connection to the provider reported, and when.
        text("status", "Status"), field("lastConnectionDate", FieldType::DateTime, "Last connection") };
    // The account's form in Preferences; the web sign-in's connection and
    // what the last connection reported are the service's.
    declareWritable(providers,
        { "name", "provider", "login", "password", "subject", "host", "port", "encryption", "type", "active",
            "testEnv", "companyId", "startDate" });
    providers.relations = { { "company", "companies", "companyId" } };
    providers.defaultSort = { "name||ASC" };
    kinds.push_back(std::move(providers));

    RecordKind transponders;
    transponders.path = "transponders";
    transponders.fields = { indexed(required(text("transponderNumber", "Transponder"))),
        text("provider", "Provider"), indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)) };
    // The transponder's form, and the driver's and truck's pages that hand
    // them out.
    declareWritable(transponders, { "transponderNumber", "provider", "truckId", "driverId", "active" });
    transponders.relations = { { "driver", "drivers", "driverId" } };
    transponders.defaultSort = { "transponderNumber||ASC" };
    kinds.push_back(std::move(transponders));

    return kinds;
}

} // namespace localserver

#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace localserver {

class AccountStore;
class FileStore;

// Stored settlements as their page reads and corrects them, under "/api/app/":
//   GET  settlements/<id>  the record with "type" (the payee's key: Driver,
//        Owner, Carrier, Staff), "userId", "driverGroups" [{id, name}] and
//        "extraData" {grossPayTotal, qbListId}
//   PUT  settlements/<id> (right 127) {"date" (required), "driverGroups",
//        "payToId" (a vendor or null), staff "paycheck" and "total"}; the
//        paired settlement takes the same date and groups
//   GET  settlements/<id>/counters  driverMovements, fuelCardTransactions,
//        expressCodes, tollTransactions, driverCharges, carrierMovements,
//        carrierCharges, userCharges, files
//   GET  settlements/<id>/<list>/list  for driver-charges, fuel-card-
//        transactions, money-codes, tolls, movements, carrier-charges and
//        user-charges: the settlement's items of that kind (fuel rows with
//        the fees, discount and total their driver is charged, FuelAmount)
//   GET  settlements/<id>/offer/<list>/list (and /list/search) for fuel-card-transactions,
//        money-codes and tolls: the payee's items its attach takes (as its
//        pay run offers them, the owner's or the driver's side by the
//        settlement), narrowed by the list's own filter and search
//   POST|DELETE settlements/<id>/<kind>/<item>  (right 127) attaches or
//        detaches one of the payee's items (movements, charges, fuel-card-
//        transactions, money-codes, tolls): one of another payee, settled
//        elsewhere, carrying a skip mark or one its pickers do not offer
//        (SettlementOffer: after the cutoff, of an order its runs do not
//        pay, of the other side of a driver's pay ...) is 409; the figures are counted
//        again as the post counts them (SettlementCount), a driver's paired
//        owner settlement with them, and the PDF of before is kept among the
//        settlement's files as "Settlement_<id>_<date>_outdated.pdf"; a
//        movement of an owner's settlement is its driver's settlement's
//   GET  settlements/<id>/email  the pay-to vendor's address, else the payee's
class StoredSettlementRoutes
{
public:
    static constexpr int settlementEditRight = 127;

    StoredSettlementRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts,
        FileStore &files, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_files(files)
        , m_records(records)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

    // The settlement's statement as the service renders it now.
    static std::string pdfOf(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id, const nlohmann::json &settlement);

private:
    bool handle(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void requireEditRight(const Session &session) const;
    ListScope scope(const std::string &path, const std::string &tenant) const;
    nlohmann::json settlement(const RecordTarget &target, std::int64_t id);
    void read(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void update(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void counters(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void list(const RecordTarget &target, std::int64_t id, const std::string &kind,
        const httplib::Request &req, httplib::Response &res);
    // The settlement's legs as it counted them when it took them (its own
    // rows): their rate, miles and gross pay, whatever the order's rate
    // became since.
    std::string countedLegs(const std::string &tenant, std::int64_t settlementId, const std::string &listed) const;
    // A list answer of the settlement's fuel rows with the fees, discount
    // and total its driver is charged.
    std::string chargedFuel(const std::string &tenant, const nlohmann::json &settlement,
        const std::string &listed) const;
    static bool isOfferedList(const std::string &name);
    void offered(const RecordTarget &target, std::int64_t id, const std::string &kind, bool plain,
        const httplib::Request &req, httplib::Response &res);
    void changeItem(const RecordTarget &target, std::int64_t id, const std::string &kind, std::int64_t item,
        bool attach, httplib::Response &res);
    void recipient(const RecordTarget &target, std::int64_t id, httplib::Response &res);

    // Where the settlement's items of a list live and which field names it.
    struct Items
    {
        ListScope scope;
        std::string field;
        std::string payeeField; // empty when the scope's owner is the payee
        std::int64_t payee = 0;
    };
    std::optional<Items> itemsOf(
        const std::string &tenant, const nlohmann::json &settlement, const std::string &list) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    FileStore &m_files;
    RecordRoutes &m_records;
};

} // namespace localserver

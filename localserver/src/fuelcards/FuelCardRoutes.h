#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace localserver {

class AccountStore;

// Fuel cards and their transactions beyond the generic paths, under "/api/app/":
//   GET  fuel-card-transactions/<id>[?extraData=true]  the document: the
//        "driver" relation, "driverGroups" [{id}] as stored and, asked for,
//        "extraData": {"originalTransaction"}: the provider's object of the
//        purchase ("fuel-card-provider-transactions" record
//        "fuelCardTransactionId", whatever the provider key says), else null
//   GET  fuel-card-provider-transactions[/<id>]  the providers' objects as they
//        came, in "transaction"; FuelCardTransactionsView 80; no writes (403)
//   POST|PUT fuel-card-transactions[/<id>]  stored under the kind's rules
//        (FuelCardTransactionKindRules); rights FuelCardTransactionsAdd 81 and
//        FuelCardTransactionsEdit 82 (403); a record's GET needs
//        FuelCardTransactionsView 80, its DELETE FuelCardTransactionsDelete 83
//   GET  fuel-card-transactions/discount-for-driver?driverId&originalAmount&
//        originalDiscount&originalQuantity&originalFee  {"discount"} by the
//        driver's "fuelDiscountType": PerGallon the quantity times
//        "fuelDiscount", TransactionAmount that percent of the amount,
//        FuelProviderDiscount the original discount, else 0; a driver of
//        another company 404
//   (a fuel card's values are its kind's rules, FuelCardKindRules)
class FuelCardRoutes
{
public:
    FuelCardRoutes(
        RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool transactions(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void discount(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void saveTransaction(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    nlohmann::json readTransaction(const RecordTarget &target, std::int64_t id, const httplib::Request &req);
    nlohmann::json stored(const RecordTarget &target, std::int64_t id);
    // The provider's object a transaction names, or null.
    nlohmann::json original(const RecordTarget &target, const nlohmann::json &transaction);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver

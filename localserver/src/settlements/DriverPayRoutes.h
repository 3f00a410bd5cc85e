#pragma once

#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

class AccountStore;
class SettlementOffer;

// The driver pay runs, under "/api/app/" (right Settlements, 111):
//   GET  settlements/driver-list?invoicingCompanyId&cutoffDate[&driverType|payMethod|taxForm]
//        the unfrozen active drivers with unsettled work up to the cutoff for
//        the company (flat-salary drivers always): [{"id", "name", "payTo",
//        "settlementApproved", "fuelCardDeducted", "deductTolls", "payToOwnerId",
//        "payValueOwner", "payMethod", "payValue", "payToId"}]; a filter value
//        that is no key 400
//   POST settlements/approve|unapprove {"ids", "settlementType": 0}
//   POST settlements/<driver>/driver-prepare-movements|charges|fuel-cards|
//        express-codes|tolls {"settlementCompanyId", "cutoffDate", "showHidden",
//        "flatPaymentRate", "flatPaymentUnits"}: the items with their totals of
//        the driver and of the owner ("total": {"driver", "owner"})
//   POST settlements/mark-include {"include", "ids", "type", "driverId"}
//   POST settlements/mark-paid {"paid", "ids", "type", "driverId"}
//   POST orders/<o>/movements/<m>/update-pay-unit {"payUnit"} (right 215)
//   POST settlements/totals {"cutoffDate", "invoicingCompanyId", "ids", "manualPaychecks"}: {"total"}
//   POST settlements?jobId&sendImmediately  a driver's settlement and, in
//        "pairedSettlement", the owner's: both stored naming each other, their
//        items settled; an item not the driver's, settled or skipped, or one
//        its run does not offer that side (SettlementOffer) 409 and nothing
//        stored; "jobId" must be a Scheduled settlements-sending job (else 409); "sendImmediately" 1 mails each settlement's PDF where its
//        e-mail dialog would ("notMailed" in its answer when no address is known)
//   POST settlements/preview?type=0  the PDF of a settlement being prepared
// A Settlements job whose time the clock passed mails its settlements
// (their "emailSentDate") and ends Successful.
class DriverPayRoutes
{
public:
    using Mailer = std::function<void(const nlohmann::json &message)>;

    DriverPayRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();
    // Runs the scheduled jobs that fell due, told of each request to the records.
    RecordRoutes::Watcher watcher();
    void setMailer(Mailer mailer) { m_mail = std::move(mailer); }

    // One payee's side of a driver's prepared items.
    struct Totals
    {
        double emptyDistance = 0, loadedDistance = 0, distance = 0, grossPay = 0, movements = 0;
        double deductions = 0, reimbursements = 0, earnings = 0, items = 0;
    };

private:
    struct Run
    {
        std::string tenantId;
        std::int64_t driverId = 0;
        std::int64_t companyId = 0;
        std::string cutoff;
        bool showHidden = false;
        double flatRate = -1;
        double flatUnits = -1;
    };

    bool handle(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void requireRight(const Session &session, int right) const;
    void driverList(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void approve(
        const RecordTarget &target, const httplib::Request &req, bool approve, httplib::Response &res);
    nlohmann::json prepare(const Run &run, const std::string &what);
    // What the run offers of the driver's items (either side).
    SettlementOffer offerOf(const Run &run);
    nlohmann::json movements(const Run &run);
    nlohmann::json charges(const Run &run);
    nlohmann::json items(const Run &run, const std::string &path);
    void mark(const RecordTarget &target, const httplib::Request &req, bool paid, httplib::Response &res);
    void updatePayUnit(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void totals(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void post(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void preview(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void runDueJobs(const std::string &tenantId);
    // 400 for a paired owner's settlement the post does not take: one for
    // a driver without an owner, or a member it would drop.
    static void refuseUntakenPairedMembers(const BodyReading &body, const nlohmann::json &driver);
    // Mails a settlement's statement and marks it sent; without an address it
    // mails nothing and returns the sentence saying so.
    std::string mailSettlement(const std::string &tenantId, std::int64_t settlementId);

    // Ids of a kind's records matching an SQL condition on its columns.
    std::vector<std::int64_t> ids(
        const ListScope &scope, const std::string &where, const std::vector<std::string> &texts = {});
    std::optional<nlohmann::json> read(const ListScope &scope, std::int64_t id);
    ListScope scope(const char *path, const std::string &tenantId) const;
    ListScope owned(
        const char *ownerPath, const char *path, const std::string &tenantId, std::int64_t owner) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    Mailer m_mail;
    std::mutex m_dueJobs;
};

} // namespace localserver

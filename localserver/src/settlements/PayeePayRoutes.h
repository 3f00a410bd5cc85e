#pragma once

#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

class AccountStore;
class SettlementOffer;

// The carrier and staff pay runs, under "/api/app/" (right Settlements, 111),
// beside the drivers' (DriverPayRoutes answers what these leave):
//   GET  settlements/carrier-list?invoicingCompanyId&cutoffDate  the active
//        carriers with unsettled movements or charges for the company up to
//        the cutoff: [{"id", "name", "settlementApproved"}]
//   GET  settlements/staff-list?invoicingCompanyId&cutoffDate  the active
//        staff users of the company (or of none) with a flat payment or
//        unsettled charges, but for those a settlement pays up to the cutoff
//        already: [{"id", "name", "settlementApproved", "flatPayment"}]
//   POST settlements/approve|unapprove {"ids", "settlementType": 1 carriers, 2 users}
//   POST settlements/<carrier>/carrier-prepare-movements|charges and
//        settlements/<user>/staff-prepare-charges {"settlementCompanyId",
//        "cutoffDate", "showHidden"}: the items with "total": {"carrier"} or
//        {"user"}; the staff reply also lists the user's recurring charges,
//        whose charges due up to the cutoff (and today) it books first: each
//        date once, from the start of the user's last settled period on
//   POST settlements/mark-include|mark-paid {"include"|"paid", "ids", "type"}
//        for "Movement" without "driverId" (the carrier's part of the leg),
//        "CarrierCharge" and "UserCharge"
//   POST settlements/totals {"type": 2, "ids", "manualPaychecks", ...}: {"total"}
//        of the staff users (the manual paycheck in place of the flat payment)
//   POST settlements?jobId&sendImmediately  a carrier's settlement ("carrierId",
//        "movementsForCarrier", "carrierCharges") or a staff user's ("userId",
//        "userCharges"): stored, its items settled and the payee unapproved; an
//        item of another payee, settled or marked paid, or one its run does not
//        offer (SettlementOffer) 409 and nothing stored;
//        so is a staff user's whose period a settlement pays already (its
//        cutoff on or after this one's); without a "vendorId" the settlement
//        pays where the payee's pay goes (SettlementPayTo);
//        "sendImmediately" 1 mails its statement where its e-mail dialog would
//        ("notMailed" in the answer when no address is known)
//   POST settlements/preview?type=2|3  the PDF of a carrier's or user's settlement
class PayeePayRoutes
{
public:
    using Mailer = std::function<void(const nlohmann::json &message)>;

    PayeePayRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();
    void setMailer(Mailer mailer) { m_mail = std::move(mailer); }

    struct Run
    {
        std::string tenantId;
        std::int64_t payeeId = 0;
        std::int64_t companyId = 0;
        std::string cutoff;
        bool showHidden = false;
    };

private:
    bool handle(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void requireRight(const Session &session) const;
    void carrierList(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void staffList(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void approve(const RecordTarget &target, const BodyReading &body, bool approve, httplib::Response &res);
    void staffTotals(const RecordTarget &target, const BodyReading &body, httplib::Response &res);

    // What the run offers of the payee's items ("carrierId" or "UserID" names the payee).
    SettlementOffer offerOf(const Run &run, const char *payeeField);
    nlohmann::json carrierMovements(const Run &run);
    nlohmann::json carrierCharges(const Run &run);
    nlohmann::json staffCharges(const Run &run);
    // Books the charges the staff user's recurring charges have come due for
    // up to the run's cutoff and today, each date once: after the last one
    // booked, or from the start of the user's last settled period (which
    // that settlement did not take); the number booked.
    int bookStaffRecurring(const Run &run);

    void mark(const RecordTarget &target, const BodyReading &body, bool paid, httplib::Response &res);
    void postCarrier(const RecordTarget &target, const httplib::Request &req, const BodyReading &body,
        httplib::Response &res);
    void postStaff(const RecordTarget &target, const httplib::Request &req, const BodyReading &body,
        httplib::Response &res);
    void preview(const RecordTarget &target, const httplib::Request &req, const BodyReading &body,
        httplib::Response &res);
    // The scheduled sending a post names (0 without "jobId"); 409 for any
    // other than a Scheduled settlements-sending job.
    std::int64_t jobOf(const std::string &tenantId, const httplib::Request &req);
    // Stores the settlement, settles what it pays, unapproves its payee and
    // lists it in its job.
    // `check` runs first, in the same transaction: what it throws stores nothing.
    std::int64_t store(const RecordTarget &target, const nlohmann::json &record, std::int64_t jobId,
        const std::function<void(std::int64_t settlement)> &settle, const std::function<void()> &check = {});
    // The staff user's latest settlement whose cutoff is `cutoff` or later:
    // its id and cutoff ("YYYY-MM-DD"); {0, ""} when there is none.
    std::pair<std::int64_t, std::string> staffPaidThrough(
        const std::string &tenantId, std::int64_t userId, const std::string &cutoff);
    // The last cutoff ("YYYY-MM-DD") a settlement of the staff user pays, or
    // with `skip` 1 the one before it; "" for none.
    std::string staffLastCutoff(const std::string &tenantId, std::int64_t userId, int skip = 0);
    // Mails a posted settlement's statement and marks it sent; without an
    // address it mails nothing and returns the sentence saying so.
    std::string mail(const std::string &tenantId, std::int64_t settlementId);
    // The stored settlement, with "notMailed" when it could not be mailed.
    void answerPosted(const std::string &tenantId, std::int64_t settlementId, const std::string &unsent,
        httplib::Response &res);

    // The order of a leg, 0 when no order holds it.
    std::int64_t orderOfLeg(const std::string &tenantId, std::int64_t leg);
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
};

} // namespace localserver

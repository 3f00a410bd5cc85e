#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class CompanyContext;
class DocumentPdf;
class RecordStore;
struct ListScope;

// The papers an order travels with, written from what the service holds:
// - the rate confirmation the carrier signs: the broker (the invoicing
//   company with its address and phone, the RC preferences' e-mail,
//   instructions and terms), the carrier with its MC number, dispatcher,
//   driver, truck and trailer, every stop in order, the freight, the
//   carrier's pay (never the customer's rate) and lines to sign;
// - the bill of lading: shipper and consignee with their addresses, the BOL,
//   pickup and delivery numbers, seal, the freight (commodity, pieces,
//   pallets, weight, hazmat, temperature), the carrier or truck and the
//   signature lines;
// - the invoice: the bill-to, invoice number and date, terms and due date,
//   the order's lines (rate and each charge billed to the customer) and
//   total, the load and BOL numbers, and where to pay (the notice of
//   assignment when the order is factored and the company prints it).
// Each is a PDF headed by the invoicing company's logo when it keeps one;
// dates and times are the company's wall-clock time.
class OrderPapers
{
public:
    OrderPapers(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    std::string rateConfirmation(const ListScope &orders, const nlohmann::json &order);
    // Dated `issuedOn` ("2026-12-10") when given, else today.
    std::string billOfLading(
        const ListScope &orders, const nlohmann::json &order, const std::string &issuedOn = {});
    std::string invoice(const ListScope &orders, const nlohmann::json &order);

    // "$2,480.00", "-$15.50".
    static std::string money(double amount);

private:
    struct Stop
    {
        std::string type; // "Pickup" or "Delivery" (or the stop's own type)
        bool pickup = false;
        nlohmann::json location;
        std::string from; // the window, company time
        std::string to;
        std::string number;
        std::string comments;
    };

    std::vector<Stop> stopsOf(const ListScope &orders, const nlohmann::json &order);
    nlohmann::json record(const std::string &tenantId, const char *kind, const nlohmann::json &id);
    std::string setting(const std::string &tenantId, const char *name, std::int64_t companyId);
    void logo(DocumentPdf &pdf, const std::string &tenantId, std::int64_t companyId);
    std::string wallTime(const std::string &tenantId, const nlohmann::json &utc, bool withTime = true);
    std::string today(const std::string &tenantId);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver

#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

class EventBus;
class FileStore;
class JobQueue;

// The documents of an order beyond the generic file paths, under "/api/app/":
//   POST orders/<id>/files                   the generic upload, then history
//                                            "DocumentUpload" per file
//   POST orders/<id>/files/<f>/approve|reject sets "approved"
//   POST orders/<id>/files/merge              {"ids", "fileName"}: a job of the
//                                            queue "order-files" whose result
//                                            is one PDF of the files in order
//                                            (PDF pages copied, PNG and JPEG one
//                                            per page; anything else 422)
//   POST orders/<id>/rc-generate              with a carrier (else 409)
//   POST orders/<id>/bol-generate             with a truck or a carrier; an
//                                            empty "bol" becomes the order id
//   POST orders/<id>/invoice-generate         Invoiced or later (else 409);
//                                            {"invoiceNumber"} becomes the
//                                            order's invoice number first
//   POST orders/<id>/bids                     {"comments", "price" above 0, an
//                                            existing "carrierId"}: stored
//                                            Unapproved, dated, with its user
// A generated document is the order's rate confirmation, bill of lading or
// invoice (OrderPapers), stored approved as type "RC", "BOL" or "Invoice",
// replacing the order's document of that type.
// Every stored file is announced with event 1140.
class OrderDocumentRoutes
{
public:
    static constexpr const char *queueName = "order-files";

    OrderDocumentRoutes(RecordStore &store, CompanyContext &companies, FileStore &files, EventBus &events,
        JobQueue &jobs, RecordRoutes::Extension fileRoutes)
        : m_store(store)
        , m_companies(companies)
        , m_files(files)
        , m_events(events)
        , m_jobs(jobs)
        , m_fileRoutes(std::move(fileRoutes))
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

    // One PDF of the documents, in order; throws HttpError 422 for a document
    // that is neither a PDF nor a PNG or JPEG image.
    struct Document
    {
        std::string name;
        std::string contentType;
        std::string bytes;
    };
    static std::string mergeToPdf(const std::vector<Document> &documents);

    struct Generated
    {
        const char *type;
        const char *title;
        const char *fileName;
    };
    // Writes the invoice of an order just invoiced into its documents.
    void writeInvoice(const ListScope &orders, std::int64_t orderId, std::int64_t userId);

private:
    bool files(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool generate(const Session &session, const RecordTarget &target, const std::string &what,
        const httplib::Request &req, httplib::Response &res);
    void createBid(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void merge(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    nlohmann::json store(
        const ListScope &orders, const nlohmann::json &order, const Generated &generated, std::int64_t userId);
    void writeHistory(const RecordTarget &target, std::int64_t orderId, std::int64_t userId,
        const std::string &action, const std::string &comment);
    void announce(const std::string &tenantId, std::int64_t orderId, std::int64_t fileId);

    RecordStore &m_store;
    CompanyContext &m_companies;
    FileStore &m_files;
    EventBus &m_events;
    JobQueue &m_jobs;
    RecordRoutes::Extension m_fileRoutes;
};

} // namespace localserver

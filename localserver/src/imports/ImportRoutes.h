#pragma once

#include "auth/AccountStore.h"
#include "imports/ImportBulk.h"
#include "imports/ImportLayouts.h"
#include "records/RecordRoutes.h"

#include <filesystem>

namespace localserver {

// What the client's imports ask of the service beside the records:
//   GET <customers|locations|carriers|trailers|vendors|drivers|trucks|
//        company-document-types|driver-document-types|fuel-card-transactions|
//        tolls|express-codes>/parse-template[?provider=]
//       an XLSX of the kind's import columns with one sample row, as an
//       attachment (written from the import layout where the kind has one;
//       fuel-card transactions and tolls by the provider's layout, 400
//       without one)
//   POST <drivers|trucks|trailers|carriers|customers|locations|vendors|
//         company-document-types|driver-document-types|
//         fuel-card-transactions|tolls|express-codes>/parse
//       multipart "file" (an XLSX or CSV; "provider" for fuel-card files,
//       EfsIMAP, LOVEs, Motive, TcsIMAP, QuikqIMAP, PilotFlyJ, and toll
//       files, EZPass, IPass, Ktag, PrePass; others 400): the file's records
//       by the kind's layout; or, for
//       drivers and trucks, {"providerId"}: what that ELD account lists.
//       Over 25 MB 413; a file that cannot be read safely 422 {"message"}.
//       On customers/parse only a multipart body reaches here (JSON is the
//       registry's MC lookup, CustomerRegistryRoutes)
//   POST <the same kinds>/bulk
//       the import save (ImportBulk), at most 1000 records (413); with the
//       query item answer=records the plain bulk write that answers the
//       saved records (the seeding of tests and benchmarks)
//   Parse and the template need the kind's import right (403); the save, in
//   both its forms, the kind's bulk right (its add or edit right, each item
//   checked as it is written): the query chooses the answer, never the
//   rights or the rules.
//   GET <drivers|trucks>/eld-providers
//       [{id, provider, name}] of the company's active ELD provider accounts
//   GET <driver-groups|truck-groups>/<id>/delete-warning
//       {assignedCount, defaultCount}: the drivers or trucks in the group and
//       those of them that default to it; 404 for a group the company lacks
class ImportRoutes
{
public:
    static constexpr std::size_t maxFileBytes = 25u * 1024 * 1024;

    ImportRoutes(
        RecordStore &store, CompanyContext &companies, AccountStore &accounts, std::filesystem::path scratch)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_bulk(store, companies)
        , m_scratch(std::move(scratch))
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // The import parse of an upload to "<kind>/parse" where another route
    // owns the path (customers: its JSON body is the MC lookup).
    void parseUpload(
        const Session &session, const std::string &kind, const httplib::Request &req, httplib::Response &res);

    // The file name of a kind's import template.
    static std::string templateName(const std::string &path);
    // The records of an XLSX or CSV file by the layout, as the parse reply's
    // JSON text; UnreadableFile or HttpError 422 when it cannot be read.
    static std::string parseFile(const ImportLayout &layout, const std::string &bytes);

private:
    // The import save, POST <kind>/bulk; with answer=records it hands the
    // request on to the plain bulk write.
    RecordRoutes::Extension importSave();
    void sendTemplate(const RecordTarget &target, const std::string &provider, httplib::Response &res);
    void parse(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void parseProvider(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void saveImport(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void requireImportRight(const Session &session, const std::string &kind) const;
    void sendEldProviders(const RecordTarget &target, httplib::Response &res);
    void sendDeleteWarning(const RecordTarget &target, const std::string &members, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    ImportBulk m_bulk;
    std::filesystem::path m_scratch;
};

} // namespace localserver

/*
 * Adds hiding, showing and a per-record file listing to the document types, and blocks the removal
 * of types in use. recordKindOf() is the link between a types path and the kind of record whose
 * files use those types, and both the handler and the remove hook start from it. shapes() lists
 * the accepted paths with their rights, while answer() tells them apart again by method and path
 * parts, so a new path has to be added in both.
 */
#include "documents/DocumentTypeRoutes.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <httplib.h>

namespace localserver {

// The one place that pairs types with their records. An empty result makes answer() decline the
// request.
std::string DocumentTypeRoutes::recordKindOf(const std::string &path)
{
    if (path == "driver-document-types")
        return "drivers";
    if (path == "company-document-types")
        return "companies";
    return {};
}

RecordRoutes::Extension DocumentTypeRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const std::string recordKind = recordKindOf(target.scope.kind->path);
        const auto &rest = target.rest;
        if (recordKind.empty() || target.scope.kind->owned || rest.empty())
            return false;
        // What this id refers to depends on the path: for hide and show it is a document type, for
        // documents/list it is the driver or company whose files are wanted. So
        // driver-document-types/5/documents/list is about driver 5, not type 5.
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        if (req.method == "POST" && rest.size() == 2 && (rest[1] == "hide" || rest[1] == "show")) {
            const auto company = m_companies.of(target.scope.tenantId);
            // Checked before the write so that an unknown type gives a 404, and so that the read
            // afterwards has a record to return.
            if (!id || !m_store.exists(target.scope, id))
                throw HttpError::notFound("No " + target.scope.kind->path + " record " + rest[0] + ".");
            // Whether the type is offered is this action's, under its author.
            const WriteOptions action { &target.author, {}, {}, { "hidden" } };
            m_store.transaction([&] {
                // The stored flag comes from the path alone: "hide" writes true and "show" writes
                // false. Repeating either call leaves the same value.
                m_store.update(target.scope, id, { { "hidden", rest[1] == "hide" } }, company.list(), action);
            });
            sendJson(res, 200, *m_store.read(target.scope, id, company.list()));
            return true;
        }
        if (req.method == "GET" && rest.size() == 3 && rest[1] == "documents" && rest[2] == "list") {
            documentsList(target, recordKind, id, res);
            return true;
        }
        return false;
    };
}

void DocumentTypeRoutes::documentsList(
    const RecordTarget &target, const std::string &recordKind, std::int64_t recordId, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const RecordKind *records = m_store.kinds().find(recordKind);
    // Id 0 from an unreadable path part ends here as well, with the original text in the message.
    if (!records || !recordId || !m_store.exists({ records, tenantId, {}, 0 }, recordId))
        throw HttpError::notFound("No " + recordKind + " record " + target.rest[0] + ".");
    const auto company = m_companies.of(tenantId);
    ListRequest typesRequest;
    typesRequest.fields = { "id", "name", "hidden" };
    typesRequest.sort = { { "id", false } };
    // Null when this kind of record has no files of its own; each type is then listed with an
    // empty "files" array.
    const RecordKind *files = m_store.kinds().findOwned(*records, "files");
    nlohmann::json answer = nlohmann::json::array();
    // Taken by value because "files" is added to the type before it is moved into the answer. The
    // files are queried once per type. Hidden types are kept, with their flag, so files already
    // under them stay visible.
    for (auto type : queryRows(m_store, target.scope, typesRequest, company.list())) {
        nlohmann::json filed = nlohmann::json::array();
        if (files) {
            ListRequest filesRequest;
            filesRequest.fields = { "id", "name", "expiration", "issued" };
            filesRequest.search = { { "documentTypeId", { { "$eq", type["id"] } } } };
            // True sorts descending, and the id decides between files uploaded at the same moment.
            filesRequest.sort = { { "uploadedAt", true }, { "id", true } };
            for (auto &file :
                queryRows(m_store, { files, tenantId, recordKind, recordId }, filesRequest, company.list()))
                filed.push_back(std::move(file));
        }
        type["files"] = std::move(filed);
        answer.push_back(std::move(type));
    }
    sendJson(res, 200, answer);
}

// Refuses by throwing, so a removal must call it before deleting anything. Where the type's kind
// leads to no files kind there is nothing to check and the removal goes ahead.
RecordStore::RemoveHook DocumentTypeRoutes::removeHook()
{
    return [this](const ListScope &scope, std::int64_t id) {
        const RecordKind *records = m_store.kinds().find(recordKindOf(scope.kind->path));
        const RecordKind *files = records ? m_store.kinds().findOwned(*records, "files") : nullptr;
        if (!files)
            return;
        // Table and column names cannot be bound as SQL parameters, so they are joined in from the
        // registry and its constant, while the values are bound. Matching the owner kind means a
        // driver type is held back only by files of drivers. One row is enough to refuse, hence
        // the limit.
        auto used = m_store.database().prepare("SELECT 1 FROM \"" + files->table()
            + "\" WHERE tenant_id = ?1 AND \"" + KindRegistry::ownerKindField
            + "\" = ?2 AND \"documentTypeId\" = ?3 LIMIT 1");
        used.bindAll(scope.tenantId, records->path, id);
        if (used.step())
            throw HttpError(409, "Files are filed under this document type.");
    };
}

std::vector<RecordShape> DocumentTypeRoutes::shapes()
{
    // One handler serves all the shapes below.
    const RecordRoutes::Extension a = answer();
    return {
        // Hidden types leave the files tabs' type boxes: a change of the type.
        { "POST", "driver-document-types/:id/hide", ShapeRights::kindEdit(), a, BodyShape::none("the type is hidden") },
        { "POST", "driver-document-types/:id/show", ShapeRights::kindEdit(), a, BodyShape::none("the type is shown") },
        { "POST", "company-document-types/:id/hide", ShapeRights::kindEdit(), a, BodyShape::none("the type is hidden") },
        { "POST", "company-document-types/:id/show", ShapeRights::kindEdit(), a, BodyShape::none("the type is shown") },
        // The documents tab of the driver and of the invoicing company.
        { "GET", "driver-document-types/:id/documents/list", ShapeRights::named({ "DriverView" }), a },
        { "GET", "company-document-types/:id/documents/list", ShapeRights::named({ "CompanyView" }), a },
    };
}

} // namespace localserver

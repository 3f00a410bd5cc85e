#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The document types of drivers ("driver-document-types") and companies
// ("company-document-types") beyond their generic paths:
//   POST <types>/<id>/hide | show        sets "hidden"; the record
//   GET  <types>/<recordId>/documents/list
//        every type with "hidden" and "files": the record's files filed
//        under it, newest first ({id, name, expiration, issued}); 404 for a
//        record the company does not have
// and a type with files filed under it cannot be removed (409).
class DocumentTypeRoutes
{
public:
    DocumentTypeRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();
    // Refuses the removal of a type still in use; for RecordStore::onRemove.
    RecordStore::RemoveHook removeHook();

    // The kind whose records file documents under the types at `path`
    // ("drivers"), or empty when `path` is no document-types kind.
    static std::string recordKindOf(const std::string &path);

private:
    void documentsList(const RecordTarget &target, const std::string &recordKind, std::int64_t recordId,
        httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver

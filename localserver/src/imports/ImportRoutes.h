#pragma once

#include "records/RecordRoutes.h"

#include <filesystem>

namespace localserver {

// What the client's imports ask of the service beside the records:
//   GET <customers|locations|carriers|trailers|vendors|drivers|trucks>/parse-template
//       an XLSX of the kind's columns with one sample row, as an attachment
//   GET <drivers|trucks>/eld-providers
//       [{id, provider, name}] of the company's active ELD provider accounts
//   GET <driver-groups|truck-groups>/<id>/delete-warning
//       {assignedCount, defaultCount}: the drivers or trucks in the group and
//       those of them that default to it; 404 for a group the company lacks
class ImportRoutes
{
public:
    ImportRoutes(RecordStore &store, CompanyContext &companies, std::filesystem::path scratch)
        : m_store(store)
        , m_companies(companies)
        , m_scratch(std::move(scratch))
    { }

    RecordRoutes::Extension extension();

    // The file name of a kind's import template.
    static std::string templateName(const std::string &path);

private:
    void sendTemplate(const RecordTarget &target, httplib::Response &res);
    void sendEldProviders(const RecordTarget &target, httplib::Response &res);
    void sendDeleteWarning(const RecordTarget &target, const std::string &members, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    std::filesystem::path m_scratch;
};

} // namespace localserver

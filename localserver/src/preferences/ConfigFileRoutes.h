#pragma once

#include <string>

namespace localserver {

class Api;
class RecordStore;

// The pictures an invoicing company prints on its papers, under "/api/app/":
//   GET    companies/<id>/config-files/company-logo|invoice-logo|direct-invoice-logo
//          the PNG with its file name in Content-Disposition; 404 when none
//   POST   the same, multipart "file": over 51200 bytes 413, not a PNG 415
//   DELETE the same
// A company of another tenant, or none, answers 404.
class ConfigFileRoutes
{
public:
    static constexpr std::size_t maximumBytes = 51200;

    explicit ConfigFileRoutes(RecordStore &store)
        : m_store(store)
    { }

    void registerOn(Api &api);

private:
    void requireCompany(const std::string &tenantId, const std::string &id);

    RecordStore &m_store;
};

} // namespace localserver

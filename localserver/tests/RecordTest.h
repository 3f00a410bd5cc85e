#pragma once

#include "ServerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace localserver::test {

// A plain grey picture of width x height as PNG bytes, for uploads.
std::string greyPng(int width, int height);

// A server with a signed-in administrator of each demo company, and calls on
// the record paths as that user.
class RecordTest : public ServerTest
{
protected:
    void SetUp() override;

    Reply get(const std::string &path, const httplib::Params &query = {}, bool otherCompany = false);
    Reply send(const std::string &method, const std::string &path, const nlohmann::json &body = nullptr,
        bool otherCompany = false);
    // A multipart POST (or PUT) of form fields and files.
    Reply sendForm(const std::string &method, const std::string &path,
        const httplib::MultipartFormDataItems &items, bool otherCompany = false);
    // Creates the records through "<path>/bulk"; their ids in order.
    std::vector<std::int64_t> seed(
        const std::string &path, const nlohmann::json &records, bool otherCompany = false);
    // Stores the records as the service's own bookings do (demo seeding),
    // past the rules a user's write keeps: an order in any status; their ids.
    std::vector<std::int64_t> storeAsService(
        const std::string &path, const nlohmann::json &records, bool otherCompany = false);
    static std::vector<std::int64_t> storedIds(const Reply &reply, const nlohmann::json &records);
    // The id of the record of a list whose field holds the value: a demo
    // record by its key ("drivers", "lastName", "Lopez"); a failure and 0
    // when none does.
    std::int64_t idOf(const std::string &path, const std::string &field, const std::string &value,
        bool otherCompany = false);
    // A demo company by its name.
    std::int64_t company(const std::string &name = "Northwind Freight Lines");
    // An account of the company's chart.
    std::int64_t accountOf(std::int64_t companyId);
    // Events of a tenant after `afterId`, waiting for at least one until `until` holds or 10 s pass.
    nlohmann::json eventsUntil(const std::string &tenantId, std::int64_t afterId,
        const std::function<bool(const nlohmann::json &events)> &until);
    std::int64_t lastEventId(const std::string &tenantId);

    Credentials admin; // northwind
    Credentials blue;  // bluecanyon
};

std::vector<std::string> values(const nlohmann::json &items, const std::string &key);

} // namespace localserver::test

#include "preferences/ConfigFileRoutes.h"

#include "api/Api.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "preferences/CompanyPictures.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordStore.h"
#include "tokens/TokenPair.h"
#include "util/Encoding.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace localserver {
namespace {

const char *pattern = R"(companies/(\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo))";

nlohmann::json settingsOf(Database &db, const std::string &tenantId)
{
    auto read = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
    read.bindAll(tenantId);
    if (!read.step())
        return nlohmann::json::object();
    nlohmann::json settings = nlohmann::json::parse(read.text(0), nullptr, false);
    return settings.is_object() ? settings : nlohmann::json::object();
}

void storeSettings(Database &db, const std::string &tenantId, const nlohmann::json &settings)
{
    db.prepare("UPDATE tenants SET settings = ?2 WHERE id = ?1").bindAll(tenantId, settings.dump()).run();
}

bool isPng(const std::string &bytes)
{
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    return bytes.compare(0, signature.size(), signature) == 0;
}

// A file name fit for a Content-Disposition header: no path, no quotes.
std::string plainName(std::string name)
{
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name = name.substr(slash + 1);
    std::string kept;
    for (const char c : name)
        if (c != '"' && c != '\r' && c != '\n' && static_cast<unsigned char>(c) >= 0x20)
            kept += c;
    return kept.empty() ? "image.png" : kept;
}

} // namespace

void ConfigFileRoutes::requireCompany(const std::string &tenantId, const std::string &id)
{
    const RecordKind &companies = m_store.kinds().get("companies");
    Database &db = m_store.database();
    auto guard = db.lock();
    auto statement
        = db.prepare("SELECT 1 FROM \"" + companies.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
    statement.bindAll(tenantId, recordid::ofText(id));
    if (!statement.step())
        throw HttpError::notFound("No company " + id + ".");
}

void ConfigFileRoutes::registerOn(Api &api)
{
    api.get(pattern, [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
        requireCompany(session.tenantId, req.matches[1]);
        const auto picture = CompanyPictures::read(
            m_store.database(), session.tenantId, recordid::ofText(req.matches[1].str()), req.matches[2]);
        if (!picture)
            throw HttpError::notFound("No " + std::string(req.matches[2]) + " for this company.");
        res.status = 200;
        res.set_header("Content-Disposition", "attachment; filename=\"" + picture->name + "\"");
        res.set_content(picture->bytes, "image/png");
    });
    api.post(pattern, BodyShape::bytes("the company's PNG picture, as a form"),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireCompany(session.tenantId, req.matches[1]);
            if (!req.has_file("file"))
                throw HttpError::badRequest("The picture goes in the multipart field \"file\".");
            const auto file = req.get_file_value("file");
            if (file.content.size() > maximumBytes)
                throw HttpError(413, "File size must be less than 50 Kb!");
            if (!isPng(file.content))
                throw HttpError(415, "The picture must be a PNG image.");
            const std::string key = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
            Database &db = m_store.database();
            db.transaction([&] {
                nlohmann::json settings = settingsOf(db, session.tenantId);
                settings["configFiles"][key]
                    = { { "name", plainName(file.filename) }, { "data", encoding::base64Url(file.content) } };
                storeSettings(db, session.tenantId, settings);
                return true;
            });
            sendJson(res, 200, { { "name", plainName(file.filename) }, { "size", file.content.size() } });
        });
    api.del(pattern, [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
        requireCompany(session.tenantId, req.matches[1]);
        const std::string key = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
        Database &db = m_store.database();
        db.transaction([&] {
            nlohmann::json settings = settingsOf(db, session.tenantId);
            if (settings.contains("configFiles") && settings["configFiles"].is_object())
                settings["configFiles"].erase(key);
            storeSettings(db, session.tenantId, settings);
            return true;
        });
        sendJson(res, 200, { { "success", true } });
    });
}

} // namespace localserver

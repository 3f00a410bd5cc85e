#include "imports/ImportRoutes.h"

#include "exports/ExportTable.h"
#include "files/FileNames.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <httplib.h>

#include <algorithm>
#include <array>

namespace localserver {
namespace {

constexpr std::array<const char *, 7> templateKinds { "customers", "locations", "carriers", "trailers",
    "vendors", "drivers", "trucks" };

bool isTemplateKind(const std::string &path)
{
    return std::find(templateKinds.begin(), templateKinds.end(), path) != templateKinds.end();
}

// The kind whose records the groups at `path` hold, or empty.
std::string membersOf(const std::string &path)
{
    if (path == "driver-groups")
        return "drivers";
    if (path == "truck-groups")
        return "trucks";
    return {};
}

nlohmann::json sampleValue(const FieldSpec &field)
{
    switch (field.type) {
    case FieldType::Integer:
        return 1;
    case FieldType::Number:
        return 1.5;
    case FieldType::Bool:
        return true;
    case FieldType::Date:
        return "2026-01-15";
    case FieldType::DateTime:
        return "2026-01-15 08:00:00";
    default:
        return "Sample " + (field.label.empty() ? field.name : field.label);
    }
}

bool containsId(const nlohmann::json &ids, std::int64_t id)
{
    if (ids.is_string()) {
        const auto parsed = nlohmann::json::parse(ids.get<std::string>(), nullptr, false);
        return !parsed.is_discarded() && containsId(parsed, id);
    }
    if (!ids.is_array())
        return false;
    return std::any_of(ids.begin(), ids.end(), [id](const nlohmann::json &one) {
        return (one.is_number_integer() && one.get<std::int64_t>() == id)
            || (one.is_string() && one.get<std::string>() == std::to_string(id));
    });
}

} // namespace

std::string ImportRoutes::templateName(const std::string &path)
{
    return path + " import template.xlsx";
}

RecordRoutes::Extension ImportRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const std::string &path = target.scope.kind->path;
        const auto &rest = target.rest;
        if (req.method != "GET" || !target.ownerPath.empty())
            return false;
        if (rest.size() == 1 && rest[0] == "parse-template" && isTemplateKind(path)) {
            sendTemplate(target, res);
            return true;
        }
        if (rest.size() == 1 && rest[0] == "eld-providers" && (path == "drivers" || path == "trucks")) {
            sendEldProviders(target, res);
            return true;
        }
        const std::string members = membersOf(path);
        if (rest.size() == 2 && rest[1] == "delete-warning" && !members.empty()) {
            sendDeleteWarning(target, members, res);
            return true;
        }
        return false;
    };
}

void ImportRoutes::sendTemplate(const RecordTarget &target, httplib::Response &res)
{
    const RecordKind &kind = *target.scope.kind;
    ExportTable table;
    table.title = kind.path;
    std::vector<nlohmann::json> sample;
    for (const FieldSpec &field : kind.fields) {
        if (field.internal || field.listed || field.type == FieldType::Json
            || field.type == FieldType::Secret)
            continue;
        table.headers.push_back(field.label.empty() ? field.name : field.label);
        sample.push_back(sampleValue(field));
    }
    table.rows.push_back(std::move(sample));
    res.status = 200;
    res.set_content(XlsxExport::write(table, m_scratch),
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    res.set_header("Content-Disposition", FileNames::contentDisposition(templateName(kind.path)));
}

void ImportRoutes::sendEldProviders(const RecordTarget &target, httplib::Response &res)
{
    const ListScope scope { &m_store.kinds().get("eld-providers"), target.scope.tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "id", "provider", "name" };
    request.sort = { { "id", false } };
    request.search = { { "active", { { "$eq", true } } } };
    nlohmann::json providers = nlohmann::json::array();
    for (auto &row : queryRows(m_store, scope, request, m_companies.of(scope.tenantId).list()))
        providers.push_back(std::move(row));
    sendJson(res, 200, providers);
}

void ImportRoutes::sendDeleteWarning(
    const RecordTarget &target, const std::string &members, httplib::Response &res)
{
    const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
    if (!id || !m_store.exists(target.scope, id))
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + target.rest[0] + ".");
    const ListScope scope { &m_store.kinds().get(members), target.scope.tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "id", "groupIds", "defaultGroupId" };
    int assigned = 0;
    int defaults = 0;
    for (const auto &row : queryRows(m_store, scope, request, m_companies.of(scope.tenantId).list())) {
        if (!containsId(row.value("groupIds", nlohmann::json()), id))
            continue;
        ++assigned;
        const auto &fallback = row.value("defaultGroupId", nlohmann::json());
        if (fallback.is_number_integer() && fallback.get<std::int64_t>() == id)
            ++defaults;
    }
    sendJson(res, 200, { { "assignedCount", assigned }, { "defaultCount", defaults } });
}

} // namespace localserver

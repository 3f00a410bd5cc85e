/*
 * Turns rate confirmation PDFs into data for an order, and finds the stored locations that fit a
 * list of stops. The parse route checks the upload, has RateConfirmation read it into a JSON
 * block, and passes that to parsed, which looks for the bill-to customer and lays out the answer.
 * The matching route goes through matches, which reads locations and changes nothing. The sample
 * PDFs, served by a test route or written to a folder, are both made with a load number from
 * usedLoadNumber.
 */
#include "orders/RateConfRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/RateConfirmation.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "util/Encoding.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>

namespace localserver {
namespace {

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string rateConfLower(std::string text)
{
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string rateConfTextOf(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A place's text of a stop to match: a text, or the digits of a number
// (a ZIP code), as a location's field takes it.
std::string rateConfPlaceTextOf(const nlohmann::json &stop, const char *key)
{
    // A ZIP sent as the number 60601 becomes the text "60601", which can then be compared with the
    // stored one.
    const auto it = stop.find(key);
    if (it != stop.end() && (it->is_number_integer() || it->is_number_unsigned()))
        return it->dump();
    return rateConfTextOf(stop, key);
}

// The number keeps its JSON type, whole or fractional; a missing or non-numeric member becomes 0.
nlohmann::json rateConfNumberOf(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? *it : nlohmann::json(0);
}

// The stops of a rate confirmation or a load board's load to match with
// stored locations: each numbered, with the place it names in the
// locations' own fields.
BodyShape rateConfStopsShape()
{
    using namespace body;
    const auto place = [](const char *name) { return field(std::string("locations.") + name); };
    // The upper bound of itemId is 2^53 - 1, up to which a double holds every whole number
    // exactly.
    return BodyShape::of({ required("stops",
        objects({ required("itemId", whole(0, 9007199254740991.0)), optional("name", place("name")),
                    optional("address", place("address")), optional("city", place("city")),
                    optional("state", place("state")), optional("zip", place("zip")),
                    optional("country", place("country")) },
            1000)) });
}

} // namespace

// The handlers capture this, so the object must outlive the Api they are registered on.
void RateConfRoutes::registerOn(Api &api)
{
    api.post("orders/parse", BodyShape::bytes("the rate confirmation's PDF, as a form"),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // The checks run from the request inward, each with its own status: 400 for a missing
            // part, 415 for a file that is no PDF, 422 for a PDF from which nothing could be read.
            if (!req.is_multipart_form_data() || !req.has_file("file"))
                throw HttpError::badRequest("The rate confirmation is sent as the multipart part \"file\".");
            // get_file_value returns a copy; binding the reference to its content member keeps
            // that copy alive to the end of the handler.
            const std::string &bytes = req.get_file_value("file").content;
            if (!RateConfirmation::isPdf(bytes))
                throw HttpError(415, "Only PDF rate confirmations can be parsed.");
            const auto block = RateConfirmation::read(bytes);
            if (!block)
                throw HttpError(422, "No rate confirmation could be read from this PDF.");
            sendJson(res, 200, parsed(session.tenantId, *block));
        });
    api.post("orders/match-stops-locations", rateConfStopsShape(),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const BodyReading body = BodyReading::of(req);
            sendJson(res, 200, matches(session.tenantId, body["stops"].items()));
        });
}

// This route goes on the server itself rather than through Api::post, so the handler gets no
// Session. It takes the company from the tenantId parameter and wraps its own work in Api::guard.
void RateConfRoutes::registerHooksOn(httplib::Server &server)
{
    server.Get("/test/rate-confirmations", [this](const httplib::Request &req, httplib::Response &res) {
        Api::guard(res, [&] {
            const std::string tenantId = req.get_param_value("tenantId");
            if (tenantId.empty())
                throw HttpError::badRequest("tenantId is required.");
            nlohmann::json files = nlohmann::json::array();
            // The PDFs are binary, so they travel as base64 inside the JSON answer.
            for (const auto &sample : RateConfirmation::samples(usedLoadNumber(tenantId)))
                files.push_back({ { "fileName", sample.fileName }, { "description", sample.description },
                    { "base64", encoding::base64(RateConfirmation::writePdf(sample.content)) } });
            sendJson(res, 200, files);
        });
    });
}

// Returns false at the first failure and leaves the files written until then in place. Files of
// the same name are overwritten.
bool RateConfRoutes::writeSamples(const std::string &tenantId, const std::filesystem::path &folder)
{
    std::error_code error;
    // A folder that already exists is no error here; the error_code form reports a failure without
    // throwing.
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    for (const auto &sample : RateConfirmation::samples(usedLoadNumber(tenantId))) {
        std::ofstream out(folder / sample.fileName, std::ios::binary | std::ios::trunc);
        out << RateConfirmation::writePdf(sample.content);
        // A file that could not be opened is caught here too, since its stream is already in a
        // failed state.
        if (!out)
            return false;
    }
    return true;
}

std::string RateConfRoutes::usedLoadNumber(const std::string &tenantId)
{
    const RecordKind *orders = m_store.kinds().find("orders");
    // Falls back to the order number where the order kind has no load number field; the same name
    // then serves the filter, the requested field and the reading of the row.
    const char *field = orders && orders->field("loadNumber") ? "loadNumber" : "orderNumber";
    ListRequest request;
    request.fields = { field };
    // Orders with an empty number are passed over, so the newest order that has one is taken, not
    // simply the newest.
    request.search = { { field, { { "$ne", "" } } } };
    // The newest order's: one the company's order list shows.
    request.sort = { { "id", true } };
    request.limit = 1;
    const auto rows
        = queryRows(m_store, { orders, tenantId, {}, 0 }, request, m_companies.of(tenantId).list());
    // A company without such an order gets a fixed number, so the samples can be made for an empty
    // company as well.
    return rows.empty() ? std::string("RC-7004") : rateConfTextOf(rows.front(), field);
}

// Builds the answer with the same members for each document, whatever the PDF held: missing texts
// are empty and missing numbers are 0. Only grossPay is left out when the block has no number for
// it.
nlohmann::json RateConfRoutes::parsed(const std::string &tenantId, const nlohmann::json &block)
{
    const nlohmann::json billTo = block.value("billTo", nlohmann::json::object());
    // The id stays 0 unless a stored customer is found; the other members are what the document
    // says, not what the customer record holds.
    nlohmann::json customer = { { "id", 0 } };
    for (const char *key :
        { "name", "mcNumber", "dotNumber", "email", "phone", "address", "city", "state", "zip", "country" })
        customer[key] = rateConfTextOf(billTo, key);
    // Only the values the document gives become alternatives, because an empty one would match
    // customers whose own field is empty. The loop above stored each member as a string, so
    // reading them as strings cannot throw.
    nlohmann::json alternatives = nlohmann::json::array();
    if (!customer["mcNumber"].get<std::string>().empty())
        alternatives.push_back({ { "mcNumber", { { "$eq", customer["mcNumber"] } } } });
    if (!customer["name"].get<std::string>().empty())
        alternatives.push_back({ { "name", { { "$eq", customer["name"] } } } });
    // With neither an MC number nor a name there is nothing to search by, and an empty "$or" is
    // never sent.
    if (!alternatives.empty()) {
        ListRequest request;
        request.fields = { "id" };
        request.search = { { "$or", alternatives } };
        // Ascending by id with a limit of 1: when several customers match, the lowest id wins,
        // whether it matched by number or by name.
        request.sort = { { "id", false } };
        request.limit = 1;
        const auto rows = queryRows(m_store, { m_store.kinds().find("customers"), tenantId, {}, 0 }, request,
            m_companies.of(tenantId).list());
        if (!rows.empty())
            customer["id"] = rows.front()["id"];
    }

    nlohmann::json stops = nlohmann::json::array();
    // The block is const, so operator[] cannot add the member: "stops" has to be present in
    // whatever is passed in.
    for (const auto &s : block["stops"]) {
        if (!s.is_object())
            continue;
        // The block's "address" goes out as "address1". The dates are passed on as they stand,
        // null when absent, while the other members are reduced to text.
        stops.push_back({ { "name", rateConfTextOf(s, "name") }, { "address1", rateConfTextOf(s, "address") },
            { "city", rateConfTextOf(s, "city") }, { "state", rateConfTextOf(s, "state") },
            { "zip", rateConfTextOf(s, "zip") }, { "country", rateConfTextOf(s, "country") },
            { "phone", rateConfTextOf(s, "phone") }, { "dateFrom", s.value("dateFrom", nlohmann::json()) },
            { "dateTo", s.value("dateTo", nlohmann::json()) }, { "type", rateConfTextOf(s, "type") },
            { "stopNumber", rateConfTextOf(s, "stopNumber") } });
    }
    nlohmann::json answer = { { "loadNumber", rateConfTextOf(block, "loadNumber") },
        { "puNumber", rateConfTextOf(block, "puNumber") }, { "invoicingCompanyId", 0 },
        { "billToCustomer", customer }, { "commodity", rateConfTextOf(block, "commodity") },
        { "equipmentType", rateConfTextOf(block, "equipmentType") },
        { "pieces", rateConfTextOf(block, "pieces") }, { "pallets", rateConfNumberOf(block, "pallets") },
        { "weight", rateConfNumberOf(block, "weight") }, { "rate", rateConfNumberOf(block, "rate") },
        { "cargoValue", rateConfNumberOf(block, "cargoValue") },
        { "loadedMiles", rateConfNumberOf(block, "loadedMiles") },
        { "temperatureMin", rateConfTextOf(block, "temperatureMin") },
        { "temperatureMax", rateConfTextOf(block, "temperatureMax") }, { "stops", stops } };
    if (block.contains("grossPay") && block["grossPay"].is_number())
        answer["grossPay"] = block["grossPay"];
    return answer;
}

// Gives one entry per stop, in the order sent. A stop without a match still gets its entry, with
// an empty list.
nlohmann::json RateConfRoutes::matches(const std::string &tenantId, const std::vector<BodyReading> &stops)
{
    const ListScope scope { m_store.kinds().find("locations"), tenantId, {}, 0 };
    const auto company = m_companies.of(tenantId);
    nlohmann::json answer = nlohmann::json::array();
    for (const auto &s : stops) {
        nlohmann::json candidates = nlohmann::json::array();
        const std::string zip = rateConfPlaceTextOf(s.picked({ "zip" }), "zip"),
                          city = rateConfLower(rateConfPlaceTextOf(s.picked({ "city" }), "city"));
        // Both are needed: a stop with only a ZIP or only a city gets no candidates and costs no
        // query.
        if (!zip.empty() && !city.empty()) {
            ListRequest request;
            request.fields = { "id", "name", "address", "city", "state", "zip", "country" };
            request.search = { { "zip", { { "$eq", zip } } } };
            request.sort = { { "id", false } };
            // The query compares the ZIP exactly and the city is compared here in lower case, so
            // "CHICAGO" finds "Chicago". Rows come lowest id first, which decides who is kept when
            // there are more than the limit.
            for (const auto &row : queryRows(m_store, scope, request, company.list())) {
                if (rateConfLower(rateConfTextOf(row, "city")) != city)
                    continue;
                candidates.push_back(row);
                // Counted after the city test. A limit on the query itself would also count
                // locations with the same ZIP in another city and could crowd out the right ones.
                if (candidates.size() == std::size_t(candidateLimit))
                    break;
            }
        }
        // The caller's own itemId goes back with the candidates, so each list can be paired with
        // its stop.
        answer.push_back({ { "itemId", s.value("itemId", std::int64_t(0)) }, { "locations", candidates } });
    }
    return answer;
}

} // namespace localserver

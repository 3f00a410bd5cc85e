/*
 * Keeps a driver or trailer from staying on another truck when a truck is saved with it. info()
 * previews what such a save would take, and store() carries it out; both rely on holders() to find
 * the other trucks that have the asset. The numbers of Kind link the two: the preview offers them
 * as checkmarks, and the save expects them back in "reassignments[]". store() finishes its checks
 * before it writes, and announces the changed trucks after its transaction.
 */
#include "dispatch/TruckAssignmentRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

namespace localserver {
namespace {

// Every value of a repeated query item ("fuelCards[]"), as record ids.
std::set<std::int64_t> idItems(const httplib::Request &req, const std::string &key)
{
    // Repeated ids collapse in the set, and items that are no id are skipped without an error,
    // unlike in idItem().
    std::set<std::int64_t> ids;
    const std::size_t count = QueryReading::of(req).count(key);
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::int64_t id = RecordRoutes::parseId(QueryReading::of(req).value(key, i)))
            ids.insert(id);
    }
    return ids;
}

// Reads a single id, where absent, empty and "0" all give 0 for none and other unreadable text
// gives a 400. The caller passes the article along in `what`: "a truck" ends the message with
// "must be a truck id."
std::int64_t idItem(const httplib::Request &req, const std::string &key, const char *what)
{
    const std::string text = QueryReading::of(req).value(key);
    const std::int64_t id = RecordRoutes::parseId(text);
    if (!id && !text.empty() && text != "0")
        throw HttpError::badRequest(std::string("\"") + key + "\" must be " + what + " id.");
    return id;
}

// The id a save body gives a field: 0 when it is absent, null or not an id.
std::int64_t bodyId(const nlohmann::json &body, const char *field)
{
    const auto it = body.find(field);
    if (it == body.end() || !it->is_number_integer())
        return 0;
    // Negative numbers also become 0, which holders() takes as no asset. An id sent as text, such
    // as "12", has already given 0 above.
    return std::max<std::int64_t>(0, it->get<std::int64_t>());
}

// The fuel types a truck record may name ("" for none).
std::string truckAssignmentText(const nlohmann::json &row, const char *key)
{
    // A missing key, a null and a value of another type all give empty text, so callers can join
    // the result into messages without checking.
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

RecordRoutes::Extension TruckAssignmentRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const auto &rest = target.scope.kind->path == "trucks" && !target.scope.kind->owned
            ? target.rest
            : std::vector<std::string> { "-" };
        if (req.method == "GET" && rest.size() == 1 && rest[0] == "reassignment-info") {
            info(target, req, res);
            return true;
        }
        return false;
    };
}

// Finds the trucks of the company, apart from truckId, that have the asset in one of the given
// fields. There is one entry per matching field, so a truck naming the same driver in both of its
// driver fields appears twice and store() can clear both.
std::vector<TruckAssignmentRoutes::Holder> TruckAssignmentRoutes::holders(const std::string &tenantId,
    std::int64_t truckId, const std::vector<std::string> &fields, std::int64_t assetId)
{
    std::vector<Holder> found;
    // Id 0 stands for no asset, so a request or body that leaves the field out conflicts with
    // nothing.
    if (!assetId)
        return found;
    // One condition per field, joined by "$or". For driver 7 this becomes driverId equal to 7 or
    // coDriverId equal to 7.
    nlohmann::json any = nlohmann::json::array();
    for (const std::string &field : fields)
        any.push_back({ { field, { { "$eq", assetId } } } });
    ListRequest request;
    request.fields = { "id", "unitNumber" };
    request.fields.insert(request.fields.end(), fields.begin(), fields.end());
    request.search = { { "$or", any } };
    // The fixed order makes front() the truck with the lowest id, so the messages built from it do
    // not vary between calls.
    request.sort = { { "id", false } };
    const auto company = m_companies.of(tenantId);
    for (const auto &row :
        queryRows(m_store, { m_store.kinds().find("trucks"), tenantId, {}, 0 }, request, company.list())) {
        // The truck being saved may keep what it already has. For a new truck truckId is 0.
        if (row["id"] == truckId)
            continue;
        for (const std::string &field : fields) {
            if (row[field] == assetId)
                found.push_back(
                    { row["id"].get<std::int64_t>(), truckAssignmentText(row, "unitNumber"), field });
        }
    }
    return found;
}

// Builds the preview group for one driver, or null when no other truck has him. The fields
// searched do not depend on `kind`: a driver about to become co-driver here may be the main driver
// elsewhere. `kind` sets the wording and the number sent back on confirmation.
nlohmann::json TruckAssignmentRoutes::driverGroup(const std::string &tenantId, std::int64_t truckId,
    std::int64_t driverId, Kind kind, const std::set<std::int64_t> &cards,
    const std::set<std::int64_t> &transponders)
{
    const auto held = holders(tenantId, truckId, { "driverId", "coDriverId" }, driverId);
    if (held.empty())
        return nullptr;
    const auto company = m_companies.of(tenantId);
    // Used as it is when the driver's record cannot be read, for example "Driver 12".
    std::string name = "Driver " + std::to_string(driverId);
    if (const auto driver
        = m_store.read({ m_store.kinds().find("drivers"), tenantId, {}, 0 }, driverId, company.list()))
        name = truckAssignmentText(*driver, "firstName") + " " + truckAssignmentText(*driver, "lastName");
    const bool asDriver = kind == Driver;
    nlohmann::json checkmarks = nlohmann::json::array(
        { { { "title", std::string(asDriver ? "Move " : "Move co-driver ") + name + " to this truck" },
            { "reassignment", int(kind) } } });

    // His cards and transponders that the save would leave behind.
    nlohmann::json additional = nlohmann::json::object();
    // Compares what is filed under the driver with the ids the client sent. If he has cards 4 and
    // 9 and only 4 was sent, card 9 is listed under `key`. It adds to both `additional` and
    // `checkmarks`, so it has to run before the answer is put together below.
    const auto assets = [&](const char *path, const char *numberKey, const std::set<std::int64_t> &sent,
                            const char *key, Kind assetKind, const char *title) {
        ListRequest request;
        request.fields = { "id", numberKey };
        request.search = { { "driverId", { { "$eq", driverId } } } };
        request.sort = { { "id", false } };
        nlohmann::json missing = nlohmann::json::array();
        for (const auto &row :
            queryRows(m_store, { m_store.kinds().find(path), tenantId, {}, 0 }, request, company.list())) {
            if (!sent.count(row["id"].get<std::int64_t>()))
                missing.push_back(
                    { { "id", row["id"] }, { numberKey, truckAssignmentText(row, numberKey) } });
        }
        // With nothing left behind there is neither an entry nor a checkmark to offer.
        if (missing.empty())
            return;
        additional[key] = missing;
        checkmarks.push_back({ { "title", title }, { "reassignment", int(assetKind) } });
    };
    assets("fuel-cards", "cardNumber", cards, "fuelCards", FuelCard, "Take his fuel cards along");
    assets("transponders", "transponderNumber", transponders, "transponders", Transponder,
        "Take his transponders along");
    // There is at least one holder here, since an empty list returned early. The description names
    // just this first one, even if several trucks match.
    const Holder &first = held.front();
    return { { "title", asDriver ? "Driver" : "Co-driver" },
        { "description",
            name + " is " + (first.field == "driverId" ? "the driver" : "the co-driver") + " of truck "
                + first.unitNumber + "." },
        { "additional", additional }, { "checkmarks", checkmarks } };
}

void TruckAssignmentRoutes::info(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const std::int64_t truckId = idItem(req, "truckId", "a truck");
    const std::set<std::int64_t> cards = idItems(req, "fuelCards[]");
    const std::set<std::int64_t> transponders = idItems(req, "transponders[]");
    nlohmann::json groups = nlohmann::json::array();
    // The driver and co-driver are looked up separately but against the same sent lists, since the
    // request does not say whose card is whose.
    for (const auto &[item, kind] :
        { std::pair { "assignedDriverId", Driver }, std::pair { "assignedCoDriverId", CoDriver } }) {
        const std::int64_t driverId = idItem(req, item, "a driver");
        const auto group = driverGroup(tenantId, truckId, driverId, kind, cards, transponders);
        // A null group means there is no conflict and is left out, so an empty array tells the
        // client that nothing needs confirming.
        if (!group.is_null())
            groups.push_back(group);
    }
    const std::int64_t trailerId = idItem(req, "assignedTrailerId", "a trailer");
    const auto held = holders(tenantId, truckId, { "trailerId" }, trailerId);
    if (!held.empty()) {
        groups.push_back({ { "title", "Trailer" },
            { "description", "The trailer is on truck " + held.front().unitNumber + "." },
            { "additional", nlohmann::json::object() },
            { "checkmarks",
                nlohmann::json::array({ { { "title", "Move the trailer to this truck" },
                    { "reassignment", int(Trailer) } } }) } });
    }
    sendJson(res, 200, groups);
}

// Collects the accepted kinds, then gathers the moves and refuses unconfirmed ones, and only then
// opens the transaction. A 409 from these checks therefore leaves all records untouched.
std::int64_t TruckAssignmentRoutes::store(const RecordTarget &target, std::int64_t truckId,
    const nlohmann::json &body, const httplib::Request &req, const std::function<void(std::int64_t id)> &more)
{
    const std::string &tenantId = target.scope.tenantId;
    std::set<int> accepted;
    const std::size_t count = QueryReading::of(req).count("reassignments[]");
    for (std::size_t i = 0; i < count; ++i) {
        try {
            accepted.insert(std::stoi(QueryReading::of(req).value("reassignments[]", i)));
        } catch (const std::exception &) {
            // A kind that is no number moves nothing.
        }
    }

    // What the save takes from other trucks, refused unless accepted.
    std::vector<Holder> moves;
    // Looks up who has the asset the body names and queues each holder for clearing. One
    // unaccepted kind refuses the whole save: a body with driver 7, who is on truck "A1", needs 0
    // among the accepted kinds, or the message names truck A1.
    const auto take
        = [&](const char *field, const std::vector<std::string> &fields, Kind kind, const std::string &what) {
              for (const Holder &holder : holders(tenantId, truckId, fields, bodyId(body, field))) {
                  if (!accepted.count(int(kind)))
                      throw HttpError(
                          409, what + " is on truck " + holder.unitNumber + ": confirm the reassignment.");
                  moves.push_back(holder);
              }
          };
    // Driver and co-driver are each searched in both fields, so a person cannot stay co-driver on
    // one truck while becoming the driver of another.
    take("driverId", { "driverId", "coDriverId" }, Driver, "The driver");
    take("coDriverId", { "driverId", "coDriverId" }, CoDriver, "The co-driver");
    take("trailerId", { "trailerId" }, Trailer, "The trailer");

    const auto company = m_companies.of(tenantId);
    std::vector<nlohmann::json> others;
    std::int64_t id = truckId;
    m_store.transaction([&] {
        // The old holders are cleared before the truck itself is written, so the asset is not on
        // two trucks at any step in between.
        for (const Holder &holder : moves) {
            m_store.update(
                target.scope, holder.truckId, { { holder.field, nullptr } }, company.list(), &target.author);
        }
        if (id)
            m_store.update(target.scope, id, body, company.list(), &target.author);
        else
            id = m_store.create(target.scope, body, company.list(), &target.author);
        // Runs after the create has set `id`, so the callback gets the real id for a new truck
        // too. It is inside the transaction, so its writes belong to the same save.
        more(id);
        // Read back after the callback, so that the announced records include anything it changed
        // on those trucks.
        for (const Holder &holder : moves)
            others.push_back(*m_store.read(target.scope, holder.truckId, company.list()));
    });
    // Left until the transaction has returned: if it throws, this loop is not reached and no
    // change is announced that was not stored.
    for (const auto &other : others)
        m_records.changed(target.scope, other);
    return id;
}

} // namespace localserver

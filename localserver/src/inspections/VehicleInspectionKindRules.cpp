/*
 * Checks a write of an inspection and throws an HttpError at the first broken rule, leaving the
 * write itself unchanged. check() judges the members the body sends one by one, then lays the body
 * over the stored record and judges the link from an Inbound inspection to its Outbound one on the
 * result. inboundLinking() follows that link from the Outbound side; check() uses it to refuse a
 * second Inbound inspection.
 */
#include "inspections/VehicleInspectionKindRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 3> vehicleRulesTypes { "None", "Outbound", "Inbound" };
constexpr std::array<std::string_view, 9> vehicleRulesGauges { "None", "OneEighth", "Quarter", "ThreeEighths",
    "Half", "FiveEighths", "ThreeQuarters", "SevenEighths", "Full" };

// The match is exact, case included; a value that is no text fails before get() could throw on it.
template<std::size_t N>
bool vehicleRulesIsKey(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    return value.is_string() && std::find(keys.begin(), keys.end(), value.get<std::string>()) != keys.end();
}

std::string vehicleRulesTypeOf(const nlohmann::json &record)
{
    const auto it = record.find("type");
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

void VehicleInspectionKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    const nlohmann::json &body = write.body;
    // With no stored object an empty one takes its place, so the lookups and the merge below need
    // no case of their own for it.
    const nlohmann::json stored = write.stored.is_object() ? write.stored : nlohmann::json::object();
    if (write.runs(KindRule::Values)) {
        // Gives null when there is nothing to judge: the member is not sent, is null, or equals
        // the stored value. The pointer leads into the body and is valid while that stays
        // unchanged.
        auto present = [&](const char *name) -> const nlohmann::json * {
            const auto it = body.find(name);
            if (it == body.end() || it->is_null())
                return nullptr;
            if (const auto held = stored.find(name); held != stored.end() && *held == *it)
                return nullptr;
            return &*it;
        };
        if (const auto *type = present("type"); type && !vehicleRulesIsKey(vehicleRulesTypes, *type))
            throw HttpError::badRequest("\"type\" must be None, Outbound or Inbound.");
        for (const char *gauge : { "fuelGauge", "defGauge" })
            if (const auto *value = present(gauge); value && !vehicleRulesIsKey(vehicleRulesGauges, *value))
                throw HttpError::badRequest(std::string("\"") + gauge
                    + "\" must be None, OneEighth, Quarter, ThreeEighths, Half, FiveEighths, ThreeQuarters, "
                      "SevenEighths or Full.");
        // The integer test comes first, since get() would cut 2.5 down to 2 and let it pass the
        // range.
        if (const auto *keys = present("carKeys"); keys
            && (!keys->is_number_integer() || keys->get<std::int64_t>() < 0 || keys->get<std::int64_t>() > 3))
            throw HttpError::badRequest("\"carKeys\" must be a number from 0 to 3.");
        if (const auto *stickers = present("stickerTypes")) {
            bool valid = stickers->is_array();
            // A value that is no list is replaced by an empty one and valid stays false. An empty
            // list passes.
            for (const auto &sticker : valid ? *stickers : nlohmann::json::array()) {
                // The -1 stands for an element that is no integer and is never among the accepted
                // numbers: [0, 4] passes, [0, 2] and [1, "3"] do not.
                const std::int64_t value = sticker.is_number_integer() ? sticker.get<std::int64_t>() : -1;
                valid = valid && (value == 0 || value == 1 || value == 3 || value == 4);
            }
            if (!valid)
                throw HttpError::badRequest("\"stickerTypes\" must be a list of the numbers 0, 1, 3 and 4.");
        }
    }
    // The body wins over the stored members, so an edit that sends only "outboundInspectionId" is
    // still judged by the stored type, and one that sends only "type" by the stored link.
    nlohmann::json merged = stored;
    for (const auto &[name, value] : body.items())
        merged[name] = value;
    if (vehicleRulesTypeOf(merged) != "Inbound")
        return;
    // An Inbound inspection may go without a link: an id of 0 ends the check here.
    const std::int64_t outbound = orderjson::idOf(merged.value("outboundInspectionId", nlohmann::json()));
    if (!outbound)
        return;
    if (write.runs(KindRule::Values)) {
        // The record read here is the stored one, so an Outbound inspection being changed to
        // Inbound would still count as Outbound; comparing the ids keeps it from naming itself.
        const auto record = write.store.read(write.scope, outbound, write.context);
        if (!record || outbound == write.id || vehicleRulesTypeOf(*record) != "Outbound")
            throw HttpError::badRequest("\"outboundInspectionId\" must name an Outbound inspection.");
    }
    if (!write.runs(KindRule::Locks))
        return;
    // The record being written may hold the link already: if Inbound 12 names Outbound 7, saving
    // 12 again passes and any other Inbound inspection naming 7 gets the 409.
    const auto inbound = inboundLinking(write.store, write.scope, write.context, outbound);
    if (inbound && orderjson::idOf((*inbound)["id"]) != write.id)
        throw HttpError(409,
            "The Outbound inspection " + std::to_string(outbound)
                + " is already linked to the Inbound inspection "
                + std::to_string(orderjson::idOf((*inbound)["id"])) + ".");
}

std::optional<nlohmann::json> VehicleInspectionKindRules::inboundLinking(
    RecordStore &store, const ListScope &scope, const ListContext &context, std::int64_t outboundId)
{
    ListRequest request;
    request.fields = { "id" };
    request.sort = { { "id", false } };
    // The type is asked for as well, because check() does not look at the link of other types, so
    // a record that is no longer Inbound may still carry an "outboundInspectionId".
    request.search = { { "$and",
        nlohmann::json::array({ { { "outboundInspectionId", { { "$eq", outboundId } } } },
            { { "type", { { "$eq", "Inbound" } } } } }) } };
    const auto rows = queryRows(store, { scope.kind, scope.tenantId, {}, 0 }, request, context);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

} // namespace localserver

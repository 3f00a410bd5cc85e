/*
 * Builds the message texts for orders and driver settlements and serves the built-in templates. A
 * request enters through answer, and handle recognises the path, reads the record and assembles
 * the values a template may name. templateText then picks the template, and TemplateFiller merges
 * the two. The object keeps no state between requests beyond its references to the store and the
 * companies.
 */
#include "templates/MessageTemplateRoutes.h"

#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyFlags.h"
#include "records/KindRegistry.h"
#include "shapes/QueryReading.h"
#include "templates/TemplateFiller.h"

#include <httplib.h>

namespace localserver {

// Any name other than "order" gets the settlement text. In the order text the two loadNumber
// sections exclude each other: a set loadNumber of 55 starts it with "Load 55:", otherwise it
// starts with "Order" and the orderNumber.
const char *MessageTemplateRoutes::defaultText(const std::string &name)
{
    if (name == "order")
        return "{{#loadNumber}}Load {{loadNumber}}{{/loadNumber}}{{^loadNumber}}Order "
               "{{orderNumber}}{{/loadNumber}}: pick up {{pickupDate}} in {{pickupCity}}, deliver "
               "{{deliveryDate}} in "
               "{{deliveryCity}}. Customer: {{customer.name}}.{{#sendPayUnit}} Rate: "
               "{{rate}}.{{/sendPayUnit}}";
    return "{{driver.fullName}}, your settlement {{settlement.id}} is ready.";
}

// Returns false for methods other than GET without looking at the path. The lambda captures this,
// so the object must outlive each copy of the extension.
RecordRoutes::Extension MessageTemplateRoutes::answer()
{
    return [this](const Session &, const RecordTarget &t, const httplib::Request &req,
               httplib::Response &res) { return req.method == "GET" && handle(t, req, res); };
}

// Tries the sources in turn and returns the first that has a text. The record must be the bare
// order or driver, since the group id is read from its top level.
std::string MessageTemplateRoutes::templateText(
    const std::string &tenantId, const std::string &name, const nlohmann::json &record)
{
    const bool order = name == "order";
    const auto company = m_companies.of(tenantId);
    // The main group's own message comes first: an order's default group, a
    // driver's default group.
    const nlohmann::json groupId = record.value(order ? "orderGroupId" : "defaultGroupId", nlohmann::json());
    // A missing, null or non-positive group id skips the group, and so does a group that can't be
    // read.
    if (groupId.is_number_integer() && groupId.get<std::int64_t>() > 0) {
        const RecordKind *groups = m_store.kinds().find(order ? "order-groups" : "driver-groups");
        const auto group = groups
            ? m_store.read({ groups, tenantId, {}, 0 }, groupId.get<std::int64_t>(), company.list())
            : std::nullopt;
        const nlohmann::json text = group
            ? group->value(order ? "orderPickupTemplate" : "settlementMessageTemplate", nlohmann::json())
            : nlohmann::json();
        // An empty group text counts as none, so the search goes on to the company's default.
        if (text.is_string() && !text.get_ref<const std::string &>().empty())
            return text.get<std::string>();
    }
    // Then the company's default of the preferences.
    const std::string configured = companyText(
        m_store.database(), tenantId, order ? "TemplateOrderPickup" : "TemplateDriverSettlement");
    if (!configured.empty())
        return configured;
    const RecordKind *kind = m_store.kinds().find("message-templates");
    ListRequest request;
    request.fields = { "body" };
    request.search = { { "name", { { "$eq", name } } } };
    request.limit = 1;
    // The built-in text is set first and stays unless a row brings a text body. At this step an
    // empty stored body does replace it, unlike in the two steps before.
    std::string text = defaultText(name);
    m_store.lists().forEachRow(
        { kind, tenantId, {}, 0 }, request, company.list(), [](const auto &) {},
        [&](const std::vector<nlohmann::json> &values) {
            if (values[0].is_string())
                text = values[0].get<std::string>();
            return false;
        });
    return text;
}

// Returns false for a path that isn't one of its four and true once an answer is sent; a missing
// record is thrown as 404.
bool MessageTemplateRoutes::handle(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &path = target.scope.kind->path;
    const auto &rest = target.rest;
    // The built-in texts the groups' messages start from.
    if (rest.size() == 1 && target.ownerPath.empty()
        && ((path == "order-groups" && rest[0] == "order-message-template")
            || (path == "driver-groups" && rest[0] == "settlement-message-template"))) {
        sendJson(res, 200, { { "template", defaultText(path == "order-groups" ? "order" : "settlement") } });
        return true;
    }
    // rest holds the path parts after the kind: drivers/5/settlement-message-template/9 gives "5",
    // the fixed word and "9", so rest[0] is the record and rest[2] the settlement.
    const bool order = path == "orders" && rest.size() == 2 && rest[1] == "message-template";
    const bool settlement = path == "drivers" && rest.size() == 3 && rest[1] == "settlement-message-template";
    if (!order && !settlement)
        return false;
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    const auto company = m_companies.of(target.scope.tenantId);
    std::optional<nlohmann::json> record;
    // The order is read with its customer and driver, because a tag such as {{customer.name}}
    // resolves only when customer is an object in the record.
    if (id)
        record = m_store.read(target.scope, id, company.list(),
            order ? std::vector<std::string> { "customer", "driver" } : std::vector<std::string> {});
    if (!record)
        throw HttpError::notFound("No " + path + " record " + rest[0] + ".");
    nlohmann::json context;
    if (order) {
        context = *record;
        // Stored as a boolean, so that "false" or a missing parameter hides the rate section; the
        // text "false" would count as set.
        context["sendPayUnit"] = QueryReading::of(req).value("sendPayUnit") == "true";
    } else {
        const std::int64_t settlementId = RecordRoutes::parseId(rest[2]);
        if (!settlementId)
            throw HttpError::notFound("No settlement " + rest[2] + ".");
        // With no settlements kind described, the id alone stands in, which is enough for the
        // built-in text.
        nlohmann::json settlementRecord = { { "id", settlementId } };
        // Once settlements are described, the settlement itself must exist.
        if (const RecordKind *settlements = m_store.kinds().find("settlements")) {
            const auto found
                = m_store.read({ settlements, target.scope.tenantId, {}, 0 }, settlementId, company.list());
            if (!found)
                throw HttpError::notFound("No settlement " + rest[2] + ".");
            settlementRecord = *found;
        }
        // A settlement template reaches its values through driver. and settlement., while an
        // order's fields stand at the top level.
        context = { { "driver", *record }, { "settlement", settlementRecord } };
    }
    const std::string name = order ? "order" : "settlement";
    // templateText gets the plain record and not the context, where a driver's defaultGroupId
    // would lie one level down.
    sendJson(res, 200,
        { { "message", TemplateFiller::fill(templateText(target.scope.tenantId, name, *record), context) } });
    return true;
}

// These paths must match the ones handle tests: a shape added only here would reach handle and get
// false.
std::vector<RecordShape> MessageTemplateRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "GET", "order-groups/order-message-template", ShapeRights::kindView(), a },
        { "GET", "driver-groups/settlement-message-template", ShapeRights::kindView(), a },
        { "GET", "orders/:id/message-template", ShapeRights::kindView(), a },
        // The message a settlement page sends its driver.
        { "GET", "drivers/:id/settlement-message-template/:id",
            ShapeRights::named({ "Settlements", "SettlementView", "SettlementEdit" }), a },
    };
}

} // namespace localserver

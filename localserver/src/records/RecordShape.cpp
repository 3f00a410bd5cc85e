#include "records/RecordShape.h"

#include <algorithm>

namespace localserver {
namespace {

// Every shape of the records that any signed-in user of the company may
// send, whatever his rights, and why. A shape declared open but missing here
// declares no right and answers 403.
// clang-format off
constexpr OpenShape recordShapeOpen[] = {
    // Look-ups: the names the pickers of every page show.
    { "GET", "drivers/short-list", "look-up: the driver pickers and the recipient lists of every page" },
    { "GET", "companies/invoicing-list", "look-up: the invoicing companies' names of the invoicing and IFTA pages" },
    { "GET", "customers/search", "look-up: the suggestions of the customer boxes" },
    { "GET", "locations/search", "look-up: the suggestions of the location boxes" },
    // The dashboard: each widget answers the user types the company's
    // widget settings show it to, and refuses the others itself.
    { "GET", "widgets/*", "the dashboard's widgets, shown by user type as the company set them" },
};
// clang-format on

} // namespace

std::vector<RecordShape> shapesOf(const ShapeHandler &handler, std::initializer_list<ShapeRow> rows)
{
    std::vector<RecordShape> shapes;
    shapes.reserve(rows.size());
    for (const ShapeRow &row : rows)
        shapes.push_back({ row.method, row.shape, row.rights, handler, row.body, row.answers });
    return shapes;
}

BodyShape defaultBody(std::string_view method, bool recordPath, const ShapeRights &rights)
{
    using Rule = ShapeRights::Rule;
    if (method == "GET")
        return BodyShape::none("a read");
    if (method == "DELETE")
        return BodyShape::none("a delete names its record in its path");
    if (rights.rule == Rule::KindBulk)
        return BodyShape::record();
    // A record's own create or change, whoever may send it, is the kind's
    // record, unless the route reads it as its own words.
    if (recordPath && rights.recordBody)
        return BodyShape::record();
    return {};
}

const std::vector<OpenShape> &openShapes()
{
    static const std::vector<OpenShape> shapes(std::begin(recordShapeOpen), std::end(recordShapeOpen));
    return shapes;
}

std::string_view openReason(std::string_view method, std::string_view shape)
{
    const auto it = std::find_if(std::begin(recordShapeOpen), std::end(recordShapeOpen),
        [&](const OpenShape &open) { return open.method == method && open.shape == shape; });
    return it == std::end(recordShapeOpen) ? std::string_view() : it->reason;
}

} // namespace localserver

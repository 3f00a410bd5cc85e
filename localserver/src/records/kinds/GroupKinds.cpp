#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

RecordKind group(std::string path)
{
    RecordKind kind;
    kind.path = std::move(path);
    kind.fields = { indexed(required(text("name", "Name"))), text("color", "Colour") };
    // The group's form.
    declareWritable(kind, { "name", "color" });
    kind.defaultSort = { "name||ASC" };
    return kind;
}

} // namespace

std::vector<RecordKind> groupKinds()
{
    std::vector<RecordKind> kinds;
    kinds.push_back(group("driver-groups"));
    kinds.push_back(group("truck-groups"));
    kinds.push_back(group("order-groups"));
    // The message a group's drivers get with a load or a settlement, instead
    // of the company's default.
    kinds[0].fields.push_back(text("settlementMessageTemplate", "Settlement message"));
    kinds[2].fields.push_back(text("orderPickupTemplate", "Pickup message"));
    // Preferences' message templates write them.
    declareWritable(kinds[0], { "settlementMessageTemplate" });
    declareWritable(kinds[2], { "orderPickupTemplate" });
    // Customer groups have a name only.
    RecordKind customers;
    customers.path = "customer-groups";
    customers.fields = { indexed(required(text("name", "Name"))) };
    declareWritable(customers, { "name" });
    customers.defaultSort = { "name||ASC" };
    kinds.push_back(std::move(customers));
    return kinds;
}

} // namespace localserver

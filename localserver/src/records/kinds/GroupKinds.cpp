#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

RecordKind group(std::string path)
{
    RecordKind kind;
    kind.path = std::move(path);
    kind.fields = { indexed(required(text("name", "Name"))), text("color", "Colour") };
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
    // Customer groups have a name only.
    RecordKind customers;
    customers.path = "customer-groups";
    customers.fields = { indexed(required(text("name", "Name"))) };
    customers.defaultSort = { "name||ASC" };
    kinds.push_back(std::move(customers));
    return kinds;
}

} // namespace localserver

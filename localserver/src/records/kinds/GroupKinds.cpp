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
    return kinds;
}

} // namespace localserver

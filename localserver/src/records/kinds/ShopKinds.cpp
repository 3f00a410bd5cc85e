#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> shopKinds()
{
    // Parts in stock, listed per warehouse and part category ("0" and an
    // empty value: all of them); the other fields are the lists'.
    RecordKind parts;
    parts.path = "parts";
    parts.fields = { indexed(field("warehouseId", FieldType::Integer, "Warehouse")),
        indexed(field("categoryId", FieldType::Integer, "Category")) };
    parts.queryFilters
        = { { "warehouseId", "warehouseId", { "0" } }, { "categoryId", "categoryId", { "0" } } };
    parts.defaultSort = { "id||ASC" };
    return { std::move(parts) };
}

} // namespace localserver

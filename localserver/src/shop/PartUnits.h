#pragma once

#include "records/ListEngine.h"

#include <cstdint>
#include <string>

namespace localserver {

class RecordStore;

// What one warehouse of a company holds of a part, as the stock sums of the
// part lists count it (its stock rows, what stock orders bought in and
// transition orders moved, less what work orders used), and the highest
// price the part was bought at. Reads within the caller's transaction.
class PartUnits
{
public:
    PartUnits(RecordStore &store, std::string tenantId, const ListContext &context)
        : m_store(store)
        , m_tenantId(std::move(tenantId))
        , m_context(context)
    { }

    // The units of that serial number, or all of them without one.
    double inWarehouse(std::int64_t partId, std::int64_t warehouseId, const std::string &serial);
    // Of that unit, or of any without a serial number; 0 when never bought.
    double maxPrice(std::int64_t partId, const std::string &serial);
    // 400 with the shop pages' sentence unless the warehouse holds `quantity` more.
    void require(std::int64_t warehouseId, std::int64_t partId, const std::string &serial, double quantity);

private:
    ListScope scope(const char *path) const;

    RecordStore &m_store;
    std::string m_tenantId;
    const ListContext &m_context;
};

} // namespace localserver

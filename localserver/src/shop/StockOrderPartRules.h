#pragma once

#include "records/KindRules.h"

namespace localserver {

// The part lines of a stock order ("stock-order-parts"), on every road that
// writes one (the stock order window's paths, a plain or bulk write): a line
// names its stock order and keeps it, its part and its serial number; its
// quantity is above 0 and its price 0 or more; a unit with a serial number
// is bought one at a time, by one stock order only (400); an order keeps at
// least one line (409).
class StockOrderPartRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver

#pragma once

#include "util/DateTimeText.h"

#include <gtest/gtest.h>

namespace localserver::test {

// A fixture's service seeded on the day its case names: the service's clock
// starts at that moment, and the demo's dates count from it.
template<class Fixture>
class SeededOnADay : public Fixture, public ::testing::WithParamInterface<const char *>
{
protected:
    ServerOptions options() const override
    {
        ServerOptions o = Fixture::options();
        o.startAt = *datetime::parseDateTime(this->GetParam(), 0) / 1000;
        return o;
    }
};

} // namespace localserver::test

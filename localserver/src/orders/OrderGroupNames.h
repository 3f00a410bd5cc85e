#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// Order groups are told apart by name: a create or update whose "name" is
// blank is refused (400 {"message"}) like one that leaves it out.
class OrderGroupNames
{
public:
    static std::vector<RecordShape> shapes();
};

} // namespace localserver

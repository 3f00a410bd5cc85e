#pragma once

#include "http/QueryShape.h"

namespace localserver {

// The query items of the service's paths with their domains, which the
// router checks before any handler reads them (http/QueryShape.h): the
// paging and flags of every list, the periods and the ids of the reports,
// the order a truck's start point is read before.
const QueryShape &queryDomains();

} // namespace localserver

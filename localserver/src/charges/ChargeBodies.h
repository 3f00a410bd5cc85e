#pragma once

#include "shapes/BodyShape.h"

namespace localserver::chargebodies {

// The body of a driver charge's split, {"splitRate"}: an amount of the
// charge's own domain (the route keeps it above 0 and below the charge's rate).
BodyShape split();

// The body of one recurring charge for a group of drivers: the members the
// recurring charge page sends, each of the driver recurring charge's own
// domain, and "selection" 2 (all drivers) to 5 (lease-purchase drivers).
// A group's charge counts no one driver's truck or trailer: an odometer or
// reefer subtype, or a truck or trailer named, is refused.
BodyShape groupRecurring();

} // namespace localserver::chargebodies

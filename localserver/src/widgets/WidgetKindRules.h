#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a dashboard widget's setting, on every road that stores one:
// its name is one of the dashboard's widgets, and its user types are the
// account types 0 (custom users) to 8 joined by "," (400).
class WidgetKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver

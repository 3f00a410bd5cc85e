#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The fields only lists show, in every demo record written before it: the
// values one of the record's references tells (the customer's name, the
// pickup location's city). A field nothing tells stays empty. Written once;
// a database that has them is left as it is.
class DemoListValues
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver

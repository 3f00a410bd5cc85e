#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Demo rows behind every list of the client: for each listed kind that the
// other demo sets leave empty, three records in Northwind and one in Blue
// Canyon holding their required fields; and in every demo record, the fields
// only lists show that one of its references tells (the customer's name, the
// pickup location's city). A field nothing tells stays empty. Written once,
// after the other demo records; a database that has them is left as it is.
class DemoListRecords
{
public:
    static constexpr int northwindRows = 3;
    static constexpr int blueCanyonRows = 1;

    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver

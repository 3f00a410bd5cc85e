#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Demo rows behind every list of the client: three records of each listed
// kind that the other demo sets leave empty in Northwind and one in Blue
// Canyon, and in every demo record a value for each field that only the
// lists show. Written once, after the
// other demo records; a database that has them is left as it is.
class DemoListRecords
{
public:
    static constexpr int northwindRows = 3;
    static constexpr int blueCanyonRows = 1;

    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver

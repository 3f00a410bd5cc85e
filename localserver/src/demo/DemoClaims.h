#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// The accidents and insurance claims of the demo story. Northwind: CL-5302
// is Aisha Khan's Cargo claim on NW-1003, the order in transit with trailer
// 5302 (paid through her owner), with its amounts, two contacts, a BOL file
// and one driver charge, which locks its order and equipment; truck 101's
// claim is a Liability claim linked to truck 101's accident; AC-5303 (trailer
// 5303, Tom Becker) has a bodily injury, PADA done at Joliet Occupational
// Health and towing to Fleet Yard D&H, and is linked to no claim. Blue
// Canyon: one claim linked to one accident, both of trailer 8801. Every
// claim and accident states its status (and a claim its type) by key, and
// keeps a towing company, towing place or PADA facility only while towing
// or PADA is on. Written once, after the fleet, drivers, orders, charges,
// vendors and the fleet pages' places.
class DemoClaims
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver

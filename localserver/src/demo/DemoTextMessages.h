#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's texts with its drivers: Maria Lopez's 30 messages over the past
// week (her two newest unread), one unread from Tom Becker, the group
// "Regional" of Maria, Tom and Dana Whitfield (who has no phone), and a
// delivered text of the history sent by a user the company has no name for.
// Written once, after the drivers and the accounting records.
class DemoTextMessages
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver

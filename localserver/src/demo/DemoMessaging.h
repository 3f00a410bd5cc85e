#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the bell and the scheduled-sending lists show at Northwind: Adam
// Admin's 14 notifications, 3 of them unread, linking order NW-1003, the
// orders list, Maria Lopez's text conversation (+17735550142), one of Aisha
// Khan's recurring charges, and one carrying an image on the service's own
// address; and a settlements sending due tomorrow 08:00 (Scheduled). Written
// once, after the orders, drivers and charges.
class DemoMessaging
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver

#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the driver charges report shows at Northwind in the last two weeks:
// Samuel Reed's escrow deposit and its refund, his fuel advance and its
// repayment, a lumper reimbursement without subtype and a safety bonus,
// each with its charges code, invoicing company and expense account; at
// Blue Canyon one charge of Rosa Vega. Written once, after the charges codes
// and the drivers.
class DemoRevenueReports
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver

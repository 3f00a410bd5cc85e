#pragma once

// Hands the QuickBooks processor of each record model in to the models
// (QBRecordProcessor): customers, vendors, carriers, drivers, accounts,
// invoices, settlements, parts, services, stock orders and work orders. The
// program calls install() once at start, before the first model is made.
class QuickBooksProcessors
{
public:
    static void install();
};

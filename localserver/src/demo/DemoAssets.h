#pragma once

#include <string>

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// The demo fleet beside DemoCompanyDirectory: trucks (Northwind units 101-110, two at
// Blue Canyon), trailers (5301-5305), delivery locations, alert comments on
// a driver, a truck and a trailer, and the document types of drivers ("CDL", "Medical card",
// "MVR", hidden "Old W-4"; Maria Lopez's medical card filed) and companies
// ("W-9", "Insurance certificate"). Written once, after DemoCompanyDirectory.
class DemoAssets
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
    // A small PDF of no pages: what the demo documents hold.
    static std::string documentPdf();
};

} // namespace localserver

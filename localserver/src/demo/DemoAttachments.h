#pragma once

#include <cstdint>

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// What a record's files, photos and comments tabs and the file viewer meet,
// on Northwind's truck 101 and its driver Maria Lopez: files of every kind
// (a three-page PDF, PNG, JPEG, GIF, TIFF, a Word document, a ".pdf" that
// holds PNG bytes, an expired insurance card), photos with thumbnails and
// comments of two users, with and without score (the alert seeded before
// them is Sam Safety's). Written once, by DemoAssets.
class DemoAttachments
{
public:
    static void seed(RecordStore &store, CompanyContext &companies, FileStore &files, std::int64_t truckId,
        std::int64_t driverId);
};

} // namespace localserver

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// What a record's files, photos and comments tabs and the file viewer meet,
// on Northwind's truck 101, its driver Maria Lopez, order NW-1001 and the
// truck's outbound vehicle inspection (an inbound one follows it, without
// attachments): files of every kind
// (a three-page PDF, PNG, JPEG, GIF, TIFF, a Word document, a ".pdf" that
// holds PNG bytes, an expired insurance card), photos with thumbnails and
// comments of two users, with and without score, and an alert of Sam
// Safety's (on the truck and driver, the alert seeded before them).
// Written once, by DemoAssets.
class DemoAttachments
{
public:
    static void seed(RecordStore &store, CompanyContext &companies, FileStore &files, std::int64_t truckId,
        std::int64_t driverId, std::int64_t orderId);
    // The demo's picture bytes, for the other demo sets' documents.
    static std::string pngImage(int width, int height);
    // Northwind Freight Lines' logo: a navy badge with a road's stripe, its
    // corners transparent (240 by 80 pixels, RGBA).
    static std::string logoPng();
    static std::string tiffImage();
    static std::string gifImage(int width, int height);
    // A one-page PDF that says `lines` (plain ASCII, no parentheses).
    static std::string pdfSaying(const std::vector<std::string> &lines);
};

} // namespace localserver

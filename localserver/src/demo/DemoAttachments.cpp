/*
 * Builds small PDF, PNG, JPEG, TIFF and GIF documents in memory and hangs them, with photos and
 * comments, on a truck, a driver, an order and an inspection. The byte builders in the unnamed
 * namespace know nothing of records; seed() picks from them, files the results under one owner
 * after another through FileStore, and writes the comments through RecordStore. Gradient pictures
 * pass through a cache shared by the whole process, while the other formats are built anew at each
 * request. The remaining public methods hand the same kinds of bytes to other callers.
 */
#include "demo/DemoAttachments.h"

#include "demo/DemoInspections.h"
#include "demo/DemoPdf.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "files/FileStore.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <stb_image_write.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace localserver {
namespace {

// A PDF of `pages` pages, each saying which it is (an inspection report
// with its invoice number, for the viewer's find), with an outline of one
// entry per page and a valid cross-reference table.
std::string demoAttachmentsPdf(int pages)
{
    // An object's number is its place in this vector plus one, so the order of the pushes must
    // agree with the numbers written into the references. Catalog, page tree and font are 1 to 3,
    // then each page p takes 4 + 2p and its content stream 5 + 2p. With three pages the pages are
    // 4, 6 and 8, their streams 5, 7 and 9, the outline root 10 and its entries 11 to 13.
    std::vector<std::string> objects;
    std::string kids;
    for (int p = 0; p < pages; ++p)
        kids += std::to_string(4 + 2 * p) + " 0 R ";
    const int outlines = 4 + 2 * pages; // the outline root, then one entry a page
    objects.push_back("<< /Type /Catalog /Pages 2 0 R /Outlines " + std::to_string(outlines) + " 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int p = 0; p < pages; ++p) {
        objects.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 "
            "R >> >> /Contents "
            + std::to_string(5 + 2 * p) + " 0 R >>");
        const std::string text = "BT /F1 24 Tf 72 700 Td (Inspection report, page " + std::to_string(p + 1)
            + " of " + std::to_string(pages) + ") Tj 0 -40 Td (Invoice INV-1001) Tj ET";
        // Length counts only the bytes of the text: the line breaks after "stream" and before
        // "endstream" are not part of it.
        objects.push_back(
            "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream");
    }
    objects.push_back("<< /Type /Outlines /First " + std::to_string(outlines + 1) + " 0 R /Last "
        + std::to_string(outlines + pages) + " 0 R /Count " + std::to_string(pages) + " >>");
    // Entry p is object outlines + p + 1, so its neighbours are outlines + p and outlines + p + 2.
    // The first entry gets no Prev and the last no Next, since those numbers would point at the
    // outline root or past the last object.
    for (int p = 0; p < pages; ++p) {
        std::string entry = "<< /Title (Page " + std::to_string(p + 1) + ") /Parent "
            + std::to_string(outlines) + " 0 R /Dest [" + std::to_string(4 + 2 * p) + " 0 R /Fit]";
        if (p > 0)
            entry += " /Prev " + std::to_string(outlines + p) + " 0 R";
        if (p + 1 < pages)
            entry += " /Next " + std::to_string(outlines + p + 2) + " 0 R";
        objects.push_back(entry + " >>");
    }
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the position of the object's own number.
        // The first is 9, the length of the header line.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    // The count is one more than the objects because entry 0, the head of the free list, comes
    // first: 13 objects give 14 entries.
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        std::string number = std::to_string(offset);
        // Every entry must be exactly 20 bytes, as readers seek to them by multiplication. The
        // offset is therefore padded to ten digits and a space stands before the line break: 9
        // becomes "0000000009 00000 n ".
        out += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

std::string encodeImage(int width, int height, bool jpeg, unsigned char tint);

// A colour gradient of width x height as PNG, or as JPEG. Several records
// carry the same pictures: each is drawn and encoded once.
const std::string &image(int width, int height, bool jpeg, unsigned char tint)
{
    // The lock is held while a picture is encoded too, so two threads asking for the same one
    // don't both draw it. Nothing is erased from the map, and a std::map doesn't move its elements
    // on insertion, so the returned reference stays valid after the lock is released.
    static std::mutex guard;
    static std::map<std::tuple<int, int, bool, unsigned char>, std::string> made;
    const std::lock_guard lock(guard);
    const auto key = std::make_tuple(width, height, jpeg, tint);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, encodeImage(width, height, jpeg, tint)).first;
    return found->second;
}

std::string encodeImage(int width, int height, bool jpeg, unsigned char tint)
{
    std::vector<unsigned char> rgb(std::size_t(width) * std::size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char *p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
            // Red grows to the right and green downwards, both staying below 255: at width 640 the
            // last column gives 639 * 255 / 640 = 254. Blue is the constant tint, which sets
            // pictures of the same size apart.
            p[0] = static_cast<unsigned char>(x * 255 / width);
            p[1] = static_cast<unsigned char>(y * 255 / height);
            p[2] = tint;
        }
    std::string out;
    // The encoder may hand over its output in several pieces, so each call appends. The lambda
    // captures nothing, as it has to convert to a plain C function pointer; the target string
    // travels as the context.
    const auto append = [](void *context, void *data, int size) {
        static_cast<std::string *>(context)->append(static_cast<const char *>(data), std::size_t(size));
    };
    if (jpeg)
        stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 85);
    else
        stbi_write_png_to_func(append, &out, width, height, 3, rgb.data(), width * 3);
    return out;
}

// A grey gradient of width x height (at most 65,535 each) as an
// uncompressed little-endian TIFF, as a fax machine saves a page.
std::string tiff(unsigned width = 240, unsigned height = 160)
{
    // The length is given because the header holds zero bytes, at which a plain literal would end.
    // Its last four bytes say that the directory starts at byte 8, right after the header.
    std::string out("II*\0\x08\0\0\0", 8);
    auto u16 = [&](unsigned v) { out += char(v & 0xFF), out += char(v >> 8); };
    auto u32 = [&](unsigned v) { u16(v & 0xFFFF), u16(v >> 16); };
    const unsigned entries = 8;
    // Where the pixels start: header, entry count, eight entries of 12 bytes and the four-byte end
    // of the directory, 8 + 2 + 96 + 4 = 110. Another tag must also be counted in `entries`, or
    // this offset is wrong.
    const unsigned data = 8 + 2 + entries * 12 + 4;
    u16(entries);
    // Each row is tag, value type and value, in ascending tag order as the format demands. The
    // whole picture is one strip, so the rows per strip equal the height and the strip's byte
    // count is width * height.
    const unsigned tags[][3] = { { 256, 3, width }, { 257, 3, height }, { 258, 3, 8 }, { 259, 3, 1 },
        { 262, 3, 1 }, { 273, 4, data }, { 278, 3, height }, { 279, 4, width * height } };
    for (const auto &t : tags) {
        u16(t[0]), u16(t[1]), u32(1);
        // A value always fills four bytes. A 16-bit one (type 3) sits in the first two, with zeros
        // after it.
        if (t[1] == 3)
            u16(t[2]), u16(0);
        else
            u32(t[2]);
    }
    u32(0);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            out += char(40 + (x * 160 / width + y * 40 / height) % 200);
    return out;
}

// A picture of width x height in 16 shades of blue and white (snow on a
// yard) as a GIF. Its LZW codes stay 5 bits wide: a clear code follows every
// twelve pixels, so no code outgrows them.
std::string demoAttachmentsGifPicture(unsigned width, unsigned height)
{
    // Parts follow in the order a decoder reads them: signature, screen size, colour table, image
    // descriptor, then the compressed pixels.
    std::string out = "GIF89a";
    auto u16 = [&](unsigned v) { out += char(v & 0xFF), out += char(v >> 8); };
    u16(width), u16(height);
    out += char(0xF3), out += char(0), out += char(0); // a global table of 16 colours
    // Sixteen red, green and blue triples from a muted blue to almost white: the last is 245, 245,
    // 250, the colour of the flakes.
    for (int i = 0; i < 16; ++i)
        out += char(80 + i * 11), out += char(110 + i * 9), out += char(160 + i * 6);
    out += ',', u16(0), u16(0), u16(width), u16(height), out += char(0);
    out += char(4); // the smallest code size: 16 colours
    std::string codes;
    unsigned bits = 0, held = 0;
    // Packs codes from the lowest bit up, and one code may straddle two bytes. The clear code 16
    // followed by pixel 15 makes 16 + 15 * 32 = 496, or 0x1F0: the byte 0xF0 goes out and the
    // value 1 waits in two held bits.
    const auto put = [&](unsigned code) {
        held |= code << bits;
        bits += 5;
        while (bits >= 8) {
            codes += char(held & 0xFF);
            held >>= 8;
            bits -= 8;
        }
    };
    // Pixels use 0 to 15, so these two come next and a decoder's own table entries start at 18.
    constexpr unsigned clear = 16, end = 17;
    unsigned run = 0;
    put(clear);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            // A decoder adds an entry for each code after the first since a clear. Twelve pixels
            // add eleven, 18 to 28, which stays short of 32, where codes would widen to 6 bits. A
            // much longer run would put writer and decoder out of step.
            if (run == 12) {
                put(clear);
                run = 0;
            }
            const bool flake = (x * 7 + y * 13) % 23 == 0;
            // The background reaches at most 11 + 2 = 13, so colour 15 is left to the flakes.
            put(flake ? 15 : (y * 12 / height + (x * 3 / width)) % 15);
            ++run;
        }
    put(end);
    // The end code rarely finishes on a byte boundary; the remaining bits go out as a last byte
    // padded with zeros.
    if (bits > 0)
        codes += char(held & 0xFF);
    // GIF data is cut into blocks of at most 255 bytes, each led by its length. 600 bytes become
    // blocks of 255, 255 and 90, and the zero length written after the loop ends the list.
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, codes.size() - at);
        out += char(size);
        out += codes.substr(at, size);
    }
    out += char(0), out += ';';
    return out;
}

// The explicit length keeps the zero bytes inside the literal; without it the string would stop at
// the first one.
const std::string demoAttachmentsGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    43);

// Gives 0 when no user has this e-mail address.
std::int64_t demoAttachmentsUserId(Database &db, const char *email)
{
    auto s = db.prepare("SELECT id FROM users WHERE email = ?1");
    s.bind(1, std::string(email));
    return s.step() ? s.integer(0) : 0;
}

} // namespace

// Seeds the inspections first, because their ids are needed as owners below, then gives each owner
// its files, photos and comments. Dates are counted from the company's current day, so the expired
// and the still valid documents keep their state whenever the demo is written.
void DemoAttachments::seed(RecordStore &store, CompanyContext &companies, FileStore &files,
    std::int64_t truckId, std::int64_t driverId, std::int64_t orderId)
{
    const std::string tenant = "northwind";
    const auto values = companies.of(tenant);
    const auto context = values.list();
    const auto today = datetime::parseDateTime(values.today, 0);
    // Today is in milliseconds, so dividing by 86,400,000 gives a day number to which the days are
    // added: day(-35) is five weeks ago.
    auto day = [&](int days) { return datetime::civilFromDays(*today / 86400000 + days); };
    const std::int64_t adam = demoAttachmentsUserId(store.database(), "admin@northwind.example.com");
    const std::int64_t sam = demoAttachmentsUserId(store.database(), "safety@northwind.example.com");

    // Truck 101's outbound vehicle inspection, with an inbound one after it.
    const RecordKind &inspections = store.kinds().get("vehicle-inspections");
    DemoWriter north(store, companies, tenant);
    const DemoInspections::Seeded seeded = DemoInspections::seed(north);
    const std::int64_t outbound = seeded.outbound;
    // The multipoint inspection's two photos.
    const ListScope shopPhotos { store.kinds().findOwned(store.kinds().get("multipoint-inspections"), "photos"),
        tenant, "multipoint-inspections", seeded.multipoint };
    files.addPhoto(shopPhotos, { "steer-tires.jpg", "image/jpeg", image(640, 480, true, 140) },
        { { "comments", "Steer tires" } }, context);
    files.addPhoto(shopPhotos, { "trailer-5301.png", "image/png", image(400, 300, false, 200) },
        { { "comments", "Trailer 5301" } }, context);

    const RecordKind &trucks = store.kinds().get("trucks");
    const RecordKind &drivers = store.kinds().get("drivers");
    const RecordKind &orders = store.kinds().get("orders");
    for (const auto &[owner, id] : { std::pair { &trucks, truckId }, std::pair { &drivers, driverId },
             std::pair { &orders, orderId }, std::pair { &inspections, outbound } }) {
        // An id of 0 stands for a record that isn't there; the other owners are still served.
        if (id == 0)
            continue;
        // Compares addresses, not paths: the pairs above hold pointers to these same kind objects.
        const bool inspection = owner == &inspections;
        const ListScope scope { store.kinds().findOwned(*owner, "files"), tenant, owner->path, id };
        struct Demo
        {
            const char *name, *type;
            std::string bytes;
            nlohmann::json fields;
        };
        // Names, declared types and contents are set independently, so one entry can disagree with
        // itself on purpose, as "Scan.pdf" does. The .docx holds just the ZIP signature and a
        // member's name, not a whole archive.
        const Demo demo[] = {
            { "Annual inspection.pdf", "application/pdf", demoAttachmentsPdf(3),
                { { "comments", "Three pages" }, { "issued", day(-40) }, { "expiration", day(325) } } },
            { "Registration.png", "image/png", image(320, 200, false, 90), { { "comments", "Cab card" } } },
            { "Damage photo.jpg", "image/jpeg", image(640, 480, true, 160), nlohmann::json::object() },
            { "Logo.gif", "image/gif", demoAttachmentsGif, nlohmann::json::object() },
            { "Fax.tiff", "image/tiff", tiff(), { { "comments", "Received by fax" } } },
            { "Lease agreement.docx",
                "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
                std::string("PK\x03\x04", 4) + "word/document.xml", nlohmann::json::object() },
            { "Scan.pdf", "application/pdf", image(200, 120, false, 30),
                { { "comments", "Named .pdf, holds a PNG" } } },
            { "Insurance card.pdf", "application/pdf", demoAttachmentsPdf(1),
                { { "comments", "Expired" }, { "issued", day(-400) }, { "expiration", day(-35) } } },
        };
        for (const Demo &d : demo)
            files.add(scope, { d.name, d.type, d.bytes }, d.fields, adam, context);
        // A picture whose name has no suffix: only its bytes tell it is a PNG.
        if (owner == &trucks)
            files.add(scope, { "Scan 0001", "application/octet-stream", image(240, 160, false, 220) },
                { { "comments", "No suffix" } }, adam, context);

        const ListScope photos { store.kinds().findOwned(*owner, "photos"), tenant, owner->path, id };
        files.addPhoto(photos, { "front.jpg", "image/jpeg", image(800, 600, true, 200) },
            { { "comments", "Front" } }, context);
        files.addPhoto(photos, { "side.png", "image/png", image(400, 300, false, 60) },
            { { "comments", "Driver side" } }, context);
        files.addPhoto(photos, { "odometer.jpg", "image/jpeg", image(300, 400, true, 120) },
            nlohmann::json::object(), context);
        if (inspection)
            files.addPhoto(photos, { "tires.png", "image/png", image(240, 240, false, 10) },
                { { "comments", "Front left tire worn near the limit, replace at the next service" } },
                context);

        // Two users' comments with scores; the alert seeded before is Sam's.
        const ListScope comments { store.kinds().findOwned(*owner, "comments"), tenant, owner->path, id };
        // The new comments and the update of the older alert are committed together. The files and
        // photos above stay outside this transaction.
        store.transaction([&, owner = owner, id = id] { // copies: clang 14 captures no structured binding
            store.create(comments,
                { { "comments", "Clean record this quarter" }, { "score", 5 }, { "alert", false },
                    { "createdById", adam }, { "date", day(-20) + "T14:00:00.000Z" } },
                context);
            store.create(comments,
                { { "comments", "Late to the Peoria pickup" }, { "score", 4 }, { "alert", false },
                    { "actionDate", day(-6) }, { "createdById", sam }, { "date", day(-6) + "T09:15:00.000Z" },
                    { "modifiedById", adam }, { "modifiedDate", day(-5) + "T10:00:00.000Z" } },
                context);
            // The truck and the driver already have an alert, so only the order and the inspection
            // get one here.
            if (owner == &orders || inspection)
                store.create(comments,
                    { { "comments", "Call the consignee before arrival" }, { "alert", true },
                        { "createdById", sam }, { "date", day(-30) + "T08:00:00.000Z" } },
                    context);
            // Gives the earlier alert an author and a date. The match on a NULL author leaves
            // alone alerts that already have one, including the one just created, and the owner's
            // kind and id keep the change to this record.
            auto s = store.database().prepare("UPDATE \"" + comments.kind->table()
                + "\" SET \"createdById\" = ?1, \"date\" = ?2 WHERE tenant_id = ?3 AND \""
                + KindRegistry::ownerKindField + "\" = ?4 AND \"" + KindRegistry::ownerIdField
                + "\" = ?5 AND \"alert\" = 1 AND \"createdById\" IS NULL");
            s.bindAll(sam, day(-30) + "T08:00:00.000Z", tenant, owner->path, id);
            s.run();
        });
    }
}

// Returns a copy of the cached picture, so the caller may alter it freely.
std::string DemoAttachments::pngImage(int width, int height)
{
    return image(width, height, false, 120);
}

// Draws pixel by pixel and encodes at every call, without the cache.
std::string DemoAttachments::logoPng()
{
    constexpr int width = 240, height = 80, radius = 16;
    std::vector<unsigned char> rgba(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char *p = &rgba[(std::size_t(y) * width + std::size_t(x)) * 4];
            // Rounded corners: outside the corner circles is transparent.
            const int cx = x < radius ? radius : x >= width - radius ? width - radius - 1 : x;
            // cx and cy are the point of the inner rectangle nearest to the pixel, so away from
            // the corners the distance is 0 or straight to an edge. Pixel (0, 0) measures against
            // (16, 16): 256 + 256 = 512 exceeds 16 * 16 = 256 and is transparent, while (16, 0)
            // gives 256 and is just inside.
            const int cy = y < radius ? radius : y >= height - radius ? height - radius - 1 : y;
            const bool inside = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
            // A road across the badge, with its dashed centre line.
            const bool road = y >= 50 && y < 62;
            // Two rows in the middle of the twelve-row road, amber for 12 pixels and asphalt for
            // the next 12. The dash is tested before the road below, as its pixels belong to both.
            const bool dash = y >= 55 && y < 57 && (x / 12) % 2 == 0;
            const unsigned char navy[] = { 22, 48, 92 }, asphalt[] = { 60, 70, 84 }, amber[] = { 245, 176, 38 };
            const unsigned char *colour = dash ? amber : road ? asphalt : navy;
            p[0] = colour[0], p[1] = colour[1], p[2] = colour[2];
            p[3] = inside ? 255 : 0;
        }
    std::string out;
    const auto append = [](void *context, void *data, int size) {
        static_cast<std::string *>(context)->append(static_cast<const char *>(data), std::size_t(size));
    };
    stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

std::string DemoAttachments::tiffImage()
{
    return tiff();
}

// Both sizes must be positive and at most 65,535, since the format stores them in 16 bits.
std::string DemoAttachments::gifImage(int width, int height)
{
    return demoAttachmentsGifPicture(unsigned(width), unsigned(height));
}

std::string DemoAttachments::pdfSaying(const std::vector<std::string> &lines)
{
    return DemoPdf::lines(lines);
}

} // namespace localserver

/*
 * Turns an inspection record and a signature drawing into a one-page PDF, in two calls that the
 * caller chains: pngOfDataUrl() takes the PNG bytes out of the posted text, then write() decodes
 * them and lays out the page. The text goes into one content stream from the top down, with a
 * shared height y lowered between rows, and the drawing is placed last from the height that is
 * left. Both calls answer nullopt for a signature they cannot use.
 */
#include "inspections/SignedInspectionPdf.h"

#include "records/kinds/InspectionChecklists.h"
#include "util/Encoding.h"
#include "util/PdfFile.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace localserver {
namespace {

// In points, 72 to the inch. The MediaBox in write() repeats 612 and 792 as text, so the two must
// change together.
constexpr double signedInspectionPdfPageWidth = 612, pageHeight = 792, margin = 48;
constexpr int signatureEdge = 300; // pixels kept of the drawing's longer side

// PDF string text: printable ASCII kept, others as '?'.
std::string signedInspectionPdfText(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code > 0x7e) {
            out += '?';
            continue;
        }
        // Parentheses delimit a PDF string and the backslash escapes in it, so a bare one in a
        // comment could end the text early.
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// Missing and null members read as empty text; a number or boolean is printed as its JSON.
std::string valueText(const nlohmann::json &record, const std::string &name)
{
    const auto it = record.find(name);
    if (it == record.end() || it->is_null())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

struct Pixels
{
    int width = 0;
    int height = 0;
    // Three bytes a pixel, rows from the top without padding, as the image object in write()
    // declares them.
    std::string rgb;
};

// The drawing on white (its transparent parts become paper), scaled down
// to at most signatureEdge pixels on its longer side.
std::optional<Pixels> decode(const std::string &png)
{
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the PNG holds, so the loop below can count on four bytes a
    // pixel. The unique_ptr frees the buffer on every return.
    std::unique_ptr<stbi_uc, void (*)(void *)> data(
        stbi_load_from_memory(
            reinterpret_cast<const stbi_uc *>(png.data()), int(png.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!data || width <= 0 || height <= 0)
        return std::nullopt;
    // Rounded up so that the longer side stays within the limit: 900 by 301 pixels give a step of
    // 1199 / 300 = 3 and a result of 300 by 101. A drawing within the limit gets step 1 and keeps
    // its size.
    const int step = std::max(1, (std::max(width, height) + signatureEdge - 1) / signatureEdge);
    Pixels out;
    out.width = (width + step - 1) / step;
    out.height = (height + step - 1) / step;
    out.rgb.reserve(std::size_t(out.width) * std::size_t(out.height) * 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Keeps the top left pixel of each step by step block; no averaging is done.
            const stbi_uc *p
                = data.get() + (std::size_t(y * step) * std::size_t(width) + std::size_t(x * step)) * 4;
            // Blends over white by the alpha in p[3]: alpha 0 gives 255, alpha 255 keeps the
            // colour, and black at alpha 128 gives 255 * 127 / 255 = 127.
            for (int c = 0; c < 3; ++c)
                out.rgb += char((p[c] * p[3] + 255 * (255 - p[3])) / 255);
        }
    return out;
}

} // namespace

std::optional<std::string> SignedInspectionPdf::pngOfDataUrl(const std::string &text)
{
    static const std::string prefix = "data:image/png;base64,";
    if (text.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    std::string body = text.substr(prefix.size());
    body.erase(
        std::remove_if(body.begin(), body.end(), [](char c) { return c == '\r' || c == '\n'; }), body.end());
    for (char &c : body) // the standard alphabet in the URL one
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    auto png = encoding::fromBase64Url(body);
    // The eight bytes every PNG starts with; another picture type under the PNG prefix ends here.
    if (!png || png->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return std::nullopt;
    return png;
}

std::optional<std::string> SignedInspectionPdf::write(
    const nlohmann::json &inspection, const std::string &png)
{
    const auto pixels = decode(png);
    if (!pixels)
        return std::nullopt;

    std::string content = "BT\n";
    // PDF heights grow upwards from the bottom edge, so y starts at 744 and is lowered for each
    // row.
    double y = pageHeight - margin;
    // Writes at the current y and leaves it alone, which lets the three calls of a checklist row
    // share a height. Tm sets an absolute position, so no text depends on the one before.
    auto line = [&](const std::string &text, bool bold, double size, double x = margin) {
        char position[96];
        std::snprintf(
            position, sizeof position, "/%s %.0f Tf 1 0 0 1 %.2f %.2f Tm ", bold ? "F2" : "F1", size, x, y);
        content += position;
        content += "(" + signedInspectionPdfText(text) + ") Tj\n";
    };
    const std::string id = valueText(inspection, "id");
    line("Signed inspection " + id, true, 16);
    y -= 22;
    line("Type: " + valueText(inspection, "type") + "    Date: " + valueText(inspection, "date"), false, 10);
    y -= 14;
    line("Truck: " + valueText(inspection, "truckUnitNumber") + "    Driver: "
            + valueText(inspection, "driverName") + "    Miles: " + valueText(inspection, "miles"),
        false, 10);
    y -= 20;
    for (const char *item : vehicleChecklist()) {
        const auto flag = inspection.find(item);
        // Only a JSON true prints "Yes"; a missing point, null or the text "true" prints "No".
        const bool ok = flag != inspection.end() && flag->is_boolean() && flag->get<bool>();
        line(item, false, 9);
        line(ok ? "Yes" : "No", true, 9, margin + 170);
        line(valueText(inspection, std::string(item) + "Comment"), false, 9, margin + 210);
        y -= 13;
    }
    y -= 8;
    line("Signature", true, 10);
    // The text object has to end before the drawing: PDF does not allow q, cm or Do between BT and
    // ET.
    content += "ET\n";
    // The drawing under the checklist, at most 240 by 120 points.
    const double scale = std::min(240.0 / pixels->width, 120.0 / pixels->height);
    // One scale for both sides keeps the proportions: 300 by 101 pixels give min(0.8, 1.19) = 0.8,
    // so 240 by 80.8 points. A small drawing is enlarged the same way.
    const double drawnWidth = pixels->width * scale, drawnHeight = pixels->height * scale;
    char placement[128];
    std::snprintf(placement, sizeof placement, "q %.2f 0 0 %.2f %.2f %.2f cm /Sig Do Q\n", drawnWidth,
        drawnHeight, margin, std::max(margin, y - 8 - drawnHeight));
    content += placement;

    // The references count these objects from 1 in the order they are pushed: 5 is the page, 6 its
    // content, 7 the drawing. Inserting one in between would shift the numbers after it.
    std::vector<std::string> objects;
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [5 0 R] /Count 1 >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R "
                      "/F2 4 0 R >> /XObject << /Sig 7 0 R >> >> /Contents 6 0 R >>");
    // The length is counted from the finished content, so nothing may be added to it after this.
    objects.push_back(
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    objects.push_back("<< /Type /XObject /Subtype /Image /Width " + std::to_string(pixels->width)
        + " /Height " + std::to_string(pixels->height)
        + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length " + std::to_string(pixels->rgb.size())
        + " >>\nstream\n" + pixels->rgb + "\nendstream");
    return pdfFile(objects);
}

} // namespace localserver

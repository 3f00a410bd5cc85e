/*
 * Builds the PDF in one string, so that the string's size before each object is that object's byte
 * offset for the table.
 */
#include "util/PdfFile.h"

#include <cstdio>

namespace localserver {

std::string pdfFile(const std::vector<std::string> &objects, const std::string &comment)
{
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n" + comment;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // Each entry must be exactly 20 bytes, trailing space included; with no comment, object 1
        // starts at byte 15 and gives "0000000015 00000 n ".
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace localserver

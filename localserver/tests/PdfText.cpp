#include "PdfText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace localserver::test {

namespace {

// What a poppler tool prints of the PDF: `before` and `after` are the
// command line's parts around the file's path.
std::string pdfTextOfTool(const std::string &pdf, const std::string &before, const std::string &after)
{
    // A file of this call's own: test programs run side by side, and a
    // name another one may draw as well reads that one's document.
    std::string name = (std::filesystem::temp_directory_path() / "ferrow-pdftext-XXXXXX.pdf").string();
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0)
        return {};
    for (std::size_t written = 0; written < pdf.size();) {
        const ssize_t n = ::write(fd, pdf.data() + written, pdf.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const std::filesystem::path path = name;
    std::string text;
    const std::string line = before + " '" + path.string() + "' " + after + " 2>/dev/null";
    if (FILE *pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, read);
        pclose(pipe);
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return text;
}

} // namespace

std::string pdfText(const std::string &pdf)
{
    return pdfTextOfTool(pdf, "pdftotext -q -layout", "-");
}

std::vector<PdfImageSize> pdfImages(const std::string &pdf)
{
    // "page num type width height color ..." under two header lines.
    std::vector<PdfImageSize> images;
    std::istringstream lines(pdfTextOfTool(pdf, "pdfimages -list", ""));
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2)
            continue;
        std::istringstream cells(line);
        int page = 0, number = 0;
        std::string type;
        PdfImageSize size;
        if (cells >> page >> number >> type >> size.width >> size.height && type == "image")
            images.push_back(size);
    }
    return images;
}

std::string flatText(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
        if (blank) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace localserver::test

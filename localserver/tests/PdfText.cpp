#include "PdfText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace localserver::test {

std::string pdfText(const std::string &pdf)
{
    std::random_device random;
    const auto path = std::filesystem::temp_directory_path() / ("ferrow-pdftext-" + std::to_string(random()) + ".pdf");
    {
        std::ofstream out(path, std::ios::binary);
        out << pdf;
    }
    std::string text;
    const std::string command = "pdftotext -q -layout '" + path.string() + "' - 2>/dev/null";
    if (FILE *pipe = popen(command.c_str(), "r")) {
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

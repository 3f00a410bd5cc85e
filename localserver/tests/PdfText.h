#pragma once

#include <string>
#include <vector>

namespace localserver::test {

// The text of a PDF as a reader gets it: poppler's pdftotext in layout mode
// (lines as the page shows them). Empty when the file cannot be read.
std::string pdfText(const std::string &pdf);

// The pictures a PDF draws, as poppler's pdfimages lists them: their sizes
// in pixels, page by page.
struct PdfImageSize
{
    int width = 0;
    int height = 0;
};
std::vector<PdfImageSize> pdfImages(const std::string &pdf);

// The text with every run of white space as one blank, for checks of a
// phrase that may wrap.
std::string flatText(const std::string &text);

} // namespace localserver::test

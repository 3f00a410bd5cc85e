// How the service's PDF documents wrap a text into lines: a word wider than
// the line breaks where the line ends, each line as full as the width takes,
// and nothing of the text is lost, however long the word.
#include "exports/DocumentPdf.h"

#include <gtest/gtest.h>

#include <string>

namespace localserver::test {
namespace {

struct DocumentPdfWrapCase
{
    const char *name;
    std::string text;
    double width;
    std::string firstLine; // what the first line holds
};

class DocumentPdfWrap : public ::testing::TestWithParam<DocumentPdfWrapCase>
{ };

TEST_P(DocumentPdfWrap, AWordWiderThanTheLineBreaksWhereTheLineEnds)
{
    const DocumentPdfWrapCase &c = GetParam();
    constexpr auto font = DocumentPdf::Font::Regular;
    constexpr double size = 9;
    const std::vector<std::string> lines = DocumentPdf::wrap(c.text, font, size, c.width);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.firstLine);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        EXPECT_TRUE(lines[i].size() == 1 || DocumentPdf::textWidth(lines[i], font, size) <= c.width)
            << "line " << i << " is wider than the width";
        // A broken word's lines are full: one character more passes the width.
        if (i + 1 < lines.size() && lines[i].find_first_not_of('x') == std::string::npos) {
            EXPECT_GT(DocumentPdf::textWidth(lines[i] + lines[i + 1].substr(0, 1), font, size), c.width)
                << "line " << i << " could hold more";
        }
    }
    // The texts' one space goes where a line ends.
    std::string text = c.text;
    std::erase(text, ' ');
    EXPECT_EQ(joined, text);
}

INSTANTIATE_TEST_SUITE_P(Texts, DocumentPdfWrap,
    ::testing::Values(
        // 'x' is 500 units: 4.5 points at 9 points, ten to 45 points.
        DocumentPdfWrapCase { "ALongWord", std::string(25, 'x'), 45, std::string(10, 'x') },
        DocumentPdfWrapCase { "AWordBeforeALongWord", "ab " + std::string(25, 'x'), 45, "ab" },
        DocumentPdfWrapCase { "ACharacterWiderThanTheLine", std::string(3, 'x'), 2, "x" },
        // What a field of a megabyte may hold: a word of 200,000 characters.
        DocumentPdfWrapCase { "AWordOfAFieldsMostBytes", std::string(200000, 'x'), 45, std::string(10, 'x') }),
    [](const ::testing::TestParamInfo<DocumentPdfWrapCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace localserver::test

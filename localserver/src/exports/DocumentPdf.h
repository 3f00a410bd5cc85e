#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class PdfImage;

// Writes text documents as PDF: pages of Helvetica and Helvetica-Bold
// (WinAnsi), laid out top to bottom. Every text wraps inside its box at word
// ends (a word wider than its box breaks inside), tables size their columns
// to their texts and share out the page when the texts are wider, and a page
// breaks by itself where the next block does not fit; a table repeats its
// header on every page. Nothing is cut.
class DocumentPdf
{
public:
    enum class Font { Regular, Bold };

    struct Size
    {
        double width = 612; // US Letter, portrait
        double height = 792;
        double margin = 48;
    };

    DocumentPdf();
    explicit DocumentPdf(Size size);

    // The width of a UTF-8 text in points at `size`.
    static double textWidth(std::string_view utf8, Font font, double size);
    // The lines of a text wrapped to `width` points; its own line breaks kept.
    static std::vector<std::string> wrap(std::string_view utf8, Font font, double size, double width);

    // The width between the margins.
    double contentWidth() const { return m_size.width - 2 * m_size.margin; }

    void title(const std::string &text, double size = 18);
    // A bold line with a rule under it.
    void heading(const std::string &text);
    void paragraph(const std::string &text, Font font = Font::Regular, double size = 9);
    void space(double points);

    // Blocks side by side, each a bold caption over its lines; empty lines
    // are left out and a block without lines is not drawn.
    struct Block
    {
        std::string caption;
        std::vector<std::string> lines;
    };
    void blocks(const std::vector<Block> &blocks);

    // "Label: value" pairs, two to a row; pairs without a value are left out.
    void fields(const std::vector<std::pair<std::string, std::string>> &pairs);

    struct Table
    {
        std::vector<std::string> headers;
        std::vector<std::vector<std::string>> rows;
        std::vector<bool> rightAligned; // per column; missing columns left
        std::size_t boldLastRows = 0;   // a total under the rows
        double fontSize = 8;
        double minimumFontSize = 8; // smaller, down to this, before texts wrap
    };
    void table(const Table &table);
    // The height of a table row of one line at `fontSize`.
    static double rowHeight(double fontSize);
    // Keeps the next `height` points on one page: a new page when they do
    // not fit on this one but would on an empty one.
    void keepTogether(double height);

    // A picture (a company's logo) at the left margin, scaled down, never up,
    // to fit `maxWidth` by `maxHeight` points.
    void image(const PdfImage &picture, double maxWidth, double maxHeight);

    // Lines to sign on, side by side, each with its caption under it.
    void signatures(const std::vector<std::string> &captions);

    // The file; `comment` (lines that each start with '%') goes right after
    // its header.
    std::string finish(const std::string &comment = {});

private:
    struct Run
    {
        double x;
        double y;
        Font font;
        double size;
        std::string text; // UTF-8
    };
    struct Rule
    {
        double x1, y1, x2, y2;
    };
    struct Placement
    {
        std::size_t image; // in m_images
        double x, y, width, height;
    };
    struct Page
    {
        std::vector<Run> runs;
        std::vector<Rule> rules;
        std::vector<Placement> images;
    };

    // Room for `height` more points on this page, else a new page.
    void need(double height);
    void newPage();
    Page &page();
    void text(double x, double y, Font font, double size, const std::string &utf8);
    void rule(double x1, double y1, double x2, double y2);
    double bottom() const { return m_size.margin; }

    Size m_size;
    std::vector<Page> m_pages;
    std::vector<std::string> m_images; // their PDF objects
    double m_y = 0;
};

} // namespace localserver

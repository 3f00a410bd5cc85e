/*
 * Lays out a document from top to bottom and writes it as PDF. The drawing methods wrap their
 * texts, ask need() for room, store runs, rules and pictures on the last page and move m_y down.
 * m_y is the cursor they share, in points from the bottom edge of the page, so going down
 * subtracts. Nothing becomes PDF until finish() turns the stored pages into numbered objects.
 * Widths are measured on the same WinAnsi bytes that finish() writes, while the stored texts stay
 * UTF-8 until then.
 */
#include "exports/DocumentPdf.h"

#include "exports/PdfImage.h"
#include "util/PdfFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>

namespace localserver {
namespace {

constexpr double documentPdfPadding = 3;   // inside a table cell, each side
constexpr double documentPdfGutter = 14;   // between blocks side by side
constexpr double documentPdfLeading = 1.3; // line height per point of type

// The advance widths (per 1000 points) of the printable ASCII characters,
// from ' ' to '~', of the two standard fonts.
constexpr std::uint16_t documentPdfRegular[95] = { 278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584,
    278, 333, 278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015,
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722,
    667, 944, 667, 667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222,
    500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584 };
constexpr std::uint16_t documentPdfBold[95] = { 278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584,
    278, 333, 278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975,
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722,
    667, 944, 667, 667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278,
    556, 278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584 };

// The WinAnsi byte of a code point, '?' for one the encoding lacks.
unsigned char documentPdfWinAnsi(char32_t code)
{
    // In these two ranges the WinAnsi byte equals the code point. Control characters such as a tab
    // are in neither range nor in the list below, so they come out as '?'.
    if ((code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff))
        return static_cast<unsigned char>(code);
    static const std::pair<char32_t, unsigned char> extra[] = { { 0x20ac, 0x80 }, { 0x201a, 0x82 },
        { 0x0192, 0x83 }, { 0x201e, 0x84 }, { 0x2026, 0x85 }, { 0x2020, 0x86 }, { 0x2021, 0x87 },
        { 0x02c6, 0x88 }, { 0x2030, 0x89 }, { 0x0160, 0x8a }, { 0x2039, 0x8b }, { 0x0152, 0x8c },
        { 0x017d, 0x8e }, { 0x2018, 0x91 }, { 0x2019, 0x92 }, { 0x201c, 0x93 }, { 0x201d, 0x94 },
        { 0x2022, 0x95 }, { 0x2013, 0x96 }, { 0x2014, 0x97 }, { 0x02dc, 0x98 }, { 0x2122, 0x99 },
        { 0x0161, 0x9a }, { 0x203a, 0x9b }, { 0x0153, 0x9c }, { 0x017e, 0x9e }, { 0x0178, 0x9f } };
    for (const auto &[from, to] : extra)
        if (from == code)
            return to;
    return '?';
}

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string documentPdfCodes(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length of the sequence; 0 marks a stray continuation byte (0x80
        // to 0xbf), which cannot start one.
        const std::size_t length = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
        if (length == 0 || i + length > utf8.size()) {
            out += U'\ufffd';
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead byte: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four. The bytes c3 a9 give 3, then 3 << 6 | 0x29 = 0xe9.
        char32_t code = length == 1 ? c : c & (0x7f >> length);
        bool ok = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            ok = ok && (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        out += ok ? code : U'\ufffd';
        // A broken sequence moves on by one byte only, so that a good character right after the
        // bad lead byte is still read.
        i += ok ? length : 1;
    }
    return out;
}

double documentPdfAdvance(unsigned char byte, DocumentPdf::Font font)
{
    // The tables start at the space, hence the index byte - 0x20; the bytes outside them get a
    // fixed width below.
    if (byte >= 0x20 && byte < 0x7f)
        return (font == DocumentPdf::Font::Bold ? documentPdfBold : documentPdfRegular)[byte - 0x20];
    switch (byte) {
    case 0x85: // ellipsis, per mille, em dash, ligatures
    case 0x89:
    case 0x97:
    case 0x8c:
    case 0xc6:
        return 1000;
    default:
        // Accented capitals are the widest of the rest.
        return font == DocumentPdf::Font::Bold ? 778 : 722;
    }
}

// The text as a PDF string's contents: WinAnsi with ( ) \ escaped.
std::string documentPdfString(std::string_view utf8)
{
    std::string out;
    for (const char32_t code : documentPdfCodes(utf8)) {
        const unsigned char byte = documentPdfWinAnsi(code);
        // A bare parenthesis could end the PDF string early and a bare backslash would start an
        // escape, so a(b) is written as a\(b\).
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        out += char(byte);
    }
    return out;
}

// The way back from documentPdfCodes, for the lines that wrap() cuts. A broken sequence has become
// U+FFFD by then and is drawn as '?', since WinAnsi has no byte for it.
std::string documentPdfUtf8(const std::u32string &codes)
{
    std::string out;
    for (const char32_t c : codes) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else {
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
    return out;
}

double documentPdfCodesWidth(const std::u32string &codes, DocumentPdf::Font font, double size)
{
    double units = 0;
    for (const char32_t c : codes)
        units += documentPdfAdvance(documentPdfWinAnsi(c), font);
    // The advances are per 1000 points of type: 1334 units at size 9 are 1334 * 9 / 1000 = 12.006
    // points.
    return units * size / 1000;
}

// Fixed notation with two decimals, as 11.7 gives "11.70"; PDF numbers have no exponent form,
// which other formats could produce.
std::string documentPdfNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

DocumentPdf::DocumentPdf()
    : DocumentPdf(Size {})
{ }

DocumentPdf::DocumentPdf(Size size)
    : m_size(size)
{
    // There is a page from the start, because page() takes the last one and needs the list not to
    // be empty.
    newPage();
}

double DocumentPdf::textWidth(std::string_view utf8, Font font, double size)
{
    return documentPdfCodesWidth(documentPdfCodes(utf8), font, size);
}

// Splits at line breaks first, then fills each line word by word. The result has at least one
// line, since an empty text gives one empty line, so callers may count on a height of one line or
// more.
std::vector<std::string> DocumentPdf::wrap(std::string_view utf8, Font font, double size, double width)
{
    std::vector<std::string> lines;
    const std::u32string all = documentPdfCodes(utf8);
    std::size_t start = 0;
    do {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos)
            end = all.size();
        std::u32string paragraph = all.substr(start, end - start);
        // The '\r' of a CRLF goes, else it would be measured and drawn as '?'.
        if (!paragraph.empty() && paragraph.back() == U'\r')
            paragraph.pop_back();
        std::u32string line;
        // Ends the current line. It may be empty, which is how a blank line in the text is kept.
        auto flush = [&] {
            while (!line.empty() && line.back() == U' ')
                line.pop_back();
            lines.push_back(documentPdfUtf8(line));
            line.clear();
        };
        std::size_t i = 0;
        bool any = false;
        while (i < paragraph.size()) {
            // The next word and the spaces before it.
            std::size_t wordStart = i;
            while (wordStart < paragraph.size() && paragraph[wordStart] == U' ')
                ++wordStart;
            std::size_t wordEnd = wordStart;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != U' ')
                ++wordEnd;
            const std::u32string spaces = paragraph.substr(i, wordStart - i);
            std::u32string word = paragraph.substr(wordStart, wordEnd - wordStart);
            i = wordEnd;
            // Only spaces are left in the paragraph, and they are dropped.
            if (word.empty())
                break;
            // The spaces before a word count only when the word stays on the line; at a break they
            // are dropped, so a wrapped line does not start with them.
            if (documentPdfCodesWidth(line + spaces + word, font, size) <= width) {
                line += spaces + word;
                any = true;
                continue;
            }
            if (!line.empty())
                flush();
            // A word wider than the line breaks where the line ends. Its
            // widths are summed once: a text of megabytes without a space is
            // one word, and measuring what is left of it for each line took
            // minutes.
            std::vector<double> advances;
            advances.reserve(word.size());
            double rest = 0;
            for (const char32_t c : word)
                rest += advances.emplace_back(documentPdfAdvance(documentPdfWinAnsi(c), font));
            std::size_t from = 0;
            // Each turn takes at least one character, even where none fits, so a tiny width cannot
            // loop forever. Five characters of 556 units at size 10 in a width of 12 break as 2, 2
            // and 1: two take 11.12 points, three would take 16.68.
            while (rest * size / 1000 > width && word.size() - from > 1) {
                std::size_t fit = 1;
                double units = advances[from];
                while (from + fit < word.size() && (units + advances[from + fit]) * size / 1000 <= width)
                    units += advances[from + fit++];
                line = word.substr(from, fit);
                flush();
                from += fit;
                rest -= units;
            }
            // The end of a broken word stays open as the current line, so that the next word can
            // still join it.
            line = word.substr(from);
            any = true;
        }
        // A blank line in the middle of the text is kept, but a line break at its very end adds no
        // line: "a\n\nb" gives three lines, "a\n" gives one.
        if (any || lines.empty() || end < all.size())
            flush();
        // Steps over the '\n'. After the last paragraph this lies past the size and ends the loop,
        // while a text that ends in '\n' gets one more turn with an empty paragraph.
        start = end + 1;
    } while (start <= all.size());
    return lines;
}

void DocumentPdf::newPage()
{
    m_pages.emplace_back();
    // With the default size the cursor starts at 792 - 48 = 744.
    m_y = m_size.height - m_size.margin;
}

DocumentPdf::Page &DocumentPdf::page()
{
    // Fetch it anew after newPage(): adding a page can move the pages in memory and changes which
    // one is the last.
    return m_pages.back();
}

void DocumentPdf::need(double height)
{
    // A page with nothing drawn on it is not left for another one, which would have no more room;
    // a block taller than a page therefore starts here instead of leaving a blank page behind.
    // Spacing alone does not count as drawn.
    const bool pageEmpty = page().runs.empty() && page().rules.empty() && page().images.empty();
    if (m_y - height < bottom() && !pageEmpty)
        newPage();
}

void DocumentPdf::text(double x, double y, Font font, double size, const std::string &utf8)
{
    // An empty text leaves no run, so it does not make a page count as used in need().
    if (!utf8.empty())
        page().runs.push_back({ x, y, font, size, utf8 });
}

void DocumentPdf::rule(double x1, double y1, double x2, double y2)
{
    page().rules.push_back({ x1, y1, x2, y2 });
}

void DocumentPdf::image(const PdfImage &picture, double maxWidth, double maxHeight)
{
    // The 1.0 keeps small pictures from growing. A picture of 400 by 100 in a box of 200 by 80
    // gets min(1, 0.5, 0.8) = 0.5 and is drawn 200 by 50.
    const double scale = std::min({ 1.0, maxWidth / picture.width(), maxHeight / picture.height() });
    const double width = picture.width() * scale, height = picture.height() * scale;
    need(height);
    // PDF places a picture by its lower left corner, so the cursor goes down by the height first.
    m_y -= height;
    // The size before the push is the index this picture is about to get, so the placement has to
    // be stored before the object is.
    page().images.push_back({ m_images.size(), m_size.margin, m_y, width, height });
    m_images.push_back(picture.object());
    m_y -= 8;
}

void DocumentPdf::title(const std::string &value, double size)
{
    const auto lines = wrap(value, Font::Bold, size, contentWidth());
    const double height = size * documentPdfLeading;
    // All lines of the title are asked for at once, so that it does not split over two pages.
    need(height * double(lines.size()));
    for (const std::string &line : lines) {
        // A text is placed by its baseline: the cursor drops by the type size, the line is drawn,
        // then the rest of the line height follows. At size 18 that is 18 points and 5.4 more.
        m_y -= size;
        text(m_size.margin, m_y, Font::Bold, size, line);
        m_y -= height - size;
    }
    m_y -= 4;
}

void DocumentPdf::heading(const std::string &value)
{
    constexpr double size = 10.5;
    const auto lines = wrap(value, Font::Bold, size, contentWidth());
    // The extra 30 points cover the 14 of spacing around the lines and the rule, and leave 16 for
    // what follows, so one line of 9 point type (11.7) still fits under the heading.
    need(size * documentPdfLeading * double(lines.size()) + 30);
    m_y -= 6;
    for (const std::string &line : lines) {
        m_y -= size;
        text(m_size.margin, m_y, Font::Bold, size, line);
        m_y -= size * (documentPdfLeading - 1);
    }
    m_y -= 2;
    rule(m_size.margin, m_y, m_size.width - m_size.margin, m_y);
    m_y -= 6;
}

void DocumentPdf::paragraph(const std::string &value, Font font, double size)
{
    const double height = size * documentPdfLeading;
    for (const std::string &line : wrap(value, font, size, contentWidth())) {
        // Room is asked for line by line, so unlike a title a paragraph may run on to the next
        // page.
        need(height);
        m_y -= size;
        text(m_size.margin, m_y, font, size, line);
        m_y -= height - size;
    }
}

void DocumentPdf::space(double points)
{
    // This does not break the page itself; when the cursor ends up too low, the next need() does.
    m_y -= points;
}

void DocumentPdf::blocks(const std::vector<Block> &all)
{
    // Blocks that are not shown are left out before the width is worked out, so the others share
    // the whole line. A caption alone does not make a block shown.
    std::vector<const Block *> shown;
    for (const Block &b : all)
        if (std::any_of(b.lines.begin(), b.lines.end(), [](const std::string &l) { return !l.empty(); }))
            shown.push_back(&b);
    if (shown.empty())
        return;
    constexpr double size = 9;
    const double height = size * documentPdfLeading;
    // Three blocks on the default page get (516 - 2 * 14) / 3 = 162.67 points each.
    const double width
        = (contentWidth() - documentPdfGutter * double(shown.size() - 1)) / double(shown.size());
    std::vector<std::vector<std::pair<Font, std::string>>> columns;
    std::size_t tallest = 0;
    for (const Block *b : shown) {
        std::vector<std::pair<Font, std::string>> lines;
        for (const std::string &l : wrap(b->caption, Font::Bold, size, width))
            lines.push_back({ Font::Bold, l });
        for (const std::string &value : b->lines)
            if (!value.empty())
                for (const std::string &l : wrap(value, Font::Regular, size, width))
                    lines.push_back({ Font::Regular, l });
        tallest = std::max(tallest, lines.size());
        columns.push_back(std::move(lines));
    }
    // The blocks stay on one page together, so the tallest column decides the room. Everything is
    // wrapped before this, because a page break between columns would separate them.
    need(height * double(tallest));
    // Each column starts again from this height with its own y; m_y moves once, after the last of
    // them.
    const double top = m_y;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        double y = top;
        const double x = m_size.margin + double(c) * (width + documentPdfGutter);
        for (const auto &[font, line] : columns[c]) {
            y -= size;
            text(x, y, font, size, line);
            y -= height - size;
        }
    }
    m_y = top - height * double(tallest) - 6;
}

void DocumentPdf::fields(const std::vector<std::pair<std::string, std::string>> &pairs)
{
    // Leaving out the empty pairs first closes the gaps: the pairs that remain move up and fill
    // both halves of each row.
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto &pair : pairs)
        if (!pair.second.empty())
            shown.push_back(pair);
    constexpr double size = 9;
    const double height = size * documentPdfLeading;
    const double half = (contentWidth() - documentPdfGutter) / 2;
    for (std::size_t i = 0; i < shown.size(); i += 2) {
        std::vector<std::string> lines[2];
        double labelWidth[2] = { 0, 0 };
        // With an odd number of pairs the last row has only its left half, and lines[1] stays
        // empty.
        for (std::size_t k = 0; k < 2 && i + k < shown.size(); ++k) {
            const std::string label = shown[i + k].first + ": ";
            // The label takes its own width, but at most half of its half of the page: on the
            // default page (516 - 14) / 2 = 251, so up to 125.5 points. The value gets the
            // remainder.
            labelWidth[k] = std::min(half / 2, textWidth(label, Font::Bold, size));
            lines[k] = wrap(shown[i + k].second, Font::Regular, size, half - labelWidth[k]);
        }
        const std::size_t rows = std::max(lines[0].size(), lines[1].size());
        need(height * double(rows));
        const double top = m_y;
        for (std::size_t k = 0; k < 2 && i + k < shown.size(); ++k) {
            const double x = m_size.margin + double(k) * (half + documentPdfGutter);
            double y = top - size;
            // Drawn without the space that was measured with the label; that space is the gap
            // before the value.
            for (const std::string &l : wrap(shown[i + k].first + ":", Font::Bold, size, half / 2)) {
                text(x, y, Font::Bold, size, l);
                y -= height;
            }
            y = top - size;
            for (const std::string &l : lines[k]) {
                text(x + labelWidth[k], y, Font::Regular, size, l);
                y -= height;
            }
        }
        m_y = top - height * double(rows);
    }
    if (!shown.empty())
        m_y -= 4;
}

double DocumentPdf::rowHeight(double fontSize)
{
    // At size 8 this is 6 + 10.4 = 16.4 points, the same sum table() uses for a row whose texts
    // all stay on one line.
    return 2 * documentPdfPadding + fontSize * documentPdfLeading;
}

void DocumentPdf::keepTogether(double height)
{
    // What is higher than the area between the margins (696 points by default) would not fit on a
    // new page either, so it stays where it is and breaks as it comes.
    if (height <= m_size.height - 2 * m_size.margin)
        need(height);
}

void DocumentPdf::table(const Table &t)
{
    // The longest of the header and the rows sets the number of columns; the shorter ones are
    // filled up with empty cells.
    const std::size_t columns = std::max(t.headers.size(),
        std::accumulate(t.rows.begin(), t.rows.end(), std::size_t(0),
            [](std::size_t n, const std::vector<std::string> &row) { return std::max(n, row.size()); }));
    if (columns == 0)
        return;
    const double available = contentWidth();
    // The inner minimum keeps the unsigned subtraction from wrapping round: 10 rows with 1 bold
    // give 9, and 2 rows with 3 bold give 0, so both are bold.
    const std::size_t boldFrom = t.rows.size() - std::min(t.boldLastRows, t.rows.size());
    auto cell = [&](std::size_t row, std::size_t column) -> const std::string & {
        // Static, because the lambda returns a reference that has to outlive the call.
        static const std::string none;
        return column < t.rows[row].size() ? t.rows[row][column] : none;
    };

    // The type gets smaller, down to its least size, until the texts fit;
    // what still does not fit wraps.
    double size = t.fontSize;
    std::vector<double> natural(columns);
    for (;;) {
        for (std::size_t c = 0; c < columns; ++c) {
            double widest = c < t.headers.size() ? textWidth(t.headers[c], Font::Bold, size) : 0;
            for (std::size_t r = 0; r < t.rows.size(); ++r)
                widest = std::max(
                    widest, textWidth(cell(r, c), r >= boldFrom ? Font::Bold : Font::Regular, size));
            // The padding on both sides belongs to the width. The half point is slack, so that
            // rounding does not wrap the very text the column was measured by.
            natural[c] = widest + 2 * documentPdfPadding + 0.5;
        }
        const double sum = std::accumulate(natural.begin(), natural.end(), 0.0);
        // The loop ends before the size would drop below the minimum, so size and natural still
        // belong together. From 9 with a minimum of 7.8 it tries 9, 8.5 and 8; with the default
        // sizes it measures once.
        if (sum <= available || size - 0.5 < t.minimumFontSize)
            break;
        size -= 0.5;
    }
    std::vector<double> widths = natural;
    const double sum = std::accumulate(natural.begin(), natural.end(), 0.0);
    if (sum <= available) {
        // The rest of the line goes to the columns by their widths.
        for (double &w : widths)
            w += (available - sum) * w / sum;
    } else {
        // Narrow columns keep their width; the others share the rest alike.
        std::vector<std::size_t> order(columns);
        // The columns are served from the narrowest up, so that whatever one does not use of its
        // equal share passes on to the wider ones. Natural widths of 50, 300 and 400 on 516 points
        // give 50, 233 and 233.
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return natural[a] < natural[b]; });
        double left = available;
        for (std::size_t i = 0; i < columns; ++i) {
            const double share = left / double(columns - i);
            const std::size_t c = order[i];
            widths[c] = std::min(natural[c], share);
            left -= widths[c];
        }
    }

    const double height = size * documentPdfLeading;
    auto lines = [&](const std::string &value, Font font, std::size_t c) {
        // Many columns on one page can be narrower than their padding; the minimum keeps the width
        // given to wrap() positive.
        return wrap(value, font, size, std::max(1.0, widths[c] - 2 * documentPdfPadding));
    };
    auto drawRow = [&](const std::vector<std::vector<std::string>> &cells, Font font) {
        std::size_t tallest = 1;
        for (const auto &c : cells)
            tallest = std::max(tallest, c.size());
        const double top = m_y;
        double x = m_size.margin;
        for (std::size_t c = 0; c < columns; ++c) {
            const bool right = c < t.rightAligned.size() && t.rightAligned[c];
            double y = top - documentPdfPadding - size;
            for (const std::string &l : cells[c]) {
                // The right edge is fixed, so each line of a right-aligned cell starts at its own
                // x, found from its measured width.
                const double at = right ? x + widths[c] - documentPdfPadding - textWidth(l, font, size)
                                        : x + documentPdfPadding;
                text(at, y, font, size, l);
                y -= height;
            }
            x += widths[c];
        }
        // This has to match the rowHeight lambda below, which decides on the page break before the
        // row is drawn; if they differed, rows could run into the bottom margin.
        m_y = top - 2 * documentPdfPadding - height * double(tallest);
        rule(m_size.margin, m_y, m_size.margin + available, m_y);
    };
    std::vector<std::vector<std::string>> header(columns);
    for (std::size_t c = 0; c < columns; ++c)
        header[c] = lines(c < t.headers.size() ? t.headers[c] : std::string(), Font::Bold, c);
    std::size_t headerLines = 1;
    for (const auto &h : header)
        headerLines = std::max(headerLines, h.size());
    const double headerHeight = 2 * documentPdfPadding + height * double(headerLines);
    const bool hasHeader = !t.headers.empty();
    // Draws the header at the cursor, with a rule above it; drawRow adds the one below. A table
    // without headers gets neither, so its first row has no rule on top.
    auto startPage = [&] {
        if (!hasHeader)
            return;
        rule(m_size.margin, m_y, m_size.margin + available, m_y);
        drawRow(header, Font::Bold);
    };
    // The header comes with the first row.
    std::vector<std::vector<std::vector<std::string>>> body;
    // All rows are wrapped before anything is drawn, since the room asked for below depends on the
    // height of the first one.
    body.reserve(t.rows.size());
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        std::vector<std::vector<std::string>> cells(columns);
        for (std::size_t c = 0; c < columns; ++c)
            cells[c] = lines(cell(r, c), r >= boldFrom ? Font::Bold : Font::Regular, c);
        body.push_back(std::move(cells));
    }
    // Unlike the static method of the same name, this one counts the wrapped lines of the row.
    auto rowHeight = [&](const std::vector<std::vector<std::string>> &cells) {
        std::size_t tallest = 1;
        for (const auto &c : cells)
            tallest = std::max(tallest, c.size());
        return 2 * documentPdfPadding + height * double(tallest);
    };
    need((hasHeader ? headerHeight : 0) + (body.empty() ? 0 : rowHeight(body.front())));
    startPage();
    for (std::size_t r = 0; r < body.size(); ++r) {
        const double h = rowHeight(body[r]);
        // This breaks the page itself instead of calling need(), because the header has to be
        // repeated before the row. A row is drawn whole, not split over two pages.
        if (m_y - h < bottom()) {
            newPage();
            startPage();
        }
        drawRow(body[r], r >= boldFrom ? Font::Bold : Font::Regular);
    }
    m_y -= 6;
}

void DocumentPdf::signatures(const std::vector<std::string> &captions)
{
    if (captions.empty())
        return;
    constexpr double size = 8;
    const double width
        = (contentWidth() - documentPdfGutter * double(captions.size() - 1)) / double(captions.size());
    // Covers the 32 points left free for signing, the line and the first lines of the captions, so
    // that a line is not parted from its caption.
    need(40 + size * 3);
    m_y -= 32;
    double lowest = m_y;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const double x = m_size.margin + double(i) * (width + documentPdfGutter);
        rule(x, m_y, x + width, m_y);
        double y = m_y - size - 2;
        for (const std::string &l : wrap(captions[i], Font::Regular, size, width)) {
            text(x, y, Font::Regular, size, l);
            y -= size * documentPdfLeading;
        }
        // The longest caption decides where the document goes on.
        lowest = std::min(lowest, y);
    }
    m_y = lowest - 6;
}

std::string DocumentPdf::finish(const std::string &comment)
{
    // Objects: 1 catalog, 2 page tree, 3 and 4 fonts, then a page and its
    // content per page, then the pictures.
    std::vector<std::string> objects;
    std::string kids;
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        kids += std::to_string(5 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back(
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(m_pages.size()) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    const std::string box
        = "[0 0 " + documentPdfNumber(m_size.width) + " " + documentPdfNumber(m_size.height) + "]";
    const std::size_t firstImage = 5 + 2 * m_pages.size();
    std::string pictures;
    // Each page lists all the pictures under the same names, so a placement can use its index in
    // m_images as it is, whatever page it is on.
    for (std::size_t k = 0; k < m_images.size(); ++k)
        pictures += "/Im" + std::to_string(k) + " " + std::to_string(firstImage + k) + " 0 R ";
    const std::string xobjects = pictures.empty() ? std::string() : " /XObject << " + pictures + ">>";
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        std::string content;
        // Pictures go first, so rules and texts lie over them. PDF draws a picture as a square of
        // one unit, which the cm matrix scales and moves; q and Q keep that matrix from reaching
        // what follows.
        for (const Placement &p : m_pages[i].images)
            content += "q " + documentPdfNumber(p.width) + " 0 0 " + documentPdfNumber(p.height) + " "
                + documentPdfNumber(p.x) + " " + documentPdfNumber(p.y) + " cm /Im" + std::to_string(p.image)
                + " Do Q\n";
        if (!m_pages[i].rules.empty()) {
            content += "0.55 G 0.5 w\n";
            for (const Rule &r : m_pages[i].rules)
                content += documentPdfNumber(r.x1) + " " + documentPdfNumber(r.y1) + " m "
                    + documentPdfNumber(r.x2) + " " + documentPdfNumber(r.y2) + " l S\n";
            // Sets the stroke colour back to black after the grey of the rules.
            content += "0 G\n";
        }
        if (!m_pages[i].runs.empty()) {
            content += "BT\n";
            // Tm sets the whole text matrix, so the position of a run is absolute and does not
            // depend on the run before it.
            for (const Run &run : m_pages[i].runs)
                content += std::string(run.font == Font::Bold ? "/F2 " : "/F1 ") + documentPdfNumber(run.size)
                    + " Tf 1 0 0 1 " + documentPdfNumber(run.x) + " " + documentPdfNumber(run.y) + " Tm ("
                    + documentPdfString(run.text) + ") Tj\n";
            content += "ET\n";
        }
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox " + box
            + " /Resources << /Font << /F1 3 0 R /F2 4 0 R >>" + xobjects + " >> /Contents "
            + std::to_string(6 + 2 * i) + " 0 R >>");
        // The length counts the bytes of the content, so it is taken once the content is complete.
        objects.push_back(
            "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    // These come last, so that the first picture gets the number firstImage.
    for (const std::string &picture : m_images)
        objects.push_back(picture);
    return pdfFile(objects, comment);
}

} // namespace localserver

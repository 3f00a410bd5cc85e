/*
 * Turns the bytes of an XLSX archive held in memory into rows of text cells, taken from the first
 * sheet the workbook lists. minizip unpacks each part through memory-backed file functions, and
 * expat streams it in chunks to a small reader for that part. The workbook, its relationships, the
 * shared strings and the styles are read before the sheet, because cells refer to them by index
 * and are resolved as they stream by. One budget of unpacked bytes covers the parts together, and
 * input that exceeds a limit or does not parse ends in UnreadableFile.
 */
#include "imports/XlsxReader.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cctype>
#include <cstdlib>
#include <map>
#include <utility>
#include <set>

namespace localserver {
namespace {

// The archive in memory, behind minizip's file functions.
struct Memory
{
    // A view, not a copy: the caller's bytes must outlive the archive.
    std::string_view bytes;
    ZPOS64_T position = 0;
};

// The opaque pointer is the Memory itself, so it doubles as the stream handle and the file name is
// ignored.
voidpf openMemory(voidpf opaque, const void *, int)
{
    return opaque;
}

uLong readMemory(voidpf, voidpf stream, void *buffer, uLong size)
{
    auto *memory = static_cast<Memory *>(stream);
    // The count is clamped to what is left: at position 90 of 100 bytes, a request for 64 copies
    // 10, and at the end it returns 0.
    const ZPOS64_T left = memory->bytes.size() - std::min<ZPOS64_T>(memory->position, memory->bytes.size());
    const uLong count = uLong(std::min<ZPOS64_T>(size, left));
    std::memcpy(buffer, memory->bytes.data() + memory->position, count);
    memory->position += count;
    return count;
}

// The archive is only read; zero tells minizip that nothing was written.
uLong writeMemory(voidpf, voidpf, const void *, uLong)
{
    return 0;
}

ZPOS64_T tellMemory(voidpf, voidpf stream)
{
    return static_cast<Memory *>(stream)->position;
}

long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto *memory = static_cast<Memory *>(stream);
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = memory->position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = memory->bytes.size();
    // Landing exactly on the size is allowed, since seeking to the end is how the length is found.
    // A result beyond it is refused and the position stays as it was.
    if (base + offset > memory->bytes.size())
        return -1;
    memory->position = base + offset;
    return 0;
}

// There is nothing to release here: the Memory belongs to the Archive.
int closeMemory(voidpf, voidpf)
{
    return 0;
}

int errorMemory(voidpf, voidpf)
{
    return 0;
}

const char *notWorkbook = "The file is not an XLSX workbook.";

// What every part's reader holds: its parser, so a handler can stop it.
struct Reader
{
    // Set by Archive::parse for one part and freed when that parse returns, so it may be used only
    // from within a handler.
    XML_Parser parser = nullptr;
};

// One archive, its parts read through expat with the unpacked bytes counted.
class Archive
{
public:
    // The budget is the smaller of a fixed cap and a multiple of the packed size. With a ratio of
    // 100, for example, a 10,000-byte file may unpack to at most 1,000,000 bytes, even where
    // maxUnpacked is higher.
    Archive(std::string_view bytes, const XlsxReader::Limits &limits)
        : m_memory { bytes, 0 }
        , m_budget(std::min(limits.maxUnpacked, bytes.size() * limits.maxRatio))
    {
        zlib_filefunc64_def functions {};
        functions.zopen64_file = openMemory;
        functions.zread_file = readMemory;
        functions.zwrite_file = writeMemory;
        functions.ztell64_file = tellMemory;
        functions.zseek64_file = seekMemory;
        functions.zclose_file = closeMemory;
        functions.zerror_file = errorMemory;
        // minizip keeps this address for its later calls, so the object must stay where it is; the
        // deleted copy operations also rule out a move.
        functions.opaque = &m_memory;
        m_zip = unzOpen2_64("memory", &functions);
        if (!m_zip)
            throw UnreadableFile(notWorkbook);
    }
    ~Archive()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    // Feeds the part to the handlers; false when the archive lacks it.
    bool parse(const std::string &name, XML_StartElementHandler start, XML_EndElementHandler end,
        XML_CharacterDataHandler text, Reader *user)
    {
        if (unzLocateFile(m_zip, name.c_str(), 0) != UNZ_OK)
            return false;
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw UnreadableFile(notWorkbook);
        // The declared size lets an oversized part be refused before it is unpacked. It is only
        // the file's own claim, so the loop below also counts the bytes that really come out.
        if (info.uncompressed_size > m_budget)
            throw UnreadableFile(tooLarge);
        if (unzOpenCurrentFile(m_zip) != UNZ_OK)
            throw UnreadableFile(notWorkbook);
        XML_Parser parser = XML_ParserCreate("UTF-8");
        // From here on the parser and the open entry are released on every way out, including the
        // throws below.
        Guard guard { parser, m_zip };
        user->parser = parser;
        XML_SetUserData(parser, user);
        XML_SetElementHandler(parser, start, end);
        XML_SetCharacterDataHandler(parser, text);
        // A workbook has no DTD: one (and any entity) is refused outright.
        XML_SetStartDoctypeDeclHandler(parser, refuseDoctype);
        XML_SetEntityDeclHandler(parser, refuseEntity);
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            const int read = unzReadCurrentFile(m_zip, buffer.data(), unsigned(buffer.size()));
            if (read < 0)
                throw UnreadableFile(notWorkbook);
            // The budget shrinks from part to part and is not refilled, so several middling parts
            // are bounded like one large one. Comparing before subtracting keeps the unsigned
            // value from wrapping.
            if (std::size_t(read) > m_budget)
                throw UnreadableFile(tooLarge);
            m_budget -= std::size_t(read);
            // A read of zero bytes is passed on as the final chunk, which makes expat report a
            // document that was cut off halfway.
            if (XML_Parse(parser, buffer.data(), read, read == 0) != XML_STATUS_OK) {
                // A handler's stop surfaces here. The reason is taken and cleared in one step, so
                // it cannot be reported again for a later parse.
                if (XML_GetErrorCode(parser) == XML_ERROR_ABORTED && s_abortReason)
                    throw UnreadableFile(std::exchange(s_abortReason, nullptr));
                throw UnreadableFile(notWorkbook);
            }
            if (read == 0)
                break;
        }
        return true;
    }

    static constexpr const char *tooLarge = "The workbook is too large once unpacked.";
    static constexpr const char *dtd = "The workbook holds a DTD or entities.";
    // Why a handler stopped the parse (one parse at a time per thread).
    static thread_local const char *s_abortReason;

    static void abort(Reader *reader, const char *reason);

private:
    struct Guard
    {
        XML_Parser parser;
        unzFile zip;
        ~Guard()
        {
            XML_ParserFree(parser);
            unzCloseCurrentFile(zip);
        }
    };

    static void XMLCALL refuseDoctype(void *user, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        abort(static_cast<Reader *>(user), dtd);
    }
    static void XMLCALL refuseEntity(void *user, const XML_Char *, int, const XML_Char *, int, const XML_Char *,
        const XML_Char *, const XML_Char *, const XML_Char *)
    {
        abort(static_cast<Reader *>(user), dtd);
    }

    Memory m_memory;
    std::size_t m_budget;
    unzFile m_zip = nullptr;
};

thread_local const char *Archive::s_abortReason = nullptr;

// Handlers run inside expat's C code, so they record a reason and request a stop instead of
// throwing; parse() then raises the exception. XML_FALSE makes the stop final. expat may still
// deliver some callbacks before it returns, so handlers must cope with being called after an
// abort.
void Archive::abort(Reader *reader, const char *reason)
{
    s_abortReason = reason;
    XML_StopParser(reader->parser, XML_FALSE);
}

// The local name of an element ("x:row" -> "row").
std::string_view local(const XML_Char *name)
{
    std::string_view full(name);
    const auto colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// expat passes names and values alternately in a null-terminated array. Comparing local names lets
// "id" match "r:id" but not "sheetId".
const char *attribute(const XML_Char **attributes, std::string_view name)
{
    for (int i = 0; attributes[i]; i += 2)
        if (local(attributes[i]) == name)
            return attributes[i + 1];
    return nullptr;
}

// A reader with its own parser, whichever part it reads.
template<typename State> void parsePart(Archive &archive, const std::string &name, State &state, bool required)
{
    // The user pointer enters expat as a Reader, so it is cast back to Reader first and only then
    // to the derived State. The lambdas capture nothing, which is what lets them convert to C
    // function pointers.
    const bool found = archive.parse(
        name,
        [](void *user, const XML_Char *element, const XML_Char **attributes) {
            static_cast<State *>(static_cast<Reader *>(user))->start(local(element), attributes);
        },
        [](void *user, const XML_Char *element) {
            static_cast<State *>(static_cast<Reader *>(user))->end(local(element));
        },
        [](void *user, const XML_Char *text, int length) {
            static_cast<State *>(static_cast<Reader *>(user))->text(std::string_view(text, std::size_t(length)));
        },
        &state);
    if (!found && required)
        throw UnreadableFile(notWorkbook);
}

// Keeps the relationship id of the first sheet element that carries one, in workbook order. The
// file behind it need not be sheet1.xml.
struct WorkbookPart : Reader
{
    bool from1904 = false;
    std::string firstSheetRel;
    void start(std::string_view element, const XML_Char **attributes)
    {
        if (element == "workbookPr") {
            const char *value = attribute(attributes, "date1904");
            from1904 = value && (std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0);
        } else if (element == "sheet" && firstSheetRel.empty()) {
            if (const char *id = attribute(attributes, "id"))
                firstSheetRel = id;
        }
    }
    void end(std::string_view) { }
    void text(std::string_view) { }
};

// Maps relationship ids to part paths; when an id is repeated, the last target wins.
struct RelsPart : Reader
{
    std::map<std::string, std::string> targets;
    void start(std::string_view element, const XML_Char **attributes)
    {
        if (element != "Relationship")
            return;
        const char *id = attribute(attributes, "Id");
        const char *target = attribute(attributes, "Target");
        if (id && target)
            targets[id] = target;
    }
    void end(std::string_view) { }
    void text(std::string_view) { }
};

// A shared string may be split into several formatted runs, each with its own t element; they are
// joined in current. Runs "Load" and " 12" give "Load 12". Text inside rPh, the phonetic reading,
// is left out.
struct StringsPart : Reader
{
    std::vector<std::string> strings;
    std::string current;
    bool inText = false;
    int phonetic = 0;
    void start(std::string_view element, const XML_Char **)
    {
        if (element == "si")
            current.clear();
        else if (element == "rPh")
            ++phonetic;
        else if (element == "t" && phonetic == 0)
            inText = true;
    }
    void end(std::string_view element)
    {
        // An entry is stored even when it is empty: cells refer to strings by position, so a
        // skipped one would shift all that follow.
        if (element == "si")
            strings.push_back(std::move(current));
        else if (element == "rPh")
            --phonetic;
        else if (element == "t")
            inText = false;
    }
    void text(std::string_view text)
    {
        // expat may hand over one text in several pieces, so it has to be appended, not assigned.
        if (inText)
            current.append(text);
    }
};

// Looks for a date or time letter outside quotes, escapes and brackets, because literals and
// colours contain such letters too. "yyyy-mm-dd" is a date at its first y, while [Red]0.00 and
// 0.00" usd" are not.
bool isDateFormat(const std::string &code)
{
    bool quoted = false;
    int bracket = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '\\') {
            ++i;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']') {
            --bracket;
        } else if (bracket == 0) {
            const char l = char(std::tolower(static_cast<unsigned char>(c)));
            if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 's')
                return true;
        }
    }
    return false;
}

// Built-in formats are referred to by id alone and need no numFmt entry in the file, so the date
// and time ones are recognised by range: 14 is one, 23 is not.
bool isDateFormatId(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// Builds one flag per xf inside cellXfs, in file order, because a cell's "s" attribute is an index
// into that list. The xf elements of other lists, such as cellStyleXfs, would shift the index and
// are ignored. Custom formats precede cellXfs in a styles part, so customDates is filled by the
// time it is looked up.
struct StylesPart : Reader
{
    std::set<int> customDates;
    std::vector<bool> dateStyles;
    bool inCellXfs = false;
    void start(std::string_view element, const XML_Char **attributes)
    {
        if (element == "numFmt") {
            const char *id = attribute(attributes, "numFmtId");
            const char *code = attribute(attributes, "formatCode");
            if (id && code && isDateFormat(code))
                customDates.insert(std::atoi(id));
        } else if (element == "cellXfs") {
            inCellXfs = true;
        } else if (element == "xf" && inCellXfs) {
            const char *id = attribute(attributes, "numFmtId");
            const int format = id ? std::atoi(id) : 0;
            dateStyles.push_back(isDateFormatId(format) || customDates.count(format) > 0);
        }
    }
    void end(std::string_view element)
    {
        if (element == "cellXfs")
            inCellXfs = false;
    }
    void text(std::string_view) { }
};

// The column of a cell reference ("AB12" -> 27); -1 without one.
int columnOf(const char *reference)
{
    if (!reference)
        return -1;
    int column = 0;
    int letters = 0;
    // More than three letters is no column: the count stops there, before
    // the number could overflow.
    for (const char *p = reference; *p && std::isalpha(static_cast<unsigned char>(*p)) && letters <= 3;
         ++p, ++letters)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(*p)) - 'A' + 1);
    // The letters are base 26 digits from 1 to 26, so A is 1 and the result is shifted to start at
    // 0: "C7" gives 2. A fourth letter ends the loop with a count of 4 and yields -1.
    return letters == 0 || letters > 3 ? -1 : column - 1;
}

// Collects one cell at a time into row and one row at a time into rows. The string and style
// tables are borrowed and must be complete before the sheet is parsed, since store() resolves each
// cell as it closes.
struct SheetPart : Reader
{
    const std::vector<std::string> *strings = nullptr;
    const std::vector<bool> *dateStyles = nullptr;
    bool from1904 = false;
    std::size_t maxRows = 0;
    // The last column a sheet can have, XFD, has index 16383.
    std::size_t maxColumns = 16384;

    std::vector<XlsxReader::Row> rows;
    XlsxReader::Row row;
    std::string type;
    int style = 0;
    int column = 0;
    int nextColumn = 0;
    std::string value;
    bool inValue = false;
    bool inInline = false;
    bool inCell = false;

    void start(std::string_view element, const XML_Char **attributes)
    {
        if (element == "row") {
            row.clear();
            nextColumn = 0;
        } else if (element == "c") {
            inCell = true;
            const char *t = attribute(attributes, "t");
            type = t ? t : "n";
            const char *s = attribute(attributes, "s");
            style = s ? std::atoi(s) : 0;
            const int at = columnOf(attribute(attributes, "r"));
            // The reference is optional in the format; a cell without a usable one takes the place
            // after the last stored cell.
            column = at >= 0 ? at : nextColumn;
            value.clear();
        } else if (inCell && element == "v") {
            inValue = true;
        } else if (inCell && element == "is") {
            inInline = true;
        } else if (inInline && element == "t") {
            inValue = true;
        }
    }
    void end(std::string_view element)
    {
        // Text counts only inside v, or inside t within an inline string, so the formula source in
        // an f element never reaches the value.
        if (element == "v" || element == "t") {
            inValue = false;
        } else if (element == "is") {
            inInline = false;
        } else if (element == "c") {
            inCell = false;
            store();
        } else if (element == "row") {
            // Rows with nothing but white space are dropped and do not count towards the limit, so
            // a position in the result is not the sheet's row number.
            const bool blank = std::all_of(row.begin(), row.end(), [](const std::string &cell) {
                return cell.find_first_not_of(" \t\r\n") == std::string::npos;
            });
            if (!blank) {
                if (rows.size() >= maxRows) {
                    Archive::abort(this, "The file holds more than 100,000 rows.");
                    return;
                }
                rows.push_back(std::move(row));
            }
            row.clear();
        }
    }
    void text(std::string_view text)
    {
        if (inValue)
            value.append(text);
    }
    void store()
    {
        // Checked before the resize below, so a far-off reference cannot make the row grow without
        // bound.
        if (std::size_t(column) >= maxColumns)
            return;
        std::string cell;
        if (type == "s") {
            // An index past the table, or a missing one, leaves the cell empty instead of failing
            // the file.
            const auto index = std::size_t(std::strtoul(value.c_str(), nullptr, 10));
            if (!value.empty() && index < strings->size())
                cell = (*strings)[index];
        } else if (type == "b") {
            cell = value == "1" ? "true" : value == "0" ? "false" : value;
        } else if (type == "n" && !value.empty() && std::size_t(style) < dateStyles->size()
            && (*dateStyles)[std::size_t(style)]) {
            // A date style turns a number into date text: 45000 becomes 2023-03-15 in the 1900
            // count. A value that is not wholly numeric stays as written, and a serial outside the
            // accepted range gives an empty cell.
            char *end = nullptr;
            const double serial = std::strtod(value.c_str(), &end);
            cell = end && *end == '\0' ? XlsxReader::serialDate(serial, from1904) : value;
        } else {
            cell = value; // numbers as written, inline strings, formula texts
        }
        // Sheets may omit empty cells, so gaps are filled with empty strings: values in A and D
        // alone make a row of four. Rows are not padded to a common width, and a repeated
        // reference overwrites the earlier cell.
        if (row.size() <= std::size_t(column))
            row.resize(std::size_t(column) + 1);
        row[std::size_t(column)] = std::move(cell);
        nextColumn = column + 1;
    }
};

// Days since 1970-01-01 as a civil date.
void xlsxReaderCivil(long long days, int &year, unsigned &month, unsigned &day)
{
    // Shifts the origin to 0000-03-01, so the leap day falls at the end of the counted year. Day 0
    // becomes 719468: era 4, year 369 of the era, day 306 of a year that starts in March. That is
    // 1 January, and the month test at the end moves 1969 on to 1970.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = unsigned(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = int(y + (month <= 2));
}

} // namespace

bool XlsxReader::looksLikeZip(std::string_view bytes)
{
    // These are the first bytes of a zip entry header, so an archive without entries, or with
    // other data in front, is turned away too.
    return bytes.size() >= 4 && bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

std::string XlsxReader::serialDate(double serial, bool from1904)
{
    // 2958465 is 9999-12-31 in the 1900 count. The finite test comes first because NaN would pass
    // both range comparisons.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465)
        return {};
    double whole = std::floor(serial);
    // Rounding to whole seconds can reach a full day: 1.999999 gives 86400 seconds, which is
    // carried to midnight of day 2 so that no time reads 24:00:00.
    long long seconds = std::llround((serial - whole) * 86400.0);
    if (seconds >= 86400) {
        whole += 1;
        seconds -= 86400;
    }
    // 1900 counts a 29 February that never was: serial 60. Days since
    // 1970-01-01: 25569 is 1970-01-01 in the 1900 count, 24107 in 1904's.
    long long days = 0;
    // Serial 1 gives day -25567, 1900-01-01. From 61 on the offset is one larger to make up for
    // the extra day, so 60 and 61 both come out as 1900-03-01.
    if (from1904)
        days = (long long)whole - 24107;
    else
        days = (long long)whole - (whole < 61 ? 25568 : 25569);
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    xlsxReaderCivil(days, year, month, day);
    char text[64];
    // Midnight is written as a bare date, so a date and time at exactly 00:00:00 cannot be told
    // from a plain date.
    if (seconds == 0)
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
    else
        std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", year, month, day, seconds / 3600,
            (seconds / 60) % 60, seconds % 60);
    return text;
}

std::vector<XlsxReader::Row> XlsxReader::read(std::string_view bytes)
{
    return read(bytes, Limits());
}

std::vector<XlsxReader::Row> XlsxReader::read(std::string_view bytes, const Limits &limits)
{
    if (!looksLikeZip(bytes))
        throw UnreadableFile(notWorkbook);
    Archive archive(bytes, limits);
    // The reason is shared by all archives on the thread, so it is cleared before the first part
    // is parsed.
    Archive::s_abortReason = nullptr;

    WorkbookPart workbook;
    parsePart(archive, "xl/workbook.xml", workbook, true);
    RelsPart rels;
    // Relationships, shared strings and styles are optional: without them their tables stay empty
    // and the sheet is still read. A missing workbook or sheet is an error.
    parsePart(archive, "xl/_rels/workbook.xml.rels", rels, false);
    std::string sheet = "xl/worksheets/sheet1.xml";
    // A target is relative to xl/ unless it starts with a slash: "worksheets/sheet2.xml" and
    // "/xl/worksheets/sheet2.xml" name the same entry, and entry names carry no leading slash.
    // With no matching relationship the usual sheet1 path is kept.
    if (const auto found = rels.targets.find(workbook.firstSheetRel); found != rels.targets.end()) {
        const std::string &target = found->second;
        sheet = target.starts_with('/') ? target.substr(1) : "xl/" + target;
    }
    StringsPart strings;
    parsePart(archive, "xl/sharedStrings.xml", strings, false);
    StylesPart styles;
    parsePart(archive, "xl/styles.xml", styles, false);

    SheetPart part;
    part.strings = &strings.strings;
    part.dateStyles = &styles.dateStyles;
    part.from1904 = workbook.from1904;
    part.maxRows = limits.maxRows;
    parsePart(archive, sheet, part, true);
    // A member of a local is not moved implicitly on return; without the explicit move the whole
    // table would be copied.
    return std::move(part.rows);
}

} // namespace localserver

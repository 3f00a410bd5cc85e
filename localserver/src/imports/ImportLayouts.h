#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// The columns a kind's import file holds, kept as data per kind (and, for
// fuel-card transactions, per provider): the header, the record field it
// fills and how its text reads. Headers match without regard to case or
// outer blanks; columns the layout lacks are ignored. The import template
// is written from the same layout, so a filled template parses back.
struct ImportColumn
{
    enum class Type { Text, Number, Bool, Date, DateTime };

    const char *header;
    const char *field;
    Type type;
    const char *sample; // the template's sample value, as the cell's text
    const char *stored = nullptr; // the stored record's field, where it differs from `field`
};

struct ImportLayout
{
    std::string kind;     // "drivers", "fuel-card-transactions"
    std::string provider; // "EfsIMAP" for a provider's file, else empty
    std::vector<ImportColumn> columns;
};

// Writes the parse reply row by row: the first row is the header.
class ImportRecordWriter
{
public:
    explicit ImportRecordWriter(const ImportLayout &layout);

    // The header; false with a reason when none of its names is a column
    // of the layout.
    bool header(std::span<const std::string_view> cells, std::string &reason);
    void record(std::span<const std::string_view> cells);
    // The JSON array of the records written.
    std::string finish();

private:
    const ImportLayout &m_layout;
    std::vector<const ImportColumn *> m_columns;
    std::vector<std::string> m_keys; // each column's key, written once
    std::string m_json = "[";
    bool m_first = true;
};

class ImportLayouts
{
public:
    // The layout of a kind (and provider); null when there is none.
    static const ImportLayout *find(std::string_view kind, std::string_view provider = {});
    // Every layout: each kind's, and each provider's of the kinds that have them.
    static std::vector<const ImportLayout *> all();
    // The kinds whose files the service parses.
    static bool isImportKind(std::string_view kind);

    // The records of the rows (the first row the header) as a JSON array
    // text: one object per row, a key per filled cell of a known column.
    // False with a reason when no header is one of the layout's.
    static bool writeRecords(const ImportLayout &layout, const std::vector<std::vector<std::string>> &rows,
        std::string &json, std::string &reason);
    // One cell's text as the JSON value its column makes of it.
    static void appendValue(std::string &json, ImportColumn::Type type, std::string_view text);
};

} // namespace localserver

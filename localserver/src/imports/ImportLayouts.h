#pragma once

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
};

struct ImportLayout
{
    std::string kind;     // "drivers", "fuel-card-transactions"
    std::string provider; // "EfsIMAP" for a provider's file, else empty
    std::vector<ImportColumn> columns;
};

class ImportLayouts
{
public:
    // The layout of a kind (and provider); null when there is none.
    static const ImportLayout *find(std::string_view kind, std::string_view provider = {});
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

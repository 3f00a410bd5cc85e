#include "gate/ChangeStates.h"

#include "database/Database.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "records/KindRegistry.h"
#include "records/RecordKind.h"

#include <cctype>
#include <map>
#include <vector>

namespace localserver::gate {
namespace {

// The table name the store writes for a kind's path.
std::string changeStatesTableOf(std::string_view path)
{
    std::string table;
    for (const char c : path)
        table += (c == '-' || c == '/') ? '_' : c;
    return table;
}

bool changeStatesNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The field whose part starts at `at` ("name=..."), or null when the text
// there names none of the kind's fields (a value that holds a ";").
const FieldSpec *changeStatesPartAt(const RecordKind &kind, std::string_view state, std::size_t at)
{
    std::size_t end = at;
    while (end < state.size() && changeStatesNameChar(state[end]))
        ++end;
    if (end == at || end >= state.size() || state[end] != '=')
        return nullptr;
    return kind.field(std::string(state.substr(at, end - at)));
}

} // namespace

const RecordKind *loggedKind(const KindRegistry &kinds, std::string_view table)
{
    const RecordKind *owned = nullptr;
    for (const auto &kind : kinds.kinds()) {
        if (kind->isView() || changeStatesTableOf(kind->path) != table)
            continue;
        if (!kind->owned)
            return kind.get();
        owned = owned ? owned : kind.get();
    }
    return owned;
}

std::string readableState(const Caller &reader, const RecordKind *kind, std::string_view state)
{
    if (!kind || reader.everything() || state.empty())
        return std::string(state);
    // The parts, each from the start of its field's name to the ";" before the next.
    std::vector<std::pair<std::size_t, const FieldSpec *>> parts;
    for (std::size_t at = 0;;) {
        if (const FieldSpec *field = changeStatesPartAt(*kind, state, at); field || parts.empty())
            parts.emplace_back(at, field);
        const std::size_t semicolon = state.find(';', at);
        if (semicolon == std::string_view::npos)
            break;
        at = semicolon + 1;
    }
    std::string shown;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto [begin, field] = parts[i];
        if (field && hides(reader, *field))
            continue;
        const std::size_t end = i + 1 < parts.size() ? parts[i + 1].first - 1 : state.size();
        if (!shown.empty())
            shown += ';';
        shown += state.substr(begin, end - begin);
    }
    return shown;
}

std::string stateSql(const std::string &tableColumn, const std::string &stateColumn, const std::string &readerKey)
{
    if (readerKey == "*")
        return stateColumn;
    // The key is the reader's rights as hexadecimal digits: nothing else
    // reaches the statement's text.
    std::string digits;
    for (const char c : readerKey)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    return "gate_state(" + tableColumn + ", " + stateColumn + ", '" + digits + "')";
}

void registerStateFunction(Database &db, const KindRegistry &kinds)
{
    // The kinds by their tables, once: the function runs for every row.
    std::map<std::string, const RecordKind *, std::less<>> byTable;
    for (const auto &kind : kinds.kinds())
        if (!kind->isView())
            byTable.emplace(changeStatesTableOf(kind->path), loggedKind(kinds, changeStatesTableOf(kind->path)));
    auto guard = db.lock();
    db.addTextFunction("gate_state", 3,
        [byTable = std::move(byTable)](
            const std::vector<std::optional<std::string_view>> &args) -> std::optional<std::string> {
            if (!args[1])
                return std::nullopt;
            const Caller reader = Caller::withRights(std::string(args[2].value_or("")));
            const auto kind = args[0] ? byTable.find(*args[0]) : byTable.end();
            return readableState(reader, kind == byTable.end() ? nullptr : kind->second, *args[1]);
        });
}

} // namespace localserver::gate

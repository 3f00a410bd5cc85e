#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

class Caller;
class Database;
class KindRegistry;
struct RecordKind;

namespace gate {

// The kind whose changes the change log keeps under `table` ("fuel_cards" for
// "fuel-cards"); null for a table no kind has (an entry of an older version).
const RecordKind *loggedKind(const KindRegistry &kinds, std::string_view table);

// A change log's state of a record ("field=value;field=value") without the
// parts the reader may not read of the logged kind. A state of no known kind
// stays as it is.
std::string readableState(const Caller &reader, const RecordKind *kind, std::string_view state);

// The SQL that reads a change log's state column for a reader: the column
// itself for one who reads everything, else `gate_state(table, state,
// reader)` (the function registerStateFunction() gives the database).
std::string stateSql(const std::string &tableColumn, const std::string &stateColumn, const std::string &readerKey);
void registerStateFunction(Database &db, const KindRegistry &kinds);

} // namespace gate
} // namespace localserver

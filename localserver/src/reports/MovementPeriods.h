#pragma once

namespace localserver {

class Database;

// What the reports need to find a period's order movements without reading
// every stored one: the day of each end (for the reports by pickup or
// delivery day) in an index, and each leg's span from start to end in an
// R-tree that triggers keep in step with every write of a movement (for the
// reports of the legs that overlap a period).
namespace MovementPeriods {

// The R-tree of the spans: (id, lo, hi) in Julian days, rounded outward, so
// a search gives every overlapping leg and perhaps a few near ones, which the
// report's own test of the dates then drops.
inline constexpr const char *spanTable = "rec_movements_span";

// Creates the indexes, the R-tree and its triggers once per data folder;
// an R-tree made for a folder that already holds movements is filled.
void prepare(Database &db);

} // namespace MovementPeriods
} // namespace localserver

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace localserver {
class KindRegistry;
class RecordDispatch;
struct RecordKind;
} // namespace localserver

namespace localserver::test {

class DemoWorld;

// The demo users of Northwind who are no administrator, each of his type's
// rights: whom the tables of doors send each write as.
inline constexpr const char *doorUsers[] = {
    "coordinator@northwind.example.com",
    "safety@northwind.example.com",
    "accounting@northwind.example.com",
    "trial@northwind.example.com",
    "shop@northwind.example.com",
    "manager@northwind.example.com",
    "dataentry@northwind.example.com",
};

// A kind as its doors name it: top-level, or owned under one owner
// ("orders/stops").
struct DoorKind
{
    std::string owner; // empty for a top-level kind
    std::string kind;

    std::string name() const { return owner.empty() ? kind : owner + "/" + kind; }
};

void PrintTo(const DoorKind &kind, std::ostream *out);

// Every kind that has doors of its own: what the router declares its
// generic shapes for (records/RecordRoutes.cpp declareGeneric()), top-level
// kinds and the kinds owned under them, views left out.
std::vector<DoorKind> doorKinds();

// The kinds as described, made once a process for the tables that name
// their cases from them when the program starts.
const KindRegistry &describedRegistry();

// A door kind's description (null when it has none).
const RecordKind *describedKindOf(const DoorKind &kind);

// The kinds of doorKinds() whose description `keep` keeps: a table whose
// case would find nothing to try in a kind's description names no case for
// it (each case is a program of its own).
std::vector<DoorKind> doorKindsWhere(bool (*keep)(const DoorKind &kind, const RecordKind *described));

// A case of a table over doorKinds() named by its kind: "orders_stops".
std::string doorKindTestName(const ::testing::TestParamInfo<DoorKind> &info);

// The doors the records' dispatch table declares for a client to write a
// kind's records through (a shape only the service's own staff may send is
// none), and the kind it describes (null when it names none of it). <base>
// is the kind's path, under "<owner>/:id/" for an owned kind.
struct KindDoors
{
    const RecordKind *described = nullptr;
    bool create = false; // "POST <base>" (a singleton has none)
    bool change = false; // "PUT <base>/:id", a singleton's "PUT <base>"
    bool patch = false;  // "PATCH <base>/:id", a singleton's "PATCH <base>"
    bool bulk = false;   // "POST <base>/bulk"
};

KindDoors kindDoors(const RecordDispatch &table, const DoorKind &kind);

// Where Northwind's administrator writes a kind's records, and its newest
// record there (the demo's newest records are its open ones, which a lock
// refuses least): an owned kind under the newest of its owners' first 20
// that holds some, else under the newest owner with id 0; a singleton's
// path and record. An empty collection: no owner to write under.
struct DoorRecord
{
    std::string collection; // "orders/148/stops"
    std::int64_t id = 0;
};

DoorRecord newestRecordOf(DemoWorld &world, const DoorKind &kind, bool singleton);

} // namespace localserver::test

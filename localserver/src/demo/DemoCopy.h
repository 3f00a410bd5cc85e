#pragma once

#include "demo/DemoSeed.h"

#include <filesystem>
#include <string>

namespace localserver {

class BlobStore;
class Database;

// The demo of a server in memory, seeded once and copied afterwards. Seeding
// is most of a start, and the database it makes is the same for every start
// of the same program with the same options on the same day (the demo's dates
// count from today; a few times, such as an offer that expires soon, from
// the hour): the first start writes the seeded database and the files' bytes
// to a copy in the user's cache folder, later starts read that copy.
class DemoCopy
{
public:
    // Replaces db, a database in memory, and blobs, its files' bytes kept in
    // memory, with a fresh copy of this program's demo: its schema and its
    // records. False (nothing changed) without one. The variant names what
    // else decides the seeded content (the test hooks, the password hashes'
    // cost).
    static bool restore(Database &db, BlobStore &blobs, const std::string &variant);
    // Seeds the demo with DemoSeed into a database in memory whose schema is
    // made, then writes the copy that restore() reads.
    static void seedAndWrite(const DemoSeed::Services &services, BlobStore &blobs, const std::string &variant);

    // Where the copies are kept: $XDG_CACHE_HOME or ~/.cache, then
    // ferrow-localserver; empty when there is no home.
    static std::filesystem::path folder();
    // The copy's file name for this program, variant and day.
    static std::string fileName(const std::string &variant);
};

} // namespace localserver

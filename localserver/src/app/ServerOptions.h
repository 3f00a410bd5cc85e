#pragma once

#include "auth/PasswordHasher.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>

namespace localserver {

struct ServerOptions
{
    int port = 8088;               // 0: any free port
    std::filesystem::path dataDir; // empty: the user's data folder
    bool memory = false;           // keep nothing on disk
    bool demo = false;             // seed the demo data on first start
    bool resetDemo = false;        // remove the folder's database and files first, then seed the demo
    bool testHooks = false;        // the "/test/" paths
    bool verbose = false;          // one log line per request
    std::chrono::seconds tokenLifetime { 3600 };
    std::chrono::milliseconds keepAlive { 25000 };       // ":" comment on a quiet event stream
    int threads = 64;                                    // workers that answer requests
    int maxEventStreams = 512;                           // open event streams of all sessions
    std::chrono::milliseconds headDeadline { 10000 };    // a request's head, from its first byte
    std::chrono::milliseconds requestDeadline { 60000 }; // its head and body, from the first byte
    std::chrono::milliseconds answerStall { 10000 };     // an answer's reader taking nothing is dropped
    std::size_t maxBodyBytes = 32u * 1024 * 1024;
    std::size_t maxListAnswerBytes = 32u * 1024 * 1024;  // one list answer
    std::size_t maxExportBytes = 100u * 1024 * 1024;     // one export's file, and the text it reads
    std::size_t maxKeptExportBytes = 512u * 1024 * 1024; // the files of all finished exports kept
    // Where the codes the server would e-mail are appended; empty: nowhere.
    std::filesystem::path mailFile;
    std::optional<PasswordHasher::Cost> hashCost; // default: Minimum with memory, else Standard
    // The moment (seconds since 1970) the service's clock starts at: the demo
    // is seeded for that day and the service runs on from it. None: the
    // system's clock.
    std::optional<std::int64_t> startAt;

    PasswordHasher::Cost effectiveHashCost() const
    {
        return hashCost.value_or(memory ? PasswordHasher::Cost::Minimum : PasswordHasher::Cost::Standard);
    }
};

} // namespace localserver

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace localserver {

// The demo's mileage exports for the IFTA report, as a Samsara and an ELD
// account would hand them out (CSV: unit, state, miles, an unidentified
// flag): written into the demo folder at start and handed out by the test
// hook GET /test/mileage-exports ([{"fileName", "provider", "text"}]).
class MileageExports
{
public:
    struct Export
    {
        std::string fileName;
        std::string provider;
        std::string text;
    };

    static std::vector<Export> samples();
    static bool writeSamples(const std::filesystem::path &folder);
    static void registerHooksOn(httplib::Server &server);
};

} // namespace localserver

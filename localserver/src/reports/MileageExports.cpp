/*
 * Keeps fixed CSV texts in code and gives them out two ways, as files in a folder and as a JSON
 * array from a GET route, both from the same list.
 */
#include "reports/MileageExports.h"

#include "api/Api.h"
#include "http/Responses.h"

#include <httplib.h>

#include <fstream>

namespace localserver {

std::vector<MileageExports::Export> MileageExports::samples()
{
    return {
        { "samsara-ifta-miles.csv", "Samsara",
            "Vehicle,Jurisdiction,Distance "
            "(mi)\n101,IL,412.5\n101,IN,158.0\n101,OH,139.0\n102,TX,381.2\n102,OK,236.0\n" },
        { "eld-ifta-miles.csv", "ELD",
            "Unit,State,Miles,Unidentified\n101,IL,402.0,false\n101,IN,160.5,false\n101,IL,12.5,true\n"
            "103,TX,355.0,false\n103,OK,240.0,false\n103,TX,8.0,true\n" },
    };
}

bool MileageExports::writeSamples(const std::filesystem::path &folder)
{
    // With an error_code a failure comes back as a value instead of an exception; a folder that
    // already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    for (const Export &sample : samples()) {
        // Binary mode keeps "\n" as it is on Windows, and trunc replaces an earlier copy.
        std::ofstream out(folder / sample.fileName, std::ios::binary | std::ios::trunc);
        out << sample.text;
        // A failed open shows here too; samples written before it stay.
        if (!out)
            return false;
    }
    return true;
}

void MileageExports::registerHooksOn(httplib::Server &server)
{
    server.Get("/test/mileage-exports", [](const httplib::Request &, httplib::Response &res) {
        Api::guard(res, [&] {
            nlohmann::json files = nlohmann::json::array();
            for (const Export &sample : samples())
                files.push_back({ { "fileName", sample.fileName }, { "provider", sample.provider },
                    { "text", sample.text } });
            sendJson(res, 200, files);
        });
    });
}

} // namespace localserver

#pragma once

#include "app/ServerOptions.h"

#include <string>
#include <variant>
#include <vector>

namespace localserver {

// Reads the program's arguments. The result is the options, or a text to
// print: the usage (asked for with --help, exit 0), the version, or an error
// (exit 2).
class CommandLine
{
public:
    struct Message
    {
        std::string text;
        int exitCode;
    };

    static std::variant<ServerOptions, Message> parse(const std::vector<std::string> &args);
    static std::string usage();
    static std::filesystem::path defaultDataDir(); // $XDG_DATA_HOME or ~/.local/share, /ferrow-localserver
};

} // namespace localserver

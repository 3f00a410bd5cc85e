#pragma once

#include <string>

namespace localserver {

// A refusal of the QuickBooks Online stand-in, as QuickBooks words it in its
// "Fault" body.
struct QboFault
{
    std::string code;
    std::string message;
    std::string detail;
    std::string type = "ValidationFault";
};

} // namespace localserver

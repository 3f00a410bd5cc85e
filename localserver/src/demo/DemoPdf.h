#pragma once

#include <string>

namespace localserver {

// The demo's paper documents: a valid PDF of one letter-size page that
// prints its title (a PDF viewer opens it; a page count reads 1).
class DemoPdf
{
public:
    static std::string page(const std::string &title);
};

} // namespace localserver

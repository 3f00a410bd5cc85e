#pragma once

#include <string>
#include <vector>

namespace localserver {

// The demo's paper documents: a valid PDF of one letter-size page that
// prints its title (a PDF viewer opens it; a page count reads 1), or its
// lines one under the other.
class DemoPdf
{
public:
    static std::string page(const std::string &title);
    static std::string lines(const std::vector<std::string> &lines);
};

} // namespace localserver

#pragma once

#include <string>
#include <vector>

namespace localserver {

// A whole PDF file of the given objects, numbered from 1 in their order
// (object 1 is the catalogue), with its cross-reference table and trailer.
// `comment` ("% ...\n" lines) follows the header, where readers skip it.
std::string pdfFile(const std::vector<std::string> &objects, const std::string &comment = {});

} // namespace localserver

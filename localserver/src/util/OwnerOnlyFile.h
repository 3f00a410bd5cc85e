#pragma once

#include <filesystem>
#include <string>

namespace localserver {

// Appends a line to a file only its owner may read (made so when it is
// created, and set so when it exists); a link at the path is not followed.
// A failure is logged as a warning and answers false.
bool appendOwnerOnly(const std::filesystem::path &file, const std::string &line);

} // namespace localserver

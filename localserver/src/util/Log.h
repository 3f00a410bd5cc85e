#pragma once

#include <string_view>

namespace localserver::log {

// One line per message on standard error, so that standard output keeps only
// the port line that starters read. Never pass a token, password, code or key.
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

// Request lines (method, path, status) are written only when verbose.
void setVerbose(bool on);
bool verbose();

} // namespace localserver::log

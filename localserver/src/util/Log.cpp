/*
 * Puts the program's prefix and a level before each message and sends it to standard error; the
 * verbose flag is only kept here and filters nothing itself.
 */
#include "util/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace localserver::log {
namespace {
std::atomic<bool> verboseOn { false };
std::mutex writeMutex;

void logWrite(const char *level, std::string_view message)
{
    std::string line = "ferrow-localserver: ";
    line += level;
    line += message;
    line += '\n';
    // The lock covers both write and flush, so lines from several threads do not mix.
    std::lock_guard lock(writeMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
} // namespace

void info(std::string_view message)
{
    logWrite("", message);
}
void warning(std::string_view message)
{
    logWrite("warning: ", message);
}
void error(std::string_view message)
{
    logWrite("error: ", message);
}
void setVerbose(bool on)
{
    verboseOn = on;
}
bool verbose()
{
    return verboseOn;
}

} // namespace localserver::log

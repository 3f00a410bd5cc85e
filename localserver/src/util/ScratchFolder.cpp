/*
 * Prepares a work folder on construction and remembers whether it made a temporary one, since the
 * destructor removes only that kind.
 */
#include "util/ScratchFolder.h"

#include <stdexcept>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>

namespace localserver {

ScratchFolder::ScratchFolder(const std::filesystem::path &folder)
{
    std::error_code ignored;
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ferrow-localserver-XXXXXX").string();
        // mkdtemp fills in the X's within the string itself, so the pattern holds the real path
        // only after this call.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
        m_temporary = true;
        return;
    }
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    m_path = folder;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    if (m_temporary)
        std::filesystem::remove_all(m_path, ignored);
}

} // namespace localserver

#pragma once

#include <filesystem>

namespace localserver {

// Where work files go (the workbook writer needs a file): a given folder,
// emptied at start, or a private temporary folder removed with this object.
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::filesystem::path &folder = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_temporary = false;
};

} // namespace localserver

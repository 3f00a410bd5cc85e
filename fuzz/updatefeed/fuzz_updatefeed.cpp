// The index of an update feed, as downloaded: it is read or refused with a
// reason, and every file of a package it accepts stays inside its folders.
#include "tools/update/UpdateFeed.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray index(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<PackageUpdate> updates;
    QString error;
    if (!UpdateFeed::parse(index, &updates, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    for (const PackageUpdate &update : updates)
        for (const PackageFile &file : update.files)
            if (!PackageUpdate::isSafeRelativePath(file.source) || !PackageUpdate::isSafeRelativePath(file.destination))
                std::abort();
    return 0;
}

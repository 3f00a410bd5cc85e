// The service's XLSX reader over any bytes: it reads a workbook or refuses
// it with UnreadableFile, within its limits (kept small here so that a run
// stays fast), and never does anything else.
#include "imports/XlsxReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using localserver::XlsxReader;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    XlsxReader::Limits limits;
    limits.maxUnpacked = 8u * 1024 * 1024;
    limits.maxRows = 2000;
    try {
        const std::vector<XlsxReader::Row> rows = XlsxReader::read(bytes, limits);
        if (rows.size() > limits.maxRows)
            std::abort();
    } catch (const localserver::UnreadableFile &) {
    }
    return 0;
}

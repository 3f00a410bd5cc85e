// The service's CSV reader over any bytes: the rows of read() and those
// forEachRow() hands out must agree, and the text must be valid UTF-8.
#include "imports/CsvReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using localserver::CsvReader;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<CsvReader::Row> rows = CsvReader::read(bytes);
    const std::string text = CsvReader::toUtf8(bytes);
    if (!CsvReader::isUtf8(text))
        std::abort();
    std::size_t seen = 0;
    CsvReader::forEachRow(text, [&](CsvReader::Cells cells) {
        if (seen >= rows.size() || rows[seen].size() != cells.size())
            std::abort();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (rows[seen][i] != cells[i])
                std::abort();
        ++seen;
    });
    if (seen != rows.size())
        std::abort();
    return 0;
}

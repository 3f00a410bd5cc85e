// The list filter compiler: any JSON filter over a few kinds of record
// either compiles to a condition whose "?" match its bound values, or is
// refused with HttpError 400. Anything else (another exception, a crash)
// would reach the client as a server fault.
#include "http/HttpError.h"
#include "packet/PacketCipher.h"
#include "packet/PacketKey.h"
#include "records/ColumnResolver.h"
#include "records/FilterCompiler.h"
#include "records/KindRegistry.h"
#include "records/ValueCodec.h"
#include "records/kinds/Kinds.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const char *const kindPaths[] = { "orders", "drivers", "customers", "carriers", "movements", "fuel-cards", "parts", "tolls" };

const localserver::KindRegistry &registry()
{
    static const localserver::KindRegistry kinds(localserver::describedKinds());
    return kinds;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace localserver;
    if (size == 0)
        return 0;
    const RecordKind *kind = registry().find(kindPaths[data[0] % std::size(kindPaths)]);
    if (!kind)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    nlohmann::json filter = nlohmann::json::parse(text, nullptr, false);
    if (filter.is_discarded())
        return 0;
    static const PacketCipher cipher(PacketKey::fromSeed("fuzz-seed", "fuzz"));
    const ValueCodec codec(cipher, "America/Chicago");
    ColumnResolver columns(registry(), *kind);
    FilterCompiler compiler(columns, codec, "2026-03-02", "tenant-1");
    try {
        const SqlFragment condition = compiler.compile(filter);
        if (std::size_t(std::count(condition.sql.begin(), condition.sql.end(), '?')) < condition.values.size())
            std::abort();
        (void)columns.joins();
    } catch (const HttpError &e) {
        if (e.status() != 400)
            std::abort();
    }
    return 0;
}

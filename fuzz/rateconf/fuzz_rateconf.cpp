// The reader of uploaded rate confirmations: any bytes either give the block
// of a rate confirmation (an object with a list of stops) or nothing.
#include "orders/RateConfirmation.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using localserver::RateConfirmation;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    (void)RateConfirmation::isPdf(bytes);
    if (const auto block = RateConfirmation::read(bytes)) {
        if (!block->is_object() || !(*block)["stops"].is_array())
            std::abort();
    }
    return 0;
}

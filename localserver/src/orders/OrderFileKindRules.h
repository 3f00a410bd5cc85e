#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an order's files, on every write of one (an upload, its
// approval or rejection, a rename, a delete, a bulk write): a closed order's
// files stay as they are (409, the order's sentence), a final one's change
// with the right to edit its final data (403), as the order's own write.
class OrderFileKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver

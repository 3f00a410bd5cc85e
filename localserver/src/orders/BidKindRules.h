#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a carrier's bid on an order, on every write of one (the bids
// tab, a bulk write, the approval and rejection):
// - locks: the bids of a Void or paid order no longer change, as the order
//   itself does not (409, the order's sentence);
// - rights: a bid's price becomes the order's gross pay once approved, so
//   it is set or changed with "Orders: Edit Gross Pay" (403), as the order's
//   own gross pay is. Its approval and rejection (deciding()) set its
//   status and, through the order's rules, the order's carrier and pay.
class BidKindRules : public KindRules
{
public:
    // The approval and rejection of bids, which set their statuses.
    static WriteOptions deciding(const ChangeAuthor &author);

    void check(KindWrite &write) override;
};

} // namespace localserver

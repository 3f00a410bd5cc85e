#pragma once

#include <cstdint>
#include <string>

namespace localserver {

class RecordStore;
struct ChangeAuthor;
struct ListContext;

// What an empty move booked in the trailer pools, taken back when the move
// is deleted: the drop of the trailer it left at its end goes, and a
// trailer it took away stands again where it stood.
class EmptyMoveDrops
{
public:
    static void takeBack(RecordStore &store, const std::string &tenantId, std::int64_t move,
        const ChangeAuthor &author, const ListContext &context);
};

} // namespace localserver

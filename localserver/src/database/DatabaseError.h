#pragma once

#include <stdexcept>

namespace localserver {

// A failure of SQLite itself. Route handlers let it reach the HTTP layer,
// which answers 500 and logs it; it never carries request data.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace localserver

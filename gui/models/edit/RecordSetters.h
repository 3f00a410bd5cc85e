#pragma once

#include "tools/db/KeyRules.h"

#include <QString>

namespace recordsetters {

// Stores `value` in `member`; true when that changed it.
template<typename Value> bool assign(Value &member, const Value &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace recordsetters

// The plain setters of an edit model's fields: each stores its value and
// emits dataChanged() only when the value changed. A key setter takes the
// record id as text.
#define FERROW_RECORD_SETTER(Class, setter, type, member)                                                    \
    void Class::setter(type value)                                                                           \
    {                                                                                                        \
        if (recordsetters::assign(member, value))                                                            \
            Q_EMIT dataChanged();                                                                            \
    }
#define FERROW_RECORD_KEY_SETTER(Class, setter, member)                                                      \
    void Class::setter(const QString &id)                                                                    \
    {                                                                                                        \
        if (DB::assignKey(member, id))                                                                       \
            Q_EMIT dataChanged();                                                                            \
    }

#pragma once

#include <QVariant>
#include <QVariantList>

// Rows kept in a form of their own (the bytes of a reply and where each
// value lies in them, say) whose values are made when they are read. Reads
// are const and may come from any thread once the source is complete.
class HttpRowSource
{
public:
    virtual ~HttpRowSource() = default;

    virtual qsizetype rowCount() const = 0;
    virtual QVariantList row(qsizetype index) const = 0;
    // An invalid QVariant past the row's values.
    virtual QVariant cell(qsizetype row, qsizetype column) const = 0;
};

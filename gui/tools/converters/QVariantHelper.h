#pragma once

#include <QVariant>

// Typed comparison of cell values for local sorting of tables.
class QVariantHelper
{
public:
    QVariantHelper() = delete;

    // Whether left sorts before right. The left value's type decides: the
    // right value is converted to it (a failed conversion gives 0, false,
    // the empty text or an invalid date) and compared as bool, int,
    // unsigned int, qlonglong, qulonglong, double (false with NaN), QChar
    // (low eight bits, signed), QString (UTF-16 code units), QDate or
    // QDateTime (invalid lowest). Other types never compare less. A null or
    // invalid value on either side counts as the empty text.
    static bool isLess(const QVariant &left, const QVariant &right);
};

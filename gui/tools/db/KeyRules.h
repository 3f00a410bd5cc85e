#pragma once

#include "ForeignKey.h"

#include <QString>
#include <QVariant>

// The record-key rule as the models apply it to replies and property setters.
namespace DB {

// A reply's id value as a record key text: empty for 0, a missing value or
// one that is no number.
QString keyText(const QVariant &value);

// Stores `text` in `key` under the record-key rule ("" and "0" leave it
// empty); true when that changed the key.
bool assignKey(ForeignKey &key, const QString &text);

// True when `text` names a record: neither empty nor reading as 0.
bool isKey(const QString &text);

} // namespace DB

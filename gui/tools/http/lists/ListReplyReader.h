#pragma once

#include "tools/http/DisplayTimeConverter.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

class HttpRows;

// Reads a list reply {"items": [...], ...} straight from its bytes into rows
// (simdjson's on-demand reader, in the simdjson module that loads with the
// first reply), without building a JSON document of the items or the values
// of the rows (ListReplyRows makes them when they are read): the rows come
// out as the generic parser makes them of the same document (numbers as Qt's
// JSON reading gives them, date-times in display time, nested objects and
// arrays formatted the same way), and the members beside "items" come back
// as a JSON object.
//
// The field names are the request's, or, when it gives none, those the
// generic parser would find in the items (read in a first pass).
//
// Strict JSON only: a reply the reader refuses (broken, cut short, or in one
// of the lenient forms Qt's reader accepts) is left to the generic parser,
// which then reports it or reads it; so is a reply that is not an object,
// and every reply when the module cannot be loaded.
class ListReplyReader
{
public:
    // Spare bytes the reader may look at past the end of a body; a body
    // without them is copied first.
    static constexpr qsizetype padding = 64;

    enum class Outcome { Read, NotAnObject, Refused };

    // `fields` empty: filled from the items by read().
    ListReplyReader(QStringList &fields, const DisplayTimeConverter &dates);

    ListReplyReader(const ListReplyReader &) = delete;
    ListReplyReader &operator=(const ListReplyReader &) = delete;

    // On Read the rows of the items are appended to `rows`: they keep the
    // body (shared, or a padded copy when it has no room past its end) and
    // make their values when read. On anything else, `rows`, `members` and
    // the fields are as before.
    Outcome read(const QByteArray &body, HttpRows &rows, QJsonObject &members);

private:
    QStringList &m_fields;
    const DisplayTimeConverter &m_dates;
};

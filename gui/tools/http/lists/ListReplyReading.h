#pragma once

#include "ListReplyReader.h"
#include "ListReplyRows.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

// What ListReplyReader asks of the reader of a reply's bytes. The reading
// lives in the simdjson module (libferrow_simdjson.so), which loads with the
// first list reply, so that simdjson stays out of the program's start. The
// reading holds no state between two reads: one serves every reader, on any
// thread.
class ListReplyReading
{
public:
    // What the reading needs of the program's own code. Asked for the rows
    // once per read and for the rare values the reading cannot make itself
    // (never for each row).
    class Program
    {
    public:
        // The rows of the read, once its fields are known: they keep `body`
        // and have `columns` cells per row.
        virtual ListReplyRows &rows(const QByteArray &body, qsizetype columns) = 0;
        // The value the generic parser makes of a value of the reply.
        virtual QVariant formatted(const QJsonValue &value) const = 0;
        // The value the generic parser makes of a text of the reply
        // (date-times in display time).
        virtual QVariant text(const QString &text) const = 0;
        // The value of a cell of the rows.
        virtual QVariant valueOf(const ListReplyRows &rows, ListReplyRows::Cell cell) const = 0;

    protected:
        ~Program() = default;
    };

    // As ListReplyReader::read, on a body with ListReplyReader::padding
    // spare bytes allocated past its end: on Read the rows have been asked
    // for and filled, `fields` named from the items when it was empty, and
    // the members beside "items" put in `members`. On anything else the
    // rows, if asked for, are to be dropped and `fields` restored.
    virtual ListReplyReader::Outcome read(
        const QByteArray &body, QStringList &fields, Program &program, QJsonObject &members) const = 0;

protected:
    ~ListReplyReading() = default;
};

using ListReplyReadingEntry = const ListReplyReading *(*)();
inline constexpr char listReplyReadingEntryName[] = "ferrowListReplyReading";

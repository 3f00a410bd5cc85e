#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A reference to a record that QuickBooks does not know yet is written as a
// marker "<Kind>|<service id>" ("Customer|12") until the record is exported
// and its list id can take the marker's place.
namespace QBReferenceMarker {

inline QString make(const QString &kind, uint id)
{
    return kind + QLatin1Char('|') + QString::number(id);
}

inline bool isMarker(const QString &reference)
{
    return reference.contains(QLatin1Char('|'));
}

inline QString kindOf(const QString &marker)
{
    return marker.section(QLatin1Char('|'), 0, 0);
}

// The id after the "|"; 0 when there is none.
inline uint idOf(const QString &marker)
{
    bool ok = false;
    const uint id = marker.section(QLatin1Char('|'), 1, 1).toUInt(&ok, 10);
    return ok ? id : 0;
}

// Fills in the lines' markers of `kind` that `listIds` knows and returns the
// ids of those it does not (one per line). A marker without an id becomes
// `emptyListId` whatever its kind.
template<typename Line>
QList<QString> waitingIds(
    QList<Line> &lines, const QString &kind, const QHash<uint, QString> &listIds, const QString &emptyListId)
{
    QList<QString> waiting;
    for (Line &line : lines) {
        if (!isMarker(line.itemListId))
            continue;
        const uint id = idOf(line.itemListId);
        const bool ofKind = kindOf(line.itemListId) == kind;
        if (id == 0)
            line.itemListId = emptyListId;
        if (!ofKind)
            continue;
        if (listIds.contains(id))
            line.itemListId = listIds.value(id);
        else
            waiting.append(QString::number(id));
    }
    return waiting;
}

// Replaces the lines' markers of `kind` by their list ids, or `emptyListId`.
template<typename Line>
void replaceMarkers(
    QList<Line> &lines, const QString &kind, const QHash<uint, QString> &listIds, const QString &emptyListId)
{
    for (Line &line : lines)
        if (isMarker(line.itemListId) && kindOf(line.itemListId) == kind)
            line.itemListId = listIds.value(idOf(line.itemListId), emptyListId);
}

} // namespace QBReferenceMarker

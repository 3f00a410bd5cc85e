/*
 * Keeps the origin that code now runs under and counts unanswered sends, per origin and in total.
 * A Scope swaps the current origin and puts it back, while ofSend() falls back to the held list
 * when none is set. addInFlight() moves both counts, so each rise needs an equal fall later under
 * the same origin.
 */
#include "HttpOrigin.h"

#include <QHash>
#include <QList>

#include <utility>

namespace HttpOrigin {
namespace {

quintptr httpOriginCurrent = 0;

// Sends in flight by origin; an origin leaves when its last send answers.
QHash<quintptr, int> &httpOriginInFlight()
{
    static QHash<quintptr, int> counts;
    return counts;
}

// Sends in flight under any origin, and who is told of its changes.
int httpOriginAllInFlight = 0;

std::function<void(int)> &httpOriginAllWatcher()
{
    static std::function<void(int)> watcher;
    return watcher;
}

// Origins held for spans, with their holds; the last one held is taken.
QList<std::pair<quintptr, int>> &httpOriginHeld()
{
    static QList<std::pair<quintptr, int>> held;
    return held;
}

} // namespace

quintptr current()
{
    return httpOriginCurrent;
}

quintptr ofSend()
{
    if (httpOriginCurrent != 0)
        return httpOriginCurrent;
    const QList<std::pair<quintptr, int>> &held = httpOriginHeld();
    // A repeated hold() only raises the count and keeps the entry's place: after holds of 1, 2 and
    // 1 again, this gives 2.
    return held.isEmpty() ? 0 : held.constLast().first;
}

void hold(quintptr origin)
{
    QList<std::pair<quintptr, int>> &held = httpOriginHeld();
    for (auto &entry : held)
        if (entry.first == origin) {
            ++entry.second;
            return;
        }
    held.append({ origin, 1 });
}

void release(quintptr origin)
{
    QList<std::pair<quintptr, int>> &held = httpOriginHeld();
    for (qsizetype i = 0; i < held.size(); ++i)
        if (held[i].first == origin) {
            // The entry goes with its last hold, which lets ofSend() fall back to the one before
            // it; an origin that is not held changes nothing.
            if (--held[i].second <= 0)
                held.removeAt(i);
            return;
        }
}

int inFlight(quintptr origin)
{
    return httpOriginInFlight().value(origin);
}

void addInFlight(quintptr origin, int change)
{
    httpOriginAllInFlight += change;
    // The watcher runs before the origin's own count changes, so inFlight() called from it still
    // gives the old number.
    if (const std::function<void(int)> &watcher = httpOriginAllWatcher())
        watcher(httpOriginAllInFlight);
    if (origin == 0)
        return;
    QHash<quintptr, int> &counts = httpOriginInFlight();
    const int count = counts.value(origin) + change;
    if (count > 0)
        counts.insert(origin, count);
    else
        counts.remove(origin);
}

int allInFlight()
{
    return httpOriginAllInFlight;
}

void watchAllInFlight(std::function<void(int)> watcher)
{
    httpOriginAllWatcher() = std::move(watcher);
}

Scope::Scope(quintptr origin)
    : m_previous(httpOriginCurrent)
{
    // The previous origin is already saved by the initialiser, so nested scopes unwind in reverse
    // order.
    httpOriginCurrent = origin;
}

Scope::~Scope()
{
    httpOriginCurrent = m_previous;
}

} // namespace HttpOrigin

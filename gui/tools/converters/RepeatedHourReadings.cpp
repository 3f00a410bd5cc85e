#include "RepeatedHourReadings.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QTimeZone>

#include <atomic>

namespace {
constexpr qint64 repeatedHourMsecsPerDay = 86400 * 1000;

struct RepeatedHourKey
{
    QByteArray zone;
    qint64 wall = 0;
    bool operator==(const RepeatedHourKey &other) const = default;
};

size_t qHash(const RepeatedHourKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.zone, key.wall);
}

QMutex repeatedHourMutex;
QHash<RepeatedHourKey, qint64> repeatedHourNotes;
// Whether any note is kept: the usual relabel asks without the lock.
std::atomic<bool> repeatedHourAny { false };

int repeatedHourOffset(const QTimeZone &zone, qint64 msecs)
{
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
}

// Whether another instant than `instant` shows the same wall-clock time in
// zone: one before it with the larger offset the clock fell back from, or
// one after it with the smaller offset it fell back to.
bool repeatedHourShownTwice(const QTimeZone &zone, qint64 instant)
{
    const int offset = repeatedHourOffset(zone, instant);
    const int earlier = repeatedHourOffset(zone, instant - repeatedHourMsecsPerDay);
    if (earlier > offset
        && repeatedHourOffset(zone, instant - qint64(earlier - offset) * 1000) == earlier)
        return true;
    const int later = repeatedHourOffset(zone, instant + repeatedHourMsecsPerDay);
    return later < offset && repeatedHourOffset(zone, instant + qint64(offset - later) * 1000) == later;
}
} // namespace

void RepeatedHourReadings::note(const QTimeZone &zone, qint64 instant)
{
    if (!zone.isValid() || !repeatedHourShownTwice(zone, instant))
        return;
    const qint64 wall = instant + qint64(repeatedHourOffset(zone, instant)) * 1000;
    const QMutexLocker lock(&repeatedHourMutex);
    if (repeatedHourNotes.size() >= most)
        repeatedHourNotes.clear();
    repeatedHourNotes.insert({ zone.id(), wall }, instant);
    repeatedHourAny.store(true, std::memory_order_release);
}

std::optional<qint64> RepeatedHourReadings::instantOf(const QTimeZone &zone, qint64 wall)
{
    if (!repeatedHourAny.load(std::memory_order_acquire) || !zone.isValid())
        return std::nullopt;
    const QMutexLocker lock(&repeatedHourMutex);
    const auto found = repeatedHourNotes.constFind({ zone.id(), wall });
    if (found == repeatedHourNotes.cend())
        return std::nullopt;
    return found.value();
}

void RepeatedHourReadings::clear()
{
    const QMutexLocker lock(&repeatedHourMutex);
    repeatedHourNotes.clear();
    repeatedHourAny.store(false, std::memory_order_release);
}

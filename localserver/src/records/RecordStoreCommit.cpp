// What a transaction of the store does once it commits or rolls back.
#include "records/RecordStore.h"

#include "http/HttpError.h"
#include "records/RecordHolders.h"

#include <algorithm>

namespace localserver {
namespace {

// What afterCommit() and afterRollback() queued on this thread, and how deep
// in transactions it is.
thread_local int recordStoreCommitDepth = 0;
thread_local std::vector<std::function<void()>> recordStoreAfterCommit;
thread_local std::vector<std::function<void()>> recordStoreAfterRollback;
// What this thread's transaction deleted, asked at its end whether another
// record still names it.
thread_local std::vector<RecordStore::RemovedRecord> recordStoreRemoved;

} // namespace

RecordStore::CommitScope::CommitScope()
    : m_queued(recordStoreAfterCommit.size())
    , m_undo(recordStoreAfterRollback.size())
    , m_removed(recordStoreRemoved.size())
{
    ++recordStoreCommitDepth;
}

RecordStore::CommitScope::~CommitScope()
{
    if (m_done)
        return;
    // Rolled back: what it queued goes, and what it undoes runs (the
    // newest first); a transaction around it goes on with the rest.
    --recordStoreCommitDepth;
    recordStoreAfterCommit.resize(std::min(m_queued, recordStoreAfterCommit.size()));
    recordStoreRemoved.resize(std::min(m_removed, recordStoreRemoved.size()));
    std::vector<std::function<void()>> undo;
    while (recordStoreAfterRollback.size() > m_undo) {
        undo.push_back(std::move(recordStoreAfterRollback.back()));
        recordStoreAfterRollback.pop_back();
    }
    for (const auto &f : undo)
        f();
}

void RecordStore::CommitScope::beforeCommit(RecordStore &store)
{
    if (recordStoreCommitDepth != 1)
        return;
    const std::vector<RemovedRecord> removed = std::move(recordStoreRemoved);
    recordStoreRemoved.clear();
    for (const RemovedRecord &record : removed)
        store.requireUnnamed(record);
}

void RecordStore::requireUnnamed(const RemovedRecord &record)
{
    const ListScope scope { record.kind, record.tenantId, {}, 0 };
    const RecordHolders holders(m_db, m_kinds);
    // The records it was a group of let it go; the others hold it.
    holders.letGo(scope, record.id);
    if (const auto holder = holders.first(scope, record.id))
        throw HttpError(409, RecordHolders::refusal(scope, *holder));
}

void RecordStore::CommitScope::committed()
{
    m_done = true;
    if (--recordStoreCommitDepth != 0)
        return;
    recordStoreAfterRollback.clear();
    auto due = std::move(recordStoreAfterCommit);
    recordStoreAfterCommit.clear();
    for (const auto &f : due)
        f();
}

void RecordStore::requireUnnamedAtEnd(const RemovedRecord &record)
{
    if (recordStoreCommitDepth == 0)
        requireUnnamed(record);
    else
        recordStoreRemoved.push_back(record);
}

void RecordStore::afterCommit(std::function<void()> f)
{
    if (recordStoreCommitDepth == 0)
        return f();
    recordStoreAfterCommit.push_back(std::move(f));
}

void RecordStore::afterRollback(std::function<void()> f)
{
    if (recordStoreCommitDepth != 0)
        recordStoreAfterRollback.push_back(std::move(f));
}

} // namespace localserver

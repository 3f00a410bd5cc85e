/*
 * Runs queued work on a fixed set of threads and keeps the outcome for its owner to fetch. start()
 * puts a job both in m_jobs, where find() and cancel() look it up, and in m_queue, from which a
 * worker takes it; run() executes the work without the lock and then records the outcome and
 * publishes the end. m_mutex guards both containers, the running counts and the jobs' outcomes.
 * Jobs are shared pointers, so one that is cancelled while running leaves m_jobs at once but lives
 * until its worker is through.
 */
#include "jobs/JobQueue.h"

#include <algorithm>

#include "events/EventBus.h"
#include "http/HttpError.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/Log.h"

namespace localserver {

// The id, names and user are set before the job is queued and do not change after, so they are
// read without the lock; the state and the outcome fields need m_mutex.
struct JobQueue::Job
{
    std::string id;
    std::string queueName;
    std::string tenantId;
    std::int64_t userId = 0;
    Work work;
    State state = State::Queued;
    // Atomic because progress() reads it from the worker without taking m_mutex.
    std::atomic<bool> cancelled { false };
    std::shared_ptr<const JobResult> result;
    std::string error;
    int errorStatus = 500;
    std::int64_t finishedAt = 0;
    std::uint64_t finishedOrder = 0; // which ended first, within one second too
};

class JobQueue::Context : public JobContext
{
public:
    Context(JobQueue &queue, const std::shared_ptr<Job> &job)
        : m_queue(queue)
        , m_job(job)
    { }

    // Out-of-range values are clamped (140 is sent as 100), and a cancelled job goes silent.
    void progress(int percent) override
    {
        if (m_job->cancelled)
            return;
        m_queue.m_events.publish(m_job->tenantId, progressEvent,
            { { "id", m_job->id }, { "queueName", m_job->queueName },
                { "progress", std::clamp(percent, 0, 100) } },
            m_job->userId);
    }

    bool proceed() override
    {
        std::unique_lock lock(m_queue.m_mutex);
        // Cancelling and stopping end the wait even while jobs are held; otherwise shutdown()
        // would join a worker that never wakes.
        m_queue.m_released.wait(
            lock, [&] { return !m_queue.m_held || m_job->cancelled || m_queue.m_stopping; });
        return !m_job->cancelled && !m_queue.m_stopping;
    }

private:
    JobQueue &m_queue;
    std::shared_ptr<Job> m_job;
};

JobQueue::JobQueue(EventBus &events, const Clock &clock, int workers)
    : JobQueue(events, clock, workers, Caps {})
{ }

JobQueue::JobQueue(EventBus &events, const Clock &clock, int workers, Caps caps)
    : m_events(events)
    , m_clock(clock)
    , m_caps(caps)
{
    // Threads start in the body, once every member is initialised: work() reads m_stopping, which
    // is declared after m_workers.
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { work(); });
}

JobQueue::~JobQueue()
{
    shutdown();
}

// A second call returns at once, so the destructor may follow an explicit shutdown. Jobs still
// queued never run. The joins come after the lock is released, because a worker needs m_mutex to
// see the stop or to finish its job.
void JobQueue::shutdown()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_stopping = true;
        for (auto &[id, job] : m_jobs)
            job->cancelled = true;
    }
    m_wake.notify_all();
    m_released.notify_all();
    for (std::thread &worker : m_workers)
        if (worker.joinable())
            worker.join();
}

// The count and the insertion share one lock, so two starts at the same moment cannot both take
// the last place. A refusal throws before the job is in either container and leaves nothing
// behind.
JobQueue::Started JobQueue::start(
    const std::string &tenantId, std::int64_t userId, const std::string &queueName, Work work)
{
    auto job = std::make_shared<Job>();
    job->id = crypto::randomUuid();
    job->queueName = queueName;
    job->tenantId = tenantId;
    job->userId = userId;
    job->work = std::move(work);
    {
        std::lock_guard lock(m_mutex);
        purge();
        requireRoomFor(tenantId, userId);
        m_jobs[job->id] = job;
        m_queue.push_back(job);
    }
    m_wake.notify_one();
    return { job->id, queueName };
}

void JobQueue::work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            job = takeNext();
            // cancel() takes a job out of m_jobs only; its entry in m_queue is dropped here when
            // its turn comes.
            if (job->cancelled)
                continue;
            job->state = State::Running;
            // Counted under the same lock as the choice, so the next worker to choose already sees
            // this company as busier.
            ++m_running[job->tenantId];
        }
        // The lock is not held here, so other workers and callers go on while the work runs.
        run(job);
        std::lock_guard lock(m_mutex);
        if (--m_running[job->tenantId] <= 0)
            m_running.erase(job->tenantId);
    }
}

// Needs a queue that is not empty. With A1, A2, B1 waiting and one job of A running, the choice
// starts at A1 and moves to B1, whose company has none. The strict comparison keeps the older job
// on a tie, and the loop stops early once the chosen company has nothing running.
std::shared_ptr<JobQueue::Job> JobQueue::takeNext()
{
    const auto runningOf = [&](const std::string &tenantId) {
        const auto it = m_running.find(tenantId);
        return it == m_running.end() ? 0 : it->second;
    };
    auto chosen = m_queue.begin();
    for (auto it = m_queue.begin(); it != m_queue.end() && runningOf((*chosen)->tenantId) > 0; ++it)
        if (runningOf((*it)->tenantId) < runningOf((*chosen)->tenantId))
            chosen = it;
    std::shared_ptr<Job> job = *chosen;
    m_queue.erase(chosen);
    return job;
}

// Counts from m_jobs, where the new job is not yet present, hence the >= below: with a cap of 8, a
// user with 7 unfinished jobs may start one more and a user with 8 may not. Jobs that are done or
// failed take no place, though their results may still be kept.
void JobQueue::requireRoomFor(const std::string &tenantId, std::int64_t userId) const
{
    std::size_t users = 0;
    std::size_t company = 0;
    for (const auto &[id, job] : m_jobs) {
        if (job->tenantId != tenantId || job->cancelled
            || (job->state != State::Queued && job->state != State::Running))
            continue;
        ++company;
        users += job->userId == userId ? 1 : 0;
    }
    if (users >= m_caps.userJobs)
        throw HttpError(429,
            "You have " + std::to_string(m_caps.userJobs)
                + " jobs waiting or running already; wait for one to end or cancel it.");
    if (company >= m_caps.companyJobs)
        throw HttpError(429,
            "Your company has " + std::to_string(m_caps.companyJobs)
                + " jobs waiting or running already; try again when one has ended.");
}

std::string JobQueue::tooLarge(std::size_t resultBytes)
{
    constexpr std::size_t megabyte = 1024 * 1024;
    // Whole megabytes are named as such, other sizes in bytes: 104857600 gives "100 MB", 1500000
    // gives "1500000 bytes".
    const std::string cap = resultBytes % megabyte == 0 ? std::to_string(resultBytes / megabyte) + " MB"
                                                        : std::to_string(resultBytes) + " bytes";
    return "The file is larger than " + cap + "; narrow the list or choose fewer columns.";
}

// Called by a worker without the lock. Exceptions of the work are turned into an error text and a
// status here, 500 unless an HttpError brings its own.
void JobQueue::run(const std::shared_ptr<Job> &job)
{
    Context context(*this, job);
    JobResult result;
    std::string error;
    int failedWith = 500;
    try {
        context.progress(0);
        result = job->work(context);
    } catch (const HttpError &e) {
        error = e.what();
        failedWith = e.status();
        log::warning("job " + job->queueName + "/" + job->id + " refused: " + error);
    } catch (const std::exception &e) {
        error = e.what();
        log::warning("job " + job->queueName + "/" + job->id + " failed: " + error);
    }
    {
        std::lock_guard lock(m_mutex);
        // Frees whatever the work captured now, as the job's record may stay for keepSeconds more.
        job->work = nullptr;
        job->finishedAt = m_clock.nowSeconds();
        job->finishedOrder = ++m_finished;
        // No event follows for a cancelled job, neither the 100 nor the finished one.
        if (job->cancelled)
            return; // its record went with the cancellation
        job->errorStatus = failedWith;
        // A result of exactly the cap still passes.
        if (error.empty() && result.body.size() > m_caps.resultBytes) {
            error = tooLarge(m_caps.resultBytes);
            job->errorStatus = 413;
            log::warning("job " + job->queueName + "/" + job->id + " refused: its result is too large");
        }
        if (error.empty()) {
            job->state = State::Done;
            job->result = std::make_shared<const JobResult>(std::move(result));
            makeRoom(*job);
        } else {
            job->state = State::Failed;
            job->error = error;
        }
    }
    // Events go out after the outcome is stored and the lock released, so a client that asks on
    // hearing them finds the job ended. A failed job gets the finished event without the 100.
    if (error.empty())
        context.progress(100);
    m_events.publish(
        job->tenantId, finishedEvent, { { "id", job->id }, { "queueName", job->queueName } }, job->userId);
}

// An unknown id, another user's job and a wrong queue name all give the same empty answer. The
// result is shared with the caller, so its body stays valid if the job is purged or cancelled
// meanwhile.
std::optional<JobQueue::Lookup> JobQueue::find(
    const std::string &tenantId, std::int64_t userId, const std::string &queueName, const std::string &jobId)
{
    std::lock_guard lock(m_mutex);
    purge();
    const auto it = m_jobs.find(jobId);
    if (it == m_jobs.end() || it->second->tenantId != tenantId || it->second->userId != userId
        || it->second->queueName != queueName)
        return std::nullopt;
    return Lookup { it->second->state, it->second->result, it->second->error, it->second->errorStatus };
}

// Works on ended jobs too, which is how a client frees a result early. The flag is set on the job
// itself since a worker may still hold it after the erase.
bool JobQueue::cancel(
    const std::string &tenantId, std::int64_t userId, const std::string &queueName, const std::string &jobId)
{
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_jobs.find(jobId);
        if (it == m_jobs.end() || it->second->tenantId != tenantId || it->second->userId != userId
            || it->second->queueName != queueName)
            return false;
        it->second->cancelled = true;
        it->second->state = State::Cancelled;
        it->second->result.reset(); // the file goes now, not at the end of its time
        m_jobs.erase(it);
    }
    // Wakes a work waiting in proceed(), so that it sees its cancellation.
    m_released.notify_all();
    return true;
}

void JobQueue::hold(bool on)
{
    {
        std::lock_guard lock(m_mutex);
        m_held = on;
    }
    m_released.notify_all();
}

std::size_t JobQueue::heldResults()
{
    std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto &[id, job] : m_jobs)
        count += job->result ? 1 : 0;
    return count;
}

// Expects `newest` to have its result already. With a cap of 512 MB, a new result of 100 MB and
// five older ones of 100 MB, 600 MB are kept; freeing the oldest leaves 500 and the loop ends.
void JobQueue::makeRoom(const Job &newest)
{
    std::size_t kept = newest.result->body.size();
    std::vector<Job *> done;
    for (const auto &[id, job] : m_jobs)
        if (job.get() != &newest && job->state == State::Done && job->result) {
            kept += job->result->body.size();
            done.push_back(job.get());
        }
    std::sort(done.begin(), done.end(),
        [](const Job *a, const Job *b) { return a->finishedOrder < b->finishedOrder; });
    // The newest result stays (it is within its own cap); older ones go first.
    for (std::size_t i = 0; kept > m_caps.keptBytes && i < done.size(); ++i) {
        Job &oldest = *done[i];
        kept -= oldest.result->body.size();
        oldest.result.reset();
        // The job's record stays until its usual time, so its owner is told why the file is gone
        // instead of getting a 404.
        oldest.state = State::Failed;
        oldest.errorStatus = 410;
        oldest.error = "Its file was removed to make room for newer ones; export again.";
    }
}

// Waiting and running jobs are never dropped, however old. A job that ended at second 1000 is
// still there at 4600 and goes at the first purge from 4601 on; purging happens only when start()
// or find() is called.
void JobQueue::purge()
{
    const std::int64_t now = m_clock.nowSeconds();
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        const Job &job = *it->second;
        const bool ended = job.state == State::Done || job.state == State::Failed;
        it = ended && now - job.finishedAt > keepSeconds ? m_jobs.erase(it) : std::next(it);
    }
}

} // namespace localserver

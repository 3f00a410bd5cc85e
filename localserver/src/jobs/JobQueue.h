#pragma once

#include "records/RecordShape.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace localserver {

class Clock;
class EventBus;

// What a finished job hands back through "jobs/<queue>/<id>/result".
struct JobResult
{
    int status = 200; // 204 for a job that produced nothing
    std::string body;
    std::string contentType = "application/json";
    std::string fileName; // for the Content-Disposition of a file
    // The records and drawn figures a JSON body carries (a report's rows),
    // masked by its reader's field rights when it is read.
    AnswerShape answers {};
};

// Given to the work of a job: progress reports and the cancellation check.
class JobContext
{
public:
    virtual ~JobContext() = default;
    virtual void progress(int percent) = 0; // an event 1130; 100 is sent by the queue at the end
    // False once the job was cancelled; also where the test hook holds jobs.
    virtual bool proceed() = 0;
};

// The service's asynchronous jobs: started with 202 {"jobId", "queueName"},
// run on worker threads, reported on the tenant's stream (1130 with
// "progress", ending with 100, then 1131), their result held until it is
// cancelled, or for `keepSeconds` after the end. Only the user who started a
// job, in the company it started it in, can read or cancel it: its result is
// its owner's. Cancelling stops the work at its next check and frees the
// result. A work that throws an HttpError fails with its status and
// sentence. A result over `Caps::resultBytes` is refused (the job fails with
// status 413), and the results kept together stay within `Caps::keptBytes`:
// the oldest go first, their jobs failed with status 410. A user holds at
// most `Caps::userJobs` jobs waiting or running and a company
// `Caps::companyJobs` (a start past either answers 429), and a free worker
// takes the oldest job of the company with the fewest jobs running, so that
// one company's flood of exports never holds another's back.
class JobQueue
{
public:
    static constexpr int progressEvent = 1130;
    static constexpr int finishedEvent = 1131;
    static constexpr std::int64_t keepSeconds = 3600;

    using Work = std::function<JobResult(JobContext &)>;

    struct Caps
    {
        std::size_t resultBytes = 100u * 1024 * 1024; // one job's result
        std::size_t keptBytes = 512u * 1024 * 1024;   // all results kept at once
        // Jobs waiting or running at once: one user's, and one company's.
        std::size_t userJobs = 8;
        std::size_t companyJobs = 32;
    };

    JobQueue(EventBus &events, const Clock &clock, int workers = 2);
    JobQueue(EventBus &events, const Clock &clock, int workers, Caps caps);
    ~JobQueue();

    const Caps &caps() const { return m_caps; }
    // The sentence of a result over the cap of one ("The file is larger than
    // 100 MB; ..."). A job's work may throw it as an HttpError of status 413
    // as soon as it knows, so that it stops building what would be refused.
    static std::string tooLarge(std::size_t resultBytes);

    struct Started
    {
        std::string jobId;
        std::string queueName;
    };
    // Throws HttpError 429 when the user or the company holds its most jobs.
    Started start(const std::string &tenantId, std::int64_t userId, const std::string &queueName, Work work);

    enum class State { Queued, Running, Done, Failed, Cancelled };
    struct Lookup
    {
        State state = State::Queued;
        std::shared_ptr<const JobResult> result; // when done
        std::string error;                       // when failed
        int errorStatus = 500;                   // the answer to a failed job's result
    };
    std::optional<Lookup> find(const std::string &tenantId, std::int64_t userId, const std::string &queueName,
        const std::string &jobId);
    bool cancel(const std::string &tenantId, std::int64_t userId, const std::string &queueName,
        const std::string &jobId);

    void hold(bool on); // test hook: running jobs wait at their next check
    void shutdown();
    std::size_t heldResults(); // finished jobs whose results are kept (for tests)

private:
    struct Job;
    class Context;
    void work();
    void run(const std::shared_ptr<Job> &job);
    void purge(); // caller holds m_mutex
    // 429 when the user or the company holds its most unfinished jobs; caller holds m_mutex.
    void requireRoomFor(const std::string &tenantId, std::int64_t userId) const;
    // The next job to run: the oldest of the company with the fewest jobs running; caller holds m_mutex.
    std::shared_ptr<Job> takeNext();
    // Frees the oldest results until the kept ones fit the cap; caller holds m_mutex.
    void makeRoom(const Job &newest);

    EventBus &m_events;
    const Clock &m_clock;
    Caps m_caps;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_released;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::map<std::string, std::shared_ptr<Job>> m_jobs; // by id
    std::map<std::string, int> m_running;               // jobs running, by company
    std::vector<std::thread> m_workers;
    std::uint64_t m_finished = 0; // jobs ended so far
    bool m_held = false;
    bool m_stopping = false;
};

} // namespace localserver

#pragma once

#include "testhooks/Fault.h"
#include "testhooks/FaultInjector.h"
#include "testhooks/Outbox.h"
#include "testhooks/RequestLog.h"

#include <cstddef>
#include <functional>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class AccountStore;
class Clock;
class EventBus;
class JobQueue;

// The test-only paths under "/test/", present only with --test-hooks:
//   POST   /test/faults    arm a fault          GET /test/faults   list   DELETE /test/faults    clear
//   POST   /test/events    push an event to a tenant's stream (an unknown tenant: 404)
//   GET    /test/events    ?tenantId=...&after=N&waitMs=M: the tenant's events after N, waiting up to M ms
//   GET    /test/requests  the request log (?path=pattern)            DELETE /test/requests  clear
//   GET    /test/codes     ?email=...&kind=two-factor|reset: the last code mailed
//   POST   /test/clock     {"advanceSeconds": n}: move the clock forward   GET /test/clock
//                   {"held": true|false}: hold it at its current second, or let it run
//   POST   /test/jobs      {"hold": true|false}: running jobs wait at their next step while held
//   GET    /test/connections  {"idle": n}: connections open with no byte of a request yet
// and POST/PUT "/api/app/test-echo", which answers with the body it received
// (EchoRoutes).
class TestHooks
{
public:
    TestHooks(Clock &clock, EventBus &events, const AccountStore &accounts)
        : m_clock(clock)
        , m_events(events)
        , m_accounts(accounts)
    { }

    void registerOn(httplib::Server &server);

    // Called before routing: applies an armed fault to a service request.
    // True when the fault answered (or dropped) the request.
    bool applyFault(const httplib::Request &req, httplib::Response &res);
    // Called before the answer goes out: adds the request to the log.
    void record(const httplib::Request &req, const httplib::Response &res);

    Outbox &outbox() { return m_outbox; }
    void setJobs(JobQueue *jobs) { m_jobs = jobs; }
    // How many connections are open with no byte of a request yet.
    void setIdleConnections(std::function<std::size_t()> count) { m_idleConnections = std::move(count); }
    // How many answers still go out to readers slower than their connections.
    void setAnswersBeingWritten(std::function<std::size_t()> count)
    {
        m_answersBeingWritten = std::move(count);
    }

private:
    void armFault(const httplib::Request &req, httplib::Response &res);
    void pushEvent(const httplib::Request &req, httplib::Response &res);
    void readEvents(const httplib::Request &req, httplib::Response &res);
    void code(const httplib::Request &req, httplib::Response &res);
    void moveClock(const httplib::Request &req, httplib::Response &res);
    static void answer(const Fault &fault, httplib::Response &res);
    void holdJobs(const httplib::Request &req, httplib::Response &res);

    Clock &m_clock;
    EventBus &m_events;
    const AccountStore &m_accounts;
    FaultInjector m_faults;
    RequestLog m_requests;
    Outbox m_outbox;
    JobQueue *m_jobs = nullptr;
    std::function<std::size_t()> m_idleConnections;
    std::function<std::size_t()> m_answersBeingWritten;
};

} // namespace localserver

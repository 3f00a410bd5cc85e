#include "http/HttpServer.h"

#include "http/ConnectionStream.h"
#include "http/RequestFraming.h"
#include "util/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/sockios.h>
#endif

namespace localserver {
namespace {

using HeadClock = std::chrono::steady_clock;

void httpServerClose(int socket)
{
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

// A last answer to a connection that is closed at once; best effort.
void httpServerAnswerAndClose(int socket, int status, const char *reason, const std::string &message)
{
    const std::string body = "{\"message\":\"" + message + "\"}";
    const std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason
        + "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
    (void)::send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // What the client sent on is read and dropped, so that closing sends no
    // reset that could discard the answer on its way.
    ::shutdown(socket, SHUT_WR);
    char drop[4096];
    while (::recv(socket, drop, sizeof drop, MSG_DONTWAIT) > 0) { }
    ::close(socket);
}

// Just past the head's blank line; 0 while the head is not whole.
std::size_t httpServerHeadEnd(const std::string &received, std::size_t from)
{
    const std::size_t at = received.find("\r\n\r\n", from > 3 ? from - 3 : 0);
    return at == std::string::npos ? 0 : at + 4;
}

// The accept loop hands each connection straight to the head gatherer.
class HttpServerInlineQueue : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override { }
};

} // namespace

// The workers that serve whole requests. A worker that leaves (see
// leaveWorkerPool) ends once its connection is served; the others serve on.
class HttpServer::Workers
{
public:
    Workers(std::size_t count, std::function<void(Connection)> serve)
        : m_serve(std::move(serve))
    {
        std::lock_guard lock(m_mutex);
        for (std::size_t i = 0; i < count; ++i)
            startLocked();
    }

    void push(Connection connection)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                m_queue.push_back(std::move(connection));
                m_wake.notify_one();
                return;
            }
        }
        httpServerClose(connection.socket);
    }

    // Called on the thread that leaves; nothing on any other thread.
    static void leaveCurrent()
    {
        if (current)
            current->leave();
    }

    void leave()
    {
        if (left)
            return;
        left = true;
        std::lock_guard lock(m_mutex);
        if (!m_stopping)
            startLocked();
    }

    void stop()
    {
        std::deque<Connection> queued;
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        queued.swap(m_queue);
        m_wake.notify_all();
        m_ended.wait(lock, [this] { return m_live == 0; });
        lock.unlock();
        for (const Connection &connection : queued)
            httpServerClose(connection.socket);
    }

private:
    void startLocked()
    {
        ++m_live;
        std::thread([this] { run(); }).detach();
    }

    void run()
    {
        current = this;
        left = false;
        while (!left) {
            Connection connection;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping)
                    break;
                connection = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_serve(std::move(connection));
        }
        current = nullptr;
        std::lock_guard lock(m_mutex);
        if (--m_live == 0)
            m_ended.notify_all();
    }

    static thread_local Workers *current;
    static thread_local bool left;

    std::function<void(Connection)> m_serve;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_ended;
    std::deque<Connection> m_queue;
    std::size_t m_live = 0;
    bool m_stopping = false;
};

thread_local HttpServer::Workers *HttpServer::Workers::current = nullptr;
thread_local bool HttpServer::Workers::left = false;

// One thread that waits on every connection whose next request's head has
// not come whole yet, and hands each whole head to the workers.
class HttpServer::Heads
{
public:
    Heads(const Limits &limits, Workers &workers)
        : m_limits(limits)
        , m_workers(workers)
    {
        if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("cannot make the connection thread's pipe");
        m_thread = std::thread([this] { run(); });
    }

    ~Heads()
    {
        stop();
        ::close(m_wakePipe[0]);
        ::close(m_wakePipe[1]);
    }

    // A new connection (served == 0) or one kept alive after its request.
    void add(Connection connection)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                m_inbox.push_back(std::move(connection));
                wake();
                return;
            }
        }
        httpServerClose(connection.socket);
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
            m_stopping = true;
            wake();
        }
        if (m_thread.joinable())
            m_thread.join();
        for (const Connection &connection : m_inbox)
            httpServerClose(connection.socket);
        m_inbox.clear();
    }

private:
    struct Waiting
    {
        Connection connection;
        HeadClock::time_point deadline;
        HeadClock::time_point started; // the request's first byte
        bool idle = false;             // no byte of its next (or first) request yet
        std::size_t scanned = 0;       // how much was searched for the head's end
        std::size_t headEnd = 0;
        std::optional<RequestFraming> framing {}; // once the head is whole
    };

    void wake()
    {
        const char byte = 1;
        (void)!::write(m_wakePipe[1], &byte, 1);
    }

    void take(std::vector<Waiting> &waiting)
    {
        std::deque<Connection> inbox;
        {
            std::lock_guard lock(m_mutex);
            inbox.swap(m_inbox);
        }
        const auto now = HeadClock::now();
        for (Connection &connection : inbox) {
            if (connection.draining) {
                Waiting one { std::move(connection), now + m_limits.closeLinger, now, false };
                waiting.push_back(std::move(one));
                continue;
            }
            // The head's deadline runs from its first byte. Before it, the
            // connection is idle: a client may open one and send on it later
            // (or never), and an idle connection is closed without a word
            // once its time is up, so that no answer lies in wait for a
            // request that was never read.
            const bool idle = connection.received.empty();
            const auto idleFor = connection.served > 0 ? m_limits.idleTimeout : m_limits.headDeadline;
            Waiting one { std::move(connection), now + (idle ? idleFor : m_limits.headDeadline), now, idle };
            if (idle || advance(one, false))
                waiting.push_back(std::move(one));
        }
    }

    // Once the head is whole, gathers the body it frames; a whole request
    // goes to the workers. False once the connection is done with here
    // (handed on or closed).
    bool advance(Waiting &one, bool ended)
    {
        Connection &connection = one.connection;
        if (!one.framing) {
            const std::size_t headEnd = httpServerHeadEnd(connection.received, one.scanned);
            one.scanned = connection.received.size();
            if (!headEnd) {
                if (connection.received.size() > m_limits.maxHeadBytes) {
                    httpServerAnswerAndClose(connection.socket, 431, "Request Header Fields Too Large",
                        "The request's head is too large.");
                    return false;
                }
                if (ended)
                    httpServerClose(connection.socket);
                return !ended;
            }
            one.headEnd = headEnd;
            one.framing.emplace(connection.received, headEnd);
            // The whole request, its body too, has its own deadline.
            one.deadline = one.started + m_limits.requestDeadline;
            if (one.framing->expectsContinue()) {
                static const char goOn[] = "HTTP/1.1 100 Continue\r\n\r\n";
                (void)::send(connection.socket, goOn, sizeof goOn - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                RequestFraming::dropExpect(connection.received, one.headEnd);
                one.framing.emplace(connection.received, one.headEnd);
            }
        }
        switch (one.framing->state(connection.received, m_limits.maxBodyBytes, ended)) {
        case RequestFraming::State::Partial:
            return true;
        case RequestFraming::State::OverCap:
            // A body over the cap (or a stated length over it) goes to a
            // worker as it is: its read fails there, and it is refused.
            connection.overCap = true;
            [[fallthrough]];
        case RequestFraming::State::Whole:
            connection.ended = ended;
            m_workers.push(std::move(connection));
            return false;
        }
        return false;
    }

    // False once the connection is done with here (handed on or closed).
    bool receive(Waiting &one, HeadClock::time_point now)
    {
        Connection &connection = one.connection;
        char buffer[16 * 1024];
        while (true) {
            const ssize_t n = ::recv(connection.socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (connection.draining) {
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    return true;
                if (n <= 0) {
                    ::close(connection.socket);
                    return false;
                }
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return advance(one, false);
            if (n <= 0) {
                // The client sent all it will: a body read to the
                // connection's end is whole; a head cut short is dropped.
                if (n == 0 && one.framing)
                    return advance(one, true);
                httpServerClose(connection.socket);
                return false;
            }
            if (one.idle) {
                one.idle = false;
                one.started = now;
                one.deadline = now + m_limits.headDeadline;
            }
            connection.received.append(buffer, std::size_t(n));
            if (!advance(one, false))
                return false;
        }
    }

    void run()
    {
        std::vector<Waiting> waiting;
        std::vector<pollfd> polled;
        while (true) {
            {
                std::lock_guard lock(m_mutex);
                if (m_stopping)
                    break;
            }
            take(waiting);
            auto now = HeadClock::now();
            auto soonest = now + std::chrono::seconds(1);
            polled.assign(1, pollfd { m_wakePipe[0], POLLIN, 0 });
            for (const Waiting &one : waiting) {
                polled.push_back({ one.connection.socket, POLLIN, 0 });
                soonest = std::min(soonest, one.deadline);
            }
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - now).count();
            const int n = ::poll(polled.data(), polled.size(), int(std::max<long long>(0, wait) + 1));
            if (n < 0 && errno != EINTR) {
                log::error("connection poll failed");
                break;
            }
            if (polled[0].revents) {
                char drain[64];
                while (::read(m_wakePipe[0], drain, sizeof drain) > 0) { }
            }
            now = HeadClock::now();
            std::vector<Waiting> still;
            still.reserve(waiting.size());
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                Waiting &one = waiting[i];
                const short revents = n > 0 ? polled[i + 1].revents : 0;
                if (revents && !receive(one, now))
                    continue;
                // A request that arrived since the poll starts its head's
                // deadline instead of being cut off unread.
                if (now >= one.deadline && one.idle && !revents && !receive(one, now))
                    continue;
                if (now >= one.deadline) {
                    if (one.connection.draining)
                        ::close(one.connection.socket);
                    else if (one.idle)
                        httpServerClose(one.connection.socket);
                    else
                        httpServerAnswerAndClose(one.connection.socket, 408, "Request Timeout",
                            one.framing ? "The request did not arrive in time."
                                        : "The request's head did not arrive in time.");
                    continue;
                }
                still.push_back(std::move(one));
            }
            waiting.swap(still);
            m_idle = std::size_t(
                std::count_if(waiting.begin(), waiting.end(), [](const Waiting &one) { return one.idle; }));
        }
        for (const Waiting &one : waiting)
            httpServerClose(one.connection.socket);
    }

public:
    std::size_t idle() const { return m_idle; }

private:
    Limits m_limits;
    Workers &m_workers;
    std::atomic<std::size_t> m_idle { 0 };
    int m_wakePipe[2] = { -1, -1 };
    std::mutex m_mutex;
    std::deque<Connection> m_inbox;
    bool m_stopping = false;
    std::thread m_thread;
};

// One thread that sends the rest of the answers whose readers are slower
// than their connections, so that no worker waits for a reader. A reader that
// takes nothing for the write timeout, or has not taken all by the answer's
// deadline, is dropped; one that took all goes on as its answer said.
class HttpServer::Writer
{
public:
    Writer(const Limits &limits, std::function<void(Connection, bool)> answered)
        : m_limits(limits)
        , m_budget(limits.maxKeptAnswerBytes)
        , m_answered(std::move(answered))
    {
        if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("cannot make the writer thread's pipe");
        m_thread = std::thread([this] { run(); });
    }

    ~Writer()
    {
        stop();
        ::close(m_wakePipe[0]);
        ::close(m_wakePipe[1]);
    }

    AnswerBudget &budget() { return m_budget; }
    std::size_t answers() const { return m_answers.load(); }

    // `unsent` holds its share of the budget, given back once it is sent
    // or dropped.
    void add(Connection connection, std::string unsent, bool again)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                ++m_answers;
                m_inbox.push_back({ std::move(connection), std::move(unsent), again });
                const char byte = 1;
                (void)!::write(m_wakePipe[1], &byte, 1);
                return;
            }
        }
        m_budget.give(unsent.size());
        httpServerClose(connection.socket);
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
            m_stopping = true;
            const char byte = 1;
            (void)!::write(m_wakePipe[1], &byte, 1);
        }
        if (m_thread.joinable())
            m_thread.join();
        for (Handed &handed : m_inbox)
            drop(handed);
        m_inbox.clear();
    }

private:
    struct Handed
    {
        Connection connection;
        std::string unsent;
        bool again = false;
        std::size_t sent = 0;
        HeadClock::time_point progressed {};
        HeadClock::time_point deadline {};
        std::size_t unacked = 0;
    };

    // The bytes sent on `socket` that its reader has not taken yet, or 0
    // where the system does not tell.
    static std::size_t unackedBytes(int socket)
    {
#if defined(SIOCOUTQ)
        int bytes = 0;
        if (::ioctl(socket, SIOCOUTQ, &bytes) == 0 && bytes > 0)
            return std::size_t(bytes);
#else
        (void)socket;
#endif
        return 0;
    }

    // A reader takes its answer as the connection's queue shrinks, long
    // before the socket has room enough to be reported writable again: so
    // only a reader whose queue did not shrink since the last look stalls.
    static void noteTaken(Handed &handed, HeadClock::time_point now)
    {
        const std::size_t unacked = unackedBytes(handed.connection.socket);
        if (unacked < handed.unacked)
            handed.progressed = now;
        handed.unacked = unacked;
    }

    void drop(Handed &handed)
    {
        m_budget.give(handed.unsent.size());
        httpServerClose(handed.connection.socket);
        --m_answers;
    }

    // False once the answer is done with here (all sent, or the reader gone).
    bool send(Handed &handed, HeadClock::time_point now)
    {
        while (handed.sent < handed.unsent.size()) {
            const ssize_t n = ::send(handed.connection.socket, handed.unsent.data() + handed.sent,
                handed.unsent.size() - handed.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            if (n <= 0) {
                drop(handed);
                return false;
            }
            handed.sent += std::size_t(n);
            handed.progressed = now;
        }
        m_budget.give(handed.unsent.size());
        m_answered(std::move(handed.connection), handed.again);
        --m_answers;
        return false;
    }

    void run()
    {
        std::vector<Handed> sending;
        std::vector<pollfd> polled;
        while (true) {
            std::deque<Handed> inbox;
            {
                std::lock_guard lock(m_mutex);
                if (m_stopping)
                    break;
                inbox.swap(m_inbox);
            }
            auto now = HeadClock::now();
            for (Handed &handed : inbox) {
                handed.progressed = now;
                handed.deadline = now + m_limits.answerDeadline;
                handed.unacked = unackedBytes(handed.connection.socket);
                sending.push_back(std::move(handed));
            }
            auto soonest = now + std::chrono::seconds(1);
            polled.assign(1, pollfd { m_wakePipe[0], POLLIN, 0 });
            for (const Handed &handed : sending) {
                polled.push_back({ handed.connection.socket, POLLOUT, 0 });
                soonest = std::min({ soonest, handed.deadline, handed.progressed + m_limits.writeTimeout });
            }
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - now).count();
            const int n = ::poll(polled.data(), polled.size(), int(std::max<long long>(0, wait) + 1));
            if (n < 0 && errno != EINTR) {
                log::error("writer poll failed");
                break;
            }
            if (polled[0].revents) {
                char drain[64];
                while (::read(m_wakePipe[0], drain, sizeof drain) > 0) { }
            }
            now = HeadClock::now();
            std::vector<Handed> still;
            still.reserve(sending.size());
            for (std::size_t i = 0; i < sending.size(); ++i) {
                Handed &handed = sending[i];
                const short revents = n > 0 ? polled[i + 1].revents : 0;
                if (revents & (POLLERR | POLLHUP | POLLNVAL)) {
                    drop(handed);
                    continue;
                }
                if ((revents & POLLOUT) && !send(handed, now))
                    continue;
                noteTaken(handed, now);
                if (now >= handed.deadline || now - handed.progressed >= m_limits.writeTimeout) {
                    drop(handed);
                    continue;
                }
                still.push_back(std::move(handed));
            }
            sending.swap(still);
        }
        for (Handed &handed : sending)
            drop(handed);
    }

    Limits m_limits;
    AnswerBudget m_budget;
    std::atomic<std::size_t> m_answers { 0 };
    std::function<void(Connection, bool)> m_answered;
    int m_wakePipe[2] = { -1, -1 };
    std::mutex m_mutex;
    std::deque<Handed> m_inbox;
    bool m_stopping = false;
    std::thread m_thread;
};

HttpServer::HttpServer(const Limits &limits)
    : m_limits(limits)
{
    new_task_queue = [] { return new HttpServerInlineQueue; };
    m_writer = std::make_unique<Writer>(
        limits, [this](Connection c, bool again) { answered(std::move(c), again); });
    m_workers = std::make_unique<Workers>(limits.workers, [this](Connection c) { serve(std::move(c)); });
    m_heads = std::make_unique<Heads>(limits, *m_workers);
}

HttpServer::~HttpServer()
{
    finish();
}

void HttpServer::finish()
{
    if (!m_heads)
        return;
    m_heads->stop();
    m_workers->stop();
    m_writer->stop();
    m_heads.reset();
    m_workers.reset();
    m_writer.reset();
}

std::size_t HttpServer::idleConnections() const
{
    return m_heads ? m_heads->idle() : 0;
}

std::size_t HttpServer::answersBeingWritten() const
{
    return m_writer ? m_writer->answers() : 0;
}

namespace {
thread_local bool closeAfterThisAnswer = false;
thread_local ConnectionStream *servedStream = nullptr;
} // namespace

void HttpServer::leaveWorkerPool()
{
    Workers::leaveCurrent();
    // An answer that lasts is written by its own thread as its reader takes it.
    if (servedStream)
        servedStream->writeThrough();
}

void HttpServer::closeAfterAnswer()
{
    closeAfterThisAnswer = true;
}

bool HttpServer::bodyPassedCap()
{
    return servedStream && servedStream->passedBudget();
}

bool HttpServer::process_and_close_socket(int socket)
{
    // Headers and body leave in separate writes: without this, Nagle's
    // algorithm and the peer's delayed ACK hold each answer back ~40 ms.
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_heads->add(Connection { socket, {}, 0 });
    return true;
}

void HttpServer::serve(Connection connection)
{
    // The head arrived whole; what follows it, a chunked body's framing
    // included, may hold at most the body's cap.
    const std::size_t headEnd = connection.received.find("\r\n\r\n");
    const std::size_t head = headEnd == std::string::npos ? m_limits.maxHeadBytes : headEnd + 4;
    ConnectionStream stream(
        connection.socket, std::move(connection.received), m_limits.readTimeout, m_limits.writeTimeout);
    stream.setReadBudget(head + m_limits.maxBodyBytes);
    stream.keepUnsent(m_writer->budget());
    stream.readReceivedOnly(connection.ended, connection.overCap);
    servedStream = &stream;
    const bool last = connection.served + 1 >= keep_alive_max_count_;
    bool closed = false;
    bool ok = false;
    closeAfterThisAnswer = false;
    try {
        ok = process_request(stream, last, closed, nullptr);
    } catch (const std::exception &e) {
        log::error(std::string("connection failed: ") + e.what());
    }
    servedStream = nullptr;
    // What is left of a body over its cap is not read: the connection ends.
    closed = closed || closeAfterThisAnswer || stream.passedBudget();
    if (!is_running()) {
        httpServerClose(connection.socket);
        return;
    }
    const bool again = ok && !closed && !last && !connection.ended;
    if (again) {
        connection.received = stream.takePending();
        ++connection.served;
    }
    // What the reader has not taken yet goes out from the writer.
    if (stream.hasUnsent()) {
        m_writer->add(std::move(connection), stream.takeUnsent(), again);
        return;
    }
    answered(std::move(connection), again);
}

void HttpServer::answered(Connection connection, bool again)
{
    if (!again) {
        // What the client may still be sending (the body of a request
        // answered before it was read) is taken in and dropped until the
        // client hangs up, for a short while at most, by the thread that
        // gathers requests: closing with bytes unread sends a reset, and a
        // client still sending its body would then fail the request before
        // it reads the answer.
        ::shutdown(connection.socket, SHUT_WR);
        connection.draining = true;
    }
    m_heads->add(std::move(connection));
}

} // namespace localserver

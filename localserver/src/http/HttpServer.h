#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace localserver {

// The HTTP library's server with the service's own handling of connections.
// A connection costs no worker while its request is on its way: one thread
// gathers heads and the bodies they frame, each within a whole deadline (not
// a timeout per receive, which a client sending a byte now and then would
// renew forever), and so keeps idle keep-alive connections too. Only a whole
// request goes to a worker, so that slow senders never hold the workers.
// Nor do slow readers: what a reader's connection does not take at once is
// handed with the connection to one writer thread, which sends it on as the
// reader takes it and drops a reader that takes nothing for a while. A worker that goes on with one
// answer for long (an event stream) leaves the pool, which starts another in its place, so that streams never
// hold the workers that answer requests.
class HttpServer : public httplib::Server
{
public:
    struct Limits
    {
        std::size_t workers = 64;
        // From a head's first byte to its end; past it the head is answered
        // 408. A new connection that has sent nothing is idle as long and is
        // then closed without an answer.
        std::chrono::milliseconds headDeadline { 10000 };
        // A kept-alive connection waiting for its next request, closed
        // without an answer when nothing comes.
        std::chrono::milliseconds idleTimeout { 1000 };
        // From a request's first byte to its body's end; past it the
        // request is answered 408.
        std::chrono::milliseconds requestDeadline { 60000 };
        std::chrono::milliseconds readTimeout { 10000 }; // each receive a worker still waits for
        // A reader that takes no byte of its answer for this long is
        // dropped (each send of a worker that writes itself waits as long).
        std::chrono::milliseconds writeTimeout { 10000 };
        // From an answer's hand-over to the writer to its last byte; a reader
        // slower than that is dropped.
        std::chrono::milliseconds answerDeadline { 10 * 60 * 1000 };
        // What the writer keeps of answers at once; past it a worker waits
        // for its reader itself.
        std::size_t maxKeptAnswerBytes = 1024u * 1024 * 1024;
        // After a last answer, how long what the client still sends is read
        // and dropped before the connection closes.
        std::chrono::milliseconds closeLinger { 2000 };
        std::size_t maxHeadBytes = 64 * 1024;
        // A request's body, read as it arrives in every transfer encoding:
        // the request is answered 413 as soon as it passes the cap, and its
        // connection closes.
        std::size_t maxBodyBytes = 32u * 1024 * 1024;
        // The message of the answer to a body over the cap.
        std::string bodyTooLarge = "The request body is too large.";
    };

    explicit HttpServer(const Limits &limits);
    ~HttpServer() override;

    // After listening has ended: closes the connections that wait and waits
    // for the requests and streams in hand (idempotent).
    void finish();

    // On a worker about to serve one answer for a long time: the pool starts
    // another worker in its place. Elsewhere it does nothing.
    static void leaveWorkerPool();

    // On a worker answering a request whose body was not read: the
    // connection ends with this answer, which says "Connection: close".
    static void closeAfterAnswer();

    // On a worker answering a request: whether its body passed
    // `Limits::maxBodyBytes` as it was read (the answer is then 413).
    static bool bodyPassedCap();

    // The connections open with no byte of a request yet (for the tests).
    std::size_t idleConnections() const;
    // The answers the writer thread still sends to their slow readers.
    std::size_t answersBeingWritten() const;

    struct Connection
    {
        int socket = -1;
        std::string received; // what arrived beyond what was served
        std::size_t served = 0;
        bool ended = false;    // the client has sent all it will
        bool overCap = false;  // the request's body passed the cap as it arrived
        bool draining = false; // answered for the last time: what comes is dropped
    };

    class Heads;
    class Workers;
    class Writer;

private:
    bool process_and_close_socket(int socket) override;
    void serve(Connection connection);
    // A connection whose answer has gone out: on to its next request
    // (`again`), or what the client still sends is dropped before it closes.
    void answered(Connection connection, bool again);

    Limits m_limits;
    std::unique_ptr<Writer> m_writer;
    std::unique_ptr<Workers> m_workers;
    std::unique_ptr<Heads> m_heads;
};

} // namespace localserver

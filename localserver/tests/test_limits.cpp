// What one caller cannot do to the service: bodies nested to exhaust it,
// streams and slow connections that would hold its workers, lists and bulk
// writes without end, order numbers that move another company's, forged mail
// lines, bookings of thousands of charges. Each case gets a clear refusal and the service answers others
// throughout.
#include "RawSocket.h"
#include "RecordTest.h"
#include "StreamReader.h"

#include "auth/CodeMailer.h"
#include "charges/ChargeBooking.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "events/EventStream.h"
#include "http/HttpError.h"
#include "mail/OutgoingMail.h"
#include "records/ListRequest.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace localserver::test {
namespace {

using namespace std::chrono_literals;

class Limits : public RecordTest
{
protected:
    ServerOptions options() const override
    {
        ServerOptions o = RecordTest::options();
        o.maxBodyBytes = 1024 * 1024; // room for the hostile bodies below
        o.headDeadline = 500ms;
        o.requestDeadline = 2000ms;
        o.maxEventStreams = 80;
        return o;
    }

    void SetUp() override
    {
        RecordTest::SetUp();
        m_idle = timeOfOthersCalls(nullptr);
    }

    // Another user signs in and reads a list, each within a second. A held
    // worker would keep them waiting for the whole head deadline or stream;
    // a machine busy with other builds (or a sanitizer's slower sign-in)
    // only adds what the same calls take on an idle service. A connect that
    // finds the listen queue full of the slow sockets may be dropped and
    // tried again by the kernel a second later, so that second may come
    // once, with a quarter of a second for a loaded machine's scheduling.
    void othersAreAnswered(const char *when)
    {
        EXPECT_LT(timeOfOthersCalls(when), 1250ms + 2 * m_idle) << when;
    }

    std::chrono::steady_clock::duration timeOfOthersCalls(const char *when)
    {
        const auto started = std::chrono::steady_clock::now();
        const Credentials other = client().signIn("coordinator@northwind.example.com");
        const Reply list = client().get("customers/list?limit=1", TestClient::bearer(other));
        if (when) {
            EXPECT_FALSE(other.accessToken.empty()) << when;
            EXPECT_EQ(list.status, 200) << when;
        }
        return std::chrono::steady_clock::now() - started;
    }

    std::chrono::steady_clock::duration m_idle {};

    // The answers the service still writes to readers slower than their
    // connections.
    std::size_t answersBeingWritten()
    {
        const Reply reply = client().get("/test/connections");
        return reply.json.is_object() ? reply.json.value("writing", std::size_t(-1)) : std::size_t(-1);
    }

    std::unique_ptr<StreamReader> openStream(const Credentials &c)
    {
        return std::make_unique<StreamReader>(port(), "/api/app/server-events", TestClient::bearer(c));
    }

    // `count` more streams of one login, over as many sessions as the cap
    // of a session asks; each is connected.
    void openStreams(const char *email, int count, std::vector<std::unique_ptr<StreamReader>> &streams)
    {
        Credentials session;
        for (int i = 0; i < count; ++i) {
            if (i % EventStream::perSession == 0) {
                session = client().signIn(email);
                ASSERT_FALSE(session.accessToken.empty()) << email;
            }
            streams.push_back(openStream(session));
            ASSERT_TRUE(streams.back()->waitForText(": connected"))
                << email << " " << streams.back()->status() << streams.back()->text();
        }
    }

    // A stream refused, with its status and sentence.
    static void expectRefused(StreamReader &refused, int status, const std::string &sentence)
    {
        ASSERT_TRUE(refused.waitUntilEnded());
        EXPECT_EQ(refused.status(), status) << refused.text();
        EXPECT_EQ(nlohmann::json::parse(refused.text(), nullptr, false).value("message", ""), sentence)
            << refused.text();
    }
};

std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(Limits, DeeplyNestedBodiesAreRefusedWhereverTheyArrive)
{
    struct Case
    {
        const char *name;
        const char *method;
        std::string path;
        std::string body;
    };
    const std::string deep = nested(100000);
    const Case cases[] = {
        { "report ids", "POST", "reports/driver", "{\"ids\":" + deep + "}" },
        { "location name", "POST", "locations", "{\"name\":" + deep + "}" },
        { "import save", "POST", "customers/bulk", deep },
        { "bulk write", "POST", "customers/bulk?answer=records", "[{\"name\":" + deep + "}]" },
        { "smart report", "POST", "reports/smart", "{\"request\":" + deep + "}" },
        { "record create", "POST", "customers", "{\"name\":\"Deep\",\"notes\":" + deep + "}" },
        { "settings", "POST", "preferences/bulk", deep },
        { "chat", "POST", "chat/channels", "{\"name\":" + deep + "}" },
        { "dashboard widgets", "POST", "widgets/bulk", deep },
    };
    for (const Case &c : cases) {
        const Reply reply = client().send(c.method, c.path, c.body, TestClient::bearer(admin));
        EXPECT_EQ(reply.status, 400) << c.name;
        EXPECT_FALSE(reply.message().empty()) << c.name;
    }
    // A JSON query item nested as deep as an address may hold.
    const Reply relations = get("customers/1", { { "relations", "{\"a\":" + nested(1000) + "}" } });
    EXPECT_EQ(relations.status, 400);
    EXPECT_EQ(relations.message(), "The request is nested too deeply.");
    othersAreAnswered("after the nested bodies");
}

TEST_F(Limits, EventStreamsHoldNoWorkerThatAnswersRequests)
{
    // 70 streams of five logins of both companies, over as many sessions as
    // the caps ask, on a service of 16 workers.
    std::vector<std::unique_ptr<StreamReader>> streams;
    openStreams("admin@northwind.example.com", EventStream::perLogin, streams);
    openStreams("coordinator@northwind.example.com", EventStream::perLogin, streams);
    openStreams("safety@northwind.example.com", EventStream::perLogin, streams);
    openStreams("shop@northwind.example.com", 6, streams);
    openStreams("dispatch@bluecanyon.example.com", EventStream::perLogin, streams);
    ASSERT_EQ(streams.size(), 70u);
    othersAreAnswered("with 70 streams open");
    streams.clear();
    othersAreAnswered("after the streams closed");
}

TEST_F(Limits, OneSessionsStreamsAreCapped)
{
    std::vector<std::unique_ptr<StreamReader>> streams;
    for (int i = 0; i < EventStream::perSession; ++i) {
        streams.push_back(openStream(admin));
        ASSERT_TRUE(streams.back()->waitForText(": connected"));
    }
    StreamReader refused(port(), "/api/app/server-events", TestClient::bearer(admin));
    ASSERT_TRUE(refused.waitUntilEnded());
    EXPECT_EQ(refused.status(), 429);
    EXPECT_NE(refused.text().find("event streams open already"), std::string::npos) << refused.text();
    // Another session of the same service still gets its stream.
    auto other = openStream(blue);
    EXPECT_TRUE(other->waitForText(": connected"));

    // A stream whose reader has gone frees its place within a moment.
    streams.pop_back();
    std::unique_ptr<StreamReader> again;
    for (const auto until = std::chrono::steady_clock::now() + 5s;
         std::chrono::steady_clock::now() < until;) {
        again = openStream(admin);
        if (again->waitFor([](const std::string &text) { return !text.empty(); }) && again->status() == 200)
            break;
    }
    EXPECT_EQ(again->status(), 200);
}

// A service of 64 streams, which Northwind's share and one Blue Canyon login fill.
class StreamCaps : public Limits
{
protected:
    static constexpr int streamsOfTheService = 64;

    ServerOptions options() const override
    {
        ServerOptions o = Limits::options();
        o.maxEventStreams = streamsOfTheService;
        return o;
    }
};

TEST_F(StreamCaps, LoginsCompaniesAndTheServiceCapTheirStreams)
{
    // A login's sessions together: 429 past its cap, whichever session asks.
    std::vector<std::unique_ptr<StreamReader>> streams;
    openStreams("admin@northwind.example.com", EventStream::perLogin, streams);
    const Credentials another = client().signIn("admin@northwind.example.com");
    StreamReader login(port(), "/api/app/server-events", TestClient::bearer(another));
    expectRefused(login, 429,
        "This sign-in has " + std::to_string(EventStream::perLogin)
            + " event streams open already; close one first.");

    // Northwind with its share of the service's streams: its next stream is
    // refused, while Blue Canyon's dispatcher still gets his own.
    const int share = EventStream::perCompany(streamsOfTheService);
    ASSERT_EQ(share, 3 * EventStream::perLogin);
    openStreams("coordinator@northwind.example.com", EventStream::perLogin, streams);
    openStreams("safety@northwind.example.com", EventStream::perLogin, streams);
    const Credentials custom = client().signIn("custom@northwind.example.com");
    StreamReader company(port(), "/api/app/server-events", TestClient::bearer(custom));
    expectRefused(company, 503,
        "Your company has as many event streams open as the service gives one company; try again later.");
    openStreams("dispatch@bluecanyon.example.com", EventStream::perLogin, streams);

    // The service's streams all taken: the next one is refused to anyone.
    ASSERT_EQ(streams.size(), std::size_t(streamsOfTheService));
    StreamReader full(port(), "/api/app/server-events", TestClient::bearer(blue));
    expectRefused(full, 503, "The service has as many event streams open as it can hold; try again later.");
    othersAreAnswered("with the service's streams all taken");
}

TEST_F(Limits, SlowHeadsHoldNoWorkerAndMeetADeadline)
{
    // 70 connections that send a head line by line and never end it: more
    // than the service has workers.
    std::vector<std::unique_ptr<RawSocket>> slow;
    for (int i = 0; i < 70; ++i) {
        slow.push_back(std::make_unique<RawSocket>(port()));
        ASSERT_TRUE(slow.back()->connected());
        slow.back()->send("GET /api/app/customers/list HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        slow.back()->send("X-Slow: 1\r\n");
    }
    othersAreAnswered("with 70 slow heads");
    // The head has a whole deadline, far shorter than the time-out of one
    // receive: the answer comes well within this socket's 3 s.
    const std::string answer = slow.front()->answer();
    EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
    EXPECT_NE(answer.find("did not arrive in time"), std::string::npos) << answer;
    othersAreAnswered("after the deadline");
}

TEST_F(Limits, SlowBodiesHoldNoWorkerAndMeetADeadline)
{
    // 100 connections before any sign-in, far more than the service has
    // workers, each with a whole head and the first byte of a body that
    // would come one byte every few seconds: framed by its length, in
    // chunks, or to the connection's end.
    const std::string heads[] = {
        "POST /api/app/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: 100000\r\n\r\n{",
        "POST /api/app/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Transfer-Encoding: chunked\r\n\r\n186a0\r\n{",
        "PUT /api/app/customers/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n\r\n{",
    };
    std::vector<std::unique_ptr<RawSocket>> slow;
    for (int i = 0; i < 100; ++i) {
        slow.push_back(std::make_unique<RawSocket>(port()));
        ASSERT_TRUE(slow.back()->connected());
        slow.back()->send(heads[i % 3]);
    }
    // A signed-in user's read is answered while the slow bodies still wait:
    // before the last of them (connected just before the read) meets its
    // deadline. Were a worker held by a slow body, the read would queue
    // behind them all and come after their answers. The first ones may meet
    // theirs already when a busy machine makes the hundred connects slow.
    const Reply read = get("customers/1");
    EXPECT_EQ(read.status, 200) << read.body;
    for (std::size_t i = slow.size() - 3; i < slow.size(); ++i)
        EXPECT_FALSE(slow[i]->waitReadable(0)) << i << ": a slow body was answered before the read";
    othersAreAnswered("with 100 slow bodies");
    // The whole request has a deadline: each of them is answered 408.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string answer = slow[i]->answer();
        EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << i << ": " << answer;
        EXPECT_NE(answer.find("The request did not arrive in time."), std::string::npos) << answer;
    }

    // A body of any method goes to the worker with its head, however it
    // arrives: a DELETE's stated body that follows its head later.
    RawSocket split(port());
    split.send("DELETE /api/app/customers/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
               "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n");
    std::this_thread::sleep_for(100ms); // the body in a segment of its own
    split.send("{}");
    const std::string unsignedIn = split.answer();
    EXPECT_EQ(unsignedIn.rfind("HTTP/1.1 401", 0), 0u) << unsignedIn;

    // A client that waits for "100 Continue" gets it once, and then the answer.
    RawSocket waiting(port());
    const std::string body = R"({"login":"admin@northwind.example.com","password":"wrong"})";
    waiting.send("POST /api/app/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                 "Content-Type: application/json\r\nExpect: 100-continue\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n");
    waiting.send(body);
    const std::string answer = waiting.answer();
    EXPECT_EQ(answer.rfind("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 400", 0), 0u) << answer;
    EXPECT_NE(answer.find("The e-mail or the password is not correct."), std::string::npos) << answer;

    // A stated length over the cap is refused before any of it arrives.
    RawSocket large(port());
    large.send("POST /api/app/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5000000\r\n\r\n");
    const std::string refused = large.answer();
    EXPECT_EQ(refused.rfind("HTTP/1.1 413", 0), 0u) << refused;
    EXPECT_NE(refused.find("The request body is larger than 1 MB."), std::string::npos) << refused;
}

// Readers of a large answer that take it slowly or not at all.
class SlowReaders : public Limits
{
protected:
    ServerOptions options() const override
    {
        ServerOptions o = Limits::options();
        o.maxBodyBytes = 16 * 1024 * 1024; // room for the file below
        o.answerStall = 3000ms;
        return o;
    }
};

TEST_F(SlowReaders, HoldNoWorkerAndAreDroppedOnceStalled)
{
    // A file larger than what the connection's buffers take in at once.
    std::string bytes(8 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + (i * 7919) % 26);
    const std::string order
        = "orders/" + std::to_string(storeAsService("orders", { { { "orderNumber", "SR-1" } } })[0]);
    const Reply stored
        = sendForm("POST", order + "/files", { { "file", bytes, "scan.pdf", "application/pdf" } });
    ASSERT_EQ(stored.status, 201) << stored.body;
    const std::string file = "/api/app/" + order + "/files/"
        + std::to_string(stored.json[0]["id"].get<std::int64_t>()) + "/file";

    const std::string ask = "GET " + file
        + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nAuthorization: Bearer " + admin.accessToken
        + "\r\nX-Tenant-ID: " + admin.tenantId + "\r\n\r\n";

    // 80 connections, more than the service has workers, ask for it and
    // read nothing: every answer starts at once all the same. Their kernels
    // hold a fixed 64 KB each, so that a reader that reads nothing takes
    // nothing more.
    std::vector<std::unique_ptr<RawSocket>> slow;
    for (int i = 0; i < 80; ++i) {
        slow.push_back(std::make_unique<RawSocket>(port(), 64 * 1024));
        ASSERT_TRUE(slow.back()->connected());
        slow.back()->send(ask);
    }
    // One more takes its answer as soon as it begins (a reader that waited
    // for all the others first could stall past the limit on a busy
    // machine), and gets all of it from the writer beside the 80.
    RawSocket reading(port());
    ASSERT_TRUE(reading.connected());
    reading.send(ask);
    std::string whole;
    std::thread reader([&] {
        if (reading.waitReadable(30000))
            whole = reading.answer();
    });
    for (std::size_t i = 0; i < slow.size(); ++i)
        EXPECT_TRUE(slow[i]->waitReadable(5000)) << i << ": its answer has not begun";

    // A signed-in user's read is answered at once.
    const auto started = std::chrono::steady_clock::now();
    const Reply read = get("orders/129");
    EXPECT_EQ(read.status, 200) << read.body;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    othersAreAnswered("with 80 slow readers");

    reader.join();
    EXPECT_EQ(whole.rfind("HTTP/1.1 200", 0), 0u) << whole.substr(0, 200);
    const std::size_t body = whole.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(whole.size() - body - 4, bytes.size());
    EXPECT_TRUE(whole.compare(body + 4, std::string::npos, bytes) == 0);

    // Those that took nothing for longer than the stall allows are dropped
    // (the writer holds no answer any more): each reads what was under way,
    // then the end.
    const auto dropping = std::chrono::steady_clock::now();
    while (answersBeingWritten() > 0 && std::chrono::steady_clock::now() - dropping < 30s)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(answersBeingWritten(), 0u);
    const std::string cut = slow[1]->answer();
    EXPECT_TRUE(slow[1]->closed());
    EXPECT_LT(cut.size(), whole.size());
    othersAreAnswered("after the stalled readers were dropped");
}

TEST_F(SlowReaders, ThatTakeTheirAnswerSteadilyAreNotDropped)
{
    // A reader far slower than its connection takes a little every quarter
    // of a second, for longer than the stall allows: the socket has no room
    // enough to be reported writable all that while, but the reader is
    // taking its answer, and gets all of it.
    std::string bytes(8 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + (i * 104729) % 26);
    const std::string order
        = "orders/" + std::to_string(storeAsService("orders", { { { "orderNumber", "SR-2" } } })[0]);
    const Reply stored
        = sendForm("POST", order + "/files", { { "file", bytes, "scan.pdf", "application/pdf" } });
    ASSERT_EQ(stored.status, 201) << stored.body;
    const std::string file = "/api/app/" + order + "/files/"
        + std::to_string(stored.json[0]["id"].get<std::int64_t>()) + "/file";

    RawSocket reading(port());
    ASSERT_TRUE(reading.connected());
    reading.send("GET " + file + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nAuthorization: Bearer "
        + admin.accessToken + "\r\nX-Tenant-ID: " + admin.tenantId + "\r\n\r\n");
    ASSERT_TRUE(reading.waitReadable(10000));
    std::string whole;
    const auto slowUntil = std::chrono::steady_clock::now() + 4500ms;
    while (std::chrono::steady_clock::now() < slowUntil) {
        whole += reading.take(32 * 1024);
        std::this_thread::sleep_for(250ms);
    }
    whole += reading.answer();
    EXPECT_TRUE(reading.closed());
    const std::size_t body = whole.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(whole.size() - body - 4, bytes.size());
    EXPECT_TRUE(whole.compare(body + 4, std::string::npos, bytes) == 0);
}

TEST_F(Limits, IdleConnectionsAreClosedWithoutAnAnswer)
{
    // A connection opened and left silent past the head's deadline: closed,
    // with no 408 waiting in it for a request sent later.
    RawSocket silent(port());
    ASSERT_TRUE(silent.connected());
    EXPECT_EQ(silent.answer(), "");
    EXPECT_TRUE(silent.closed());

    // One kept alive after its answer: that answer, then a quiet close.
    RawSocket kept(port());
    kept.send("GET /api/app/customers/list HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string answer = kept.answer();
    EXPECT_TRUE(kept.closed());
    EXPECT_EQ(answer.rfind("HTTP/1.1 ", 0), 0u) << answer;
    EXPECT_EQ(answer.find("HTTP/1.1 ", 1), std::string::npos) << answer;
    EXPECT_EQ(answer.find("did not arrive in time"), std::string::npos) << answer;

    // A head begun and never ended still meets its deadline: 408.
    RawSocket late(port());
    late.send("GET /api/app/customers/list HTTP/1.1\r\n");
    const std::string timedOut = late.answer();
    EXPECT_EQ(timedOut.rfind("HTTP/1.1 408", 0), 0u) << timedOut;
    othersAreAnswered("after idle connections");
}

TEST_F(Limits, AHeadTooLargeIsRefused)
{
    RawSocket socket(port());
    std::string head = "GET / HTTP/1.1\r\n";
    for (int i = 0; head.size() < 66 * 1024; ++i)
        head += "X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'a') + "\r\n";
    socket.send(head);
    const std::string answer = socket.answer();
    EXPECT_EQ(answer.rfind("HTTP/1.1 431", 0), 0u) << answer.substr(0, 200);
    othersAreAnswered("after a large head");
}

TEST_F(Limits, ABodyOverTheCapIsRefusedHoweverItIsSent)
{
    // 3 MB against the cap of 1 MB, before any sign-in.
    const std::string chunk(16 * 1024, 'x');
    struct Case
    {
        const char *name;
        const char *headers;
        bool chunked;
        const char *status;
    };
    const Case cases[] = {
        { "Chunked", "Transfer-Encoding: chunked\r\n", true, "HTTP/1.1 413" },
        { "WithoutALength", "Connection: close\r\n", false, "HTTP/1.1 413" },
        { "Compressed", "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", true, "HTTP/1.1 415" },
    };
    for (const Case &c : cases) {
        RawSocket socket(port());
        socket.send(std::string("POST /api/app/auth/login HTTP/1.1\r\nHost: localhost\r\n")
            + "Content-Type: application/json\r\n" + c.headers + "\r\n");
        for (int i = 0; i < 3 * 64; ++i) {
            char size[16];
            std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
            if (!socket.send(c.chunked ? size + chunk + "\r\n" : chunk))
                break; // the service has hung up on the rest
        }
        socket.endSending();
        const std::string answer = socket.answer();
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << c.name << ": " << answer.substr(0, 200);
        if (std::string(c.status) == "HTTP/1.1 413") {
            EXPECT_NE(answer.find("The request body is larger than 1 MB."), std::string::npos) << c.name;
        }
        EXPECT_TRUE(socket.closed()) << c.name;
    }

    // A chunked body within the cap is read as any other.
    RawSocket socket(port());
    const std::string body = R"({"login":"admin@northwind.example.com","password":"wrong"})";
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", body.size());
    socket.send(std::string("POST /api/app/auth/login HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n")
        + "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" + size + body
        + "\r\n0\r\n\r\n");
    const std::string answer = socket.answer();
    EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << answer.substr(0, 200);
    EXPECT_NE(answer.find("The e-mail or the password is not correct."), std::string::npos);
    othersAreAnswered("after bodies over the cap");
}

TEST_F(Limits, ListAnswersAreBoundedAndPagedOn)
{
    const std::int64_t extra = ListRequest::maxAnswerRows + 20;
    for (std::int64_t first = 0; first < extra; first += std::int64_t(RecordRoutes::maxBulkRecords)) {
        nlohmann::json batch = nlohmann::json::array();
        for (std::int64_t i = first; i < std::min<std::int64_t>(extra, first + RecordRoutes::maxBulkRecords);
             ++i)
            batch.push_back({ { "name", "Capped " + std::to_string(i) } });
        ASSERT_EQ(send("POST", "customers/bulk?answer=records", batch).status, 200);
    }
    const nlohmann::json search = { { "name", { { "$starts", "Capped " } } } };
    for (const char *limit : { "0", "100000" }) {
        const Reply all = get(
            "customers/list", { { "limit", limit }, { "fields", "id,name" }, { "search", search.dump() } });
        ASSERT_EQ(all.status, 200) << limit;
        EXPECT_EQ(all.json["items"].size(), std::size_t(ListRequest::maxAnswerRows)) << limit;
        EXPECT_EQ(all.json["total"], extra) << limit;
    }
    const Reply rest = get("customers/list",
        { { "limit", "0" }, { "page", "2" }, { "fields", "id" }, { "search", search.dump() } });
    EXPECT_EQ(rest.json["items"].size(), 20u);
}

// A service whose list answers may hold 64 KB, with 40 customers of 4 KB
// notes each (160 KB in all): a list of them is refused whole as soon as its
// rows pass the cap, whatever road reads it, and a list within it answers.
class CappedListAnswers : public RecordTest
{
protected:
    static constexpr std::size_t cap = 64 * 1024;

    ServerOptions options() const override
    {
        ServerOptions o = RecordTest::options();
        o.maxListAnswerBytes = cap;
        o.maxBodyBytes = 1024 * 1024; // the notes arrive in one bulk write
        return o;
    }

    void SetUp() override
    {
        RecordTest::SetUp();
        nlohmann::json batch = nlohmann::json::array();
        for (int i = 0; i < 40; ++i)
            batch.push_back(
                { { "name", "Roomy " + std::to_string(i) }, { "comments", std::string(4096, 'n') } });
        const Reply stored = send("POST", "customers/bulk", batch);
        ASSERT_EQ(stored.status, 200) << stored.body.substr(0, 300);
    }
};

struct ListCapCase
{
    const char *name;
    const char *path;
    const char *limit;
    const char *fields;
    int status;
    std::size_t rows; // of an answer that is not refused
};

const ListCapCase listCapCases[] = {
    { "APageWithinTheCap", "customers/list", "10", "id,name,comments", 200, 10 },
    { "EveryRowOverTheCap", "customers/list", "0", "id,name,comments", 413, 0 },
    { "EveryRowWithoutTheLongField", "customers/list", "0", "id,name", 200, 40 },
    { "TheSearchRoadOverTheCap", "customers/list/search", "0", "id,name,comments", 413, 0 },
    { "TheSearchRoadWithinTheCap", "customers/list/search", "5", "id,name,comments", 200, 5 },
};

TEST_F(CappedListAnswers, AListOverItsCapIsRefusedWhole)
{
    const nlohmann::json search = { { "name", { { "$starts", "Roomy " } } } };
    for (const ListCapCase &c : listCapCases) {
        SCOPED_TRACE(c.name);
        const Reply reply
            = get(c.path, { { "limit", c.limit }, { "fields", c.fields }, { "search", search.dump() } });
        ASSERT_EQ(reply.status, c.status) << reply.body.substr(0, 200);
        if (c.status == 413) {
            // The sentence alone: nothing of the rows read before the cap.
            EXPECT_EQ(reply.message(),
                "The list's answer is larger than 65536 bytes; ask for fewer rows or fewer fields.");
            EXPECT_LT(reply.body.size(), 300u);
            EXPECT_EQ(reply.body.find("Roomy"), std::string::npos);
        } else {
            const nlohmann::json &items = reply.json.is_array() ? reply.json : reply.json["items"];
            EXPECT_EQ(items.size(), c.rows);
            EXPECT_LE(reply.body.size(), cap);
        }
    }
    // The service answers on after a refusal.
    EXPECT_EQ(get("customers/list", { { "limit", "1" } }).status, 200);
}

TEST_F(Limits, ABulkWriteOverTheCapStoresNothing)
{
    nlohmann::json batch = nlohmann::json::array();
    for (std::size_t i = 0; i <= RecordRoutes::maxBulkRecords; ++i)
        batch.push_back({ { "name", "Over the cap " + std::to_string(i) } });
    for (const char *path : { "customers/bulk?answer=records", "customers/bulk" }) {
        const Reply reply = send("POST", path, batch);
        EXPECT_EQ(reply.status, 413) << path;
        EXPECT_FALSE(reply.message().empty()) << path;
    }
    const nlohmann::json search = { { "name", { { "$starts", "Over the cap " } } } };
    EXPECT_EQ(get("customers/list", { { "search", search.dump() } }).json["total"], 0);
}

TEST_F(Limits, EachCompanyCountsItsOwnOrderNumbers)
{
    const auto highestOrder = [this](bool otherCompany) {
        const Reply list = get(
            "orders/list", { { "limit", "1" }, { "fields", "id" }, { "sort", "id||DESC" } }, otherCompany);
        return list.json["items"].empty() ? std::int64_t(0) : list.json["items"][0]["id"].get<std::int64_t>();
    };
    const std::int64_t blueBefore = highestOrder(true);
    // Past the ids every JSON reader holds exactly: no number.
    for (const char *past : { "9007199254740992", "9223372036854775807", "99999999999999999999" })
        EXPECT_EQ(send("POST", "preferences/default-order-id", { { "orderId", nlohmann::json::parse(past) } })
                      .status,
            400)
            << past;
    // The refusal names Northwind's own highest number only.
    const std::int64_t northwind = highestOrder(false);
    const Reply low = send("POST", "preferences/default-order-id", { { "orderId", 1 } });
    EXPECT_EQ(low.status, 409);
    EXPECT_EQ(low.message(),
        "Orders up to number " + std::to_string(northwind) + " exist already; choose a higher number.");
    ASSERT_EQ(send("POST", "preferences/default-order-id", { { "orderId", northwind + 500 } }).status, 200);
    EXPECT_EQ(send("POST", "orders", { { "status", "Unassigned" } }).json["id"], northwind + 500);

    ASSERT_EQ(send("POST", "preferences/default-order-id", { { "orderId", recordid::highest } }).status, 200);

    // Blue Canyon's next order follows its own, not Northwind's choice.
    const Reply theirs = send("POST", "orders", { { "status", "Unassigned" } }, true);
    ASSERT_EQ(theirs.status, 201) << theirs.body;
    EXPECT_GT(theirs.json["id"].get<std::int64_t>(), blueBefore);
    EXPECT_LT(theirs.json["id"].get<std::int64_t>(), 1000000);

    const Reply mine = send("POST", "orders", { { "status", "Unassigned" } });
    ASSERT_EQ(mine.status, 201) << mine.body;
    EXPECT_EQ(mine.json["id"], recordid::highest);
    // No number is left above it: refused, nothing stored.
    EXPECT_EQ(send("POST", "orders", { { "status", "Unassigned" } }).status, 409);
    // Deleted, its number is given to no other order: still none is left.
    ASSERT_EQ(send("DELETE", "orders/" + std::to_string(mine.json["id"].get<std::int64_t>())).status, 200);
    EXPECT_EQ(send("POST", "orders", { { "status", "Unassigned" } }).status, 409);
    EXPECT_EQ(send("POST", "preferences/default-order-id", { { "orderId", northwind + 900 } }).status, 409);
}

TEST_F(Limits, ELoginsWithControlCharactersAreRefused)
{
    const std::string forged = "mallory@example.com\nTo: admin@northwind.example.com; reset code 000000";
    const Reply created = send("POST", "users",
        { { "name", "Mallory Forged" }, { "systemUser", true }, { "email", forged },
            { "type", "Dispatcher" } });
    EXPECT_EQ(created.status, 400) << created.body;
    EXPECT_NE(created.message().find("control character"), std::string::npos) << created.body;
    const nlohmann::json search = { { "name", { { "$eq", "Mallory Forged" } } } };
    EXPECT_EQ(get("users/list", { { "search", search.dump() } }).json["total"], 0);

    // The mailer refuses such an address too, whoever stored it.
    const auto file = std::filesystem::temp_directory_path() / ("limits-mail-" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    CodeMailer mailer(nullptr, file);
    mailer.send(forged, 1, VerificationCodes::Purpose::Reset, "123456");
    mailer.send("grace@example.com", 2, VerificationCodes::Purpose::Reset, "654321");
    std::ifstream in(file);
    const std::string mailed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(mailed, "To: grace@example.com; reset code 654321\n");
    std::filesystem::remove(file);
}

TEST_F(Limits, AddressesInRecordsHoldNoForgedMailLines)
{
    const std::string forged = "tom@example.com\r\nBcc: mallory@evil.example";
    struct Row
    {
        const char *path;
        const char *field;
    };
    for (const Row row : { Row { "drivers/4", "email" }, Row { "customers/1", "email" },
             Row { "customers/1", "billingEmail" }, Row { "vendors/5", "email" } }) {
        const nlohmann::json before = get(row.path).json;
        ASSERT_TRUE(before.is_object() && before.contains("id")) << row.path;
        const Reply refused = send("PUT", row.path, { { row.field, forged } });
        EXPECT_EQ(refused.status, 400) << row.path << " " << row.field << " " << refused.body;
        EXPECT_EQ(refused.message(),
            std::string("The e-mail address in \"") + row.field
                + "\" may not hold a line break or another control character.")
            << row.path;
        EXPECT_EQ(
            get(row.path).json.value(row.field, nlohmann::json()), before.value(row.field, nlohmann::json()))
            << row.path << " " << row.field;
    }
    const Reply created = send("POST", "customers", { { "name", "Forged Mail Lines" }, { "email", forged } });
    EXPECT_EQ(created.status, 400) << created.body;
    const nlohmann::json search = { { "name", { { "$eq", "Forged Mail Lines" } } } };
    EXPECT_EQ(get("customers/list", { { "search", search.dump() } }).json["total"], 0);
    // A plain address is stored as it stands.
    EXPECT_EQ(send("PUT", "drivers/4", { { "email", "tom@example.com" } }).status, 200);
    EXPECT_EQ(get("drivers/4").json["email"], "tom@example.com");

    // The exit every message leaves by refuses a forged head, whoever stored it.
    const nlohmann::json plain = { { "to", { "tom@example.com" } }, { "cc", nlohmann::json::array() },
        { "bcc", nlohmann::json::array() }, { "subject", "Settlement 9" } };
    EXPECT_NO_THROW(outgoingmail::requireSafeHead(plain));
    for (const char *list : { "to", "cc", "bcc" }) {
        nlohmann::json message = plain;
        message[list] = { forged };
        EXPECT_THROW(outgoingmail::requireSafeHead(message), HttpError) << list;
    }
    nlohmann::json subject = plain;
    subject["subject"] = "Settlement 9\r\nBcc: mallory@evil.example";
    EXPECT_THROW(outgoingmail::requireSafeHead(subject), HttpError);
}

TEST_F(Limits, TheEldPortalLoginNeedsTheEldRightAndNamesThisService)
{
    const Credentials shop = client().signIn("shop@northwind.example.com");
    const Reply refused = client().get("main/gpstab-view/1", TestClient::bearer(shop));
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.body.find("demo@eld.example.com"), std::string::npos);

    httplib::Headers headers = TestClient::bearer(admin);
    headers.emplace("Host", "evil.example");
    const Reply mine = client().get("main/gpstab-view/1", headers);
    ASSERT_EQ(mine.status, 200) << mine.body;
    EXPECT_EQ(mine.json[0]["host"], "http://127.0.0.1:" + std::to_string(port()) + "/eld-portal");
}

TEST_F(Limits, LinksHandedOutNameThisServiceNotTheRequestsHost)
{
    httplib::Headers headers = TestClient::bearer(admin);
    headers.emplace("Host", "evil.example");
    const std::string origin = "http://127.0.0.1:" + std::to_string(port());
    // A customer's tracking link, mailed on (order 129: NW-1001).
    const Reply tracking = client().send("POST", "orders/129/start-tracking",
        nlohmann::json {
            { "startTracking", "2026-12-30T14:00:00Z" }, { "endTracking", "2026-12-31T14:00:00Z" } }
            .dump(),
        headers);
    ASSERT_EQ(tracking.status, 200) << tracking.body;
    EXPECT_EQ(tracking.json["trackingLink"].get<std::string>().rfind(origin + "/tracking/", 0), 0u)
        << tracking.body;
    EXPECT_EQ(tracking.body.find("evil.example"), std::string::npos);
}

TEST(DatabaseLock, AStatementUsedWithoutTheLockIsRefused)
{
    const auto db = Database::openMemory();
    EXPECT_THROW(db->prepare("SELECT 1"), DatabaseError);
    EXPECT_THROW(db->exec("CREATE TABLE t (x)"), DatabaseError);
    std::optional<Statement> kept;
    {
        auto guard = db->lock();
        db->exec("CREATE TABLE t (x)");
        kept.emplace(db->prepare("SELECT x FROM t WHERE x = ?1"));
        EXPECT_FALSE(kept->step());
    }
    // Prepared under the lock, stepped after it: refused as well.
    EXPECT_THROW(kept->step(), DatabaseError);
    // Another thread, while this one holds the lock, is refused at once.
    auto guard = db->lock();
    bool refused = false;
    std::thread([&] {
        try {
            kept->bind(1, std::int64_t(1));
        } catch (const DatabaseError &) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused);
}

// A recurring charge that started long ago has thousands of dates due: one
// booking makes at most its limit of charges, and past it books none and
// says why, for every owner of recurring charges.
TEST_F(Limits, ABookingOfRecurringChargesPastItsLimitBooksNothing)
{
    const auto firstId = [this](const std::string &kind, const nlohmann::json &search) {
        const Reply list = get(kind + "/list", { { "limit", "1" }, { "search", search.dump() } });
        return list.json["items"].empty() ? std::string() : list.json["items"][0]["id"].dump();
    };
    const nlohmann::json weekly
        = { { "type", "Deduction" }, { "rate", 10 }, { "dateFrom", "1900-01-01" }, { "recurring", "Weekly" } };
    struct Owner
    {
        std::string path;
        const char *dayField;
    };
    const Owner owners[] = {
        { "users/" + firstId("users", { { "name", { { "$eq", "Owen Brooks" } } } }), "deductionDay" },
        { "drivers/" + firstId("drivers", { { "lastName", { { "$eq", "Lopez" } } } }), "deductionDay" },
        { "trucks/" + firstId("trucks", { { "unitNumber", { { "$eq", "101" } } } }), "recurringChargeDay" },
        { "trailers/" + firstId("trailers", { { "unitNumber", { { "$eq", "5301" } } } }), "recurringChargeDay" },
    };
    for (const Owner &owner : owners) {
        SCOPED_TRACE(owner.path);
        ASSERT_NE(owner.path.back(), '/') << "the demo names each owner";
        nlohmann::json body = weekly;
        body[owner.dayField] = "Monday";
        const Reply made = send("POST", owner.path + "/recurring-charges", body);
        ASSERT_EQ(made.status, 201) << made.body.substr(0, 300);
        const nlohmann::json booked
            = { { "recurringChargeId", { { "$eq", made.json["id"] } } } };
        const Reply reply = send("POST", owner.path + "/recurring-charges/create-charges");
        EXPECT_EQ(reply.status, 413) << reply.body.substr(0, 300);
        EXPECT_EQ(reply.message(), "A booking of recurring charges makes at most "
                + std::to_string(ChargeBooking::maxCharges) + " charges; set a later start date.");
        EXPECT_EQ(get(owner.path + "/charges/list", { { "search", booked.dump() } }).json["total"], 0);

        // From a start date within the limit, it books.
        ASSERT_EQ(send("PUT", owner.path + "/recurring-charges/" + made.json["id"].dump(),
                      { { "dateFrom", client().day(-30) } })
                      .status,
            200);
        const Reply within = send("POST", owner.path + "/recurring-charges/create-charges");
        EXPECT_EQ(within.status, 200) << within.body.substr(0, 300);
        EXPECT_GT(get(owner.path + "/charges/list", { { "search", booked.dump() } }).json["total"], 0);
    }
}

} // namespace
} // namespace localserver::test

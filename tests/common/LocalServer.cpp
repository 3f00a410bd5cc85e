/*
 * Runs a ferrow-localserver child process for a test and talks HTTP/1.1 to it through blocking
 * loopback sockets, so no call here needs a running event loop. The constructor starts the server
 * and reads its port from the first line it prints; requests are refused until that port is known.
 * A hook call goes through hookValue(), which makes the JSON, lets exchange() send it on a
 * connection of its own and parses the answer if its status is the expected one. Failures are not
 * thrown: they leave a text in m_lastError and come back as an empty or zero result.
 */
#include "LocalServer.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>
#include <QtDebug>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Seeding the demo takes a few hundred milliseconds, far longer on a loaded machine.
constexpr int startTimeoutMs = 60000;
// Spent up to twice by stop(): once after the polite request to end, once after the kill.
constexpr int stopTimeoutMs = 5000;
// One budget for sending a request and reading its whole answer, not one for each poll.
constexpr int exchangeTimeoutMs = 60000;

// Reads and writes one socket until done or the deadline passes.
class BlockingSocket
{
public:
    // A failed connect leaves m_fd at -1, so the caller has to ask isOpen() before it writes or
    // reads.
    explicit BlockingSocket(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            // Keeps the destructor from closing the number again, which another descriptor may
            // hold by then.
            m_fd = -1;
        }
    }
    ~BlockingSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    bool writeAll(const QByteArray &data, const QDeadlineTimer &deadline)
    {
        qsizetype done = 0;
        while (done < data.size()) {
            if (!wait(POLLOUT, deadline))
                return false;
            // send() may take only part of the data, so the loop goes on from `done`. MSG_NOSIGNAL
            // makes a closed peer an error here, where SIGPIPE would end the test program.
            const ssize_t n = ::send(m_fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

    // Everything until the peer closes; false on time-out or error.
    bool readAll(QByteArray &out, const QDeadlineTimer &deadline)
    {
        char buffer[16384];
        for (;;) {
            if (!wait(POLLIN, deadline))
                return false;
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            // A reset after some bytes counts as the end of the answer, and exchange() then checks
            // that the header is complete. A reset before the first byte is a failure.
            if (n < 0)
                return !out.isEmpty() && errno == ECONNRESET;
            // The peer closed in order. exchange() asks for "Connection: close", so this marks the
            // end of the answer.
            if (n == 0)
                return true;
            out.append(buffer, n);
        }
    }

private:
    // True also when poll() reports only an error or a hang-up: the send() or recv() that follows
    // then tells which. False on time-out or when poll() itself fails.
    bool wait(short events, const QDeadlineTimer &deadline)
    {
        pollfd p { m_fd, events, 0 };
        for (;;) {
            // The remaining time is taken anew after each interruption, so signals do not stretch
            // the deadline. A negative time-out would make poll() wait without end, hence the
            // floor of 0.
            const int rc = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
            if (rc < 0 && errno == EINTR)
                continue;
            return rc > 0;
        }
    }

    int m_fd = -1;
};

// Joins the chunks of a chunked body. For "4\r\nWiki\r\n0\r\n\r\n" the size line ends at 1, the
// four bytes from 3 are kept, pos moves to 1 + 2 + 4 + 2 = 9, and the size 0 there ends the loop.
// A size line that cannot be read ends it too, with the chunks before it kept.
QByteArray dechunked(const QByteArray &body)
{
    QByteArray out;
    qsizetype pos = 0;
    while (pos < body.size()) {
        const qsizetype lineEnd = body.indexOf("\r\n", pos);
        if (lineEnd < 0)
            break;
        bool ok = false;
        // The size is hexadecimal, and an extension after ";" is no part of it.
        const qsizetype size = body.mid(pos, lineEnd - pos).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok || size == 0)
            break;
        out += body.mid(lineEnd + 2, size);
        pos = lineEnd + 2 + size + 2;
    }
    return out;
}

QVariantMap account(const char *email, const char *password, const char *tenantId)
{
    return { { QStringLiteral("email"), QString::fromLatin1(email) },
        { QStringLiteral("password"), QString::fromLatin1(password) },
        { QStringLiteral("tenantId"), QString::fromLatin1(tenantId) } };
}

} // namespace

// The extra arguments are kept because restart() passes them again.
LocalServer::LocalServer(const QStringList &extraArguments, QObject *parent)
    : QObject(parent)
    , m_arguments(extraArguments)
{
    // Only the error output is forwarded to the test's own; standard output stays with QProcess,
    // since start() reads the port from it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server goes with the test program however that ends (killed,
    // crashed, aborted): an orphan would keep the program's output pipe open
    // and the test runner waiting. The signal follows the thread that starts
    // the server, so fixtures are made on the main thread.
    m_process.setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) // the program ended before the line above
            ::_exit(1);
    });
    // Port 0 leaves the choice to the server; start() takes the real one from the printed line.
    start(0);
}

LocalServer::~LocalServer()
{
    stop();
}

// Sets m_port only once the server has named its port. A failure leaves m_port as it was, which is
// why restart() clears it beforehand.
void LocalServer::start(int port)
{
    // A data folder keeps what the server stored for its next start; without
    // one it keeps nothing.
    QStringList arguments { QStringLiteral("--port"), QString::number(port) };
    if (!m_arguments.contains(QStringLiteral("--data")))
        arguments << QStringLiteral("--memory");
    arguments << QStringLiteral("--demo") << QStringLiteral("--test-hooks");
    m_process.start(QStringLiteral(FERROW_LOCALSERVER_PATH), arguments + m_arguments);
    // waitFor* blocks without running the event loop.
    if (!m_process.waitForStarted(startTimeoutMs)) {
        m_lastError = QStringLiteral("ferrow-localserver did not start: ") + m_process.errorString();
        qWarning().noquote() << m_lastError;
        return;
    }
    const QDeadlineTimer deadline(startTimeoutMs);
    // One wait may bring only part of a line, so this goes on until a whole line is there, the
    // server has ended or the time is up. In the last two cases the line read below may be empty
    // or cut short, and the check of the number decides.
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running && !deadline.hasExpired())
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    const QByteArray line = m_process.readLine().trimmed();
    bool ok = false;
    const int answered = line.toInt(&ok);
    if (!ok || answered <= 0) {
        m_lastError
            = QStringLiteral("ferrow-localserver printed no port (\"%1\")").arg(QString::fromUtf8(line));
        qWarning().noquote() << m_lastError;
        return;
    }
    m_port = answered;
}

// Returns after the process has ended, or after both waits ran out. restart() needs that end, as
// one QProcess runs one program at a time and the port must be free again. m_port keeps its value
// here.
void LocalServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(stopTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(stopTimeoutMs);
    }
}

// Starts the server again on the same port, so that a client holding hostUrl() can go on using it.
// What the server stored survives only with a "--data" argument.
bool LocalServer::restart()
{
    const int port = m_port;
    stop();
    // Without this the old port would pass for the success of a start that failed.
    m_port = 0;
    // The port the client was pointed at, free again once the server ended.
    const QDeadlineTimer deadline(startTimeoutMs);
    // Another try is made only when the new process has ended, as it may when the port is still
    // taken. One that runs without having named a port is not started a second time.
    while (true) {
        start(port);
        if (m_port > 0 || deadline.hasExpired() || m_process.state() != QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    return m_port == port;
}

QString LocalServer::hostUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Sends one request and reads until the server closes. The path goes into the request line as it
// is, so callers percent-encode it first. Without an answer the Reply comes back as it was made,
// and m_lastError says why.
LocalServer::Reply LocalServer::exchange(const QByteArray &method, const QByteArray &path,
    const QByteArray &jsonBody, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    Reply reply;
    if (m_port <= 0) {
        m_lastError = QStringLiteral("the server is not running");
        return reply;
    }
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port)
        + "\r\nConnection: close\r\n";
    for (const auto &[name, value] : headers)
        request += name + ": " + value + "\r\n";
    // A null body sends no content headers at all, while an empty one that is not null sends
    // "Content-Length: 0".
    if (!jsonBody.isNull())
        request += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(jsonBody.size())
            + "\r\n";
    request += "\r\n" + jsonBody;

    const QDeadlineTimer deadline(exchangeTimeoutMs);
    BlockingSocket socket(m_port);
    QByteArray raw;
    if (!socket.isOpen() || !socket.writeAll(request, deadline) || !socket.readAll(raw, deadline)) {
        m_lastError
            = QStringLiteral("no answer to %1 %2").arg(QString::fromLatin1(method), QString::fromUtf8(path));
        return reply;
    }
    const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
    // "HTTP/1.1 200 OK" splits into three parts, and the second is the status.
    const QList<QByteArray> statusLine = raw.left(raw.indexOf("\r\n")).split(' ');
    if (headerEnd < 0 || statusLine.size() < 2) {
        m_lastError = QStringLiteral("a malformed answer to %1 %2")
                          .arg(QString::fromLatin1(method), QString::fromUtf8(path));
        return reply;
    }
    reply.status = statusLine.at(1).toInt();
    reply.body = raw.mid(headerEnd + 4);
    // Header names may come in any case, so the header is lowered before the search.
    if (raw.left(headerEnd).toLower().contains("transfer-encoding: chunked"))
        reply.body = dechunked(reply.body);
    return reply;
}

// Gives an invalid value when the status is not the expected one, and also when the body is not
// JSON. Callers that test isValid(), such as clearFaults(), therefore need a JSON answer and not
// just the right status.
QVariant LocalServer::hookValue(
    const QByteArray &method, const QByteArray &path, const QVariant &body, int expectedStatus)
{
    // GET and DELETE go out with a null body, which exchange() sends without content headers.
    // Other methods always carry JSON, "{}" when no value was given.
    const QByteArray json = method == "GET" || method == "DELETE" ? QByteArray()
        : body.isValid() ? QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact)
                         : QByteArrayLiteral("{}");
    const Reply reply = exchange(method, path, json);
    if (reply.status != expectedStatus) {
        // With status 0 exchange() has already written the reason, which must not be replaced.
        if (reply.status != 0) {
            const QString message
                = QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("message")).toString();
            // One arg() of them all: a path's "%2F" is no placeholder.
            m_lastError = QStringLiteral("%1 %2 answered %3: %4")
                              .arg(QString::fromLatin1(method), QString::fromUtf8(path),
                                  QString::number(reply.status), message);
        }
        qWarning().noquote() << "LocalServer:" << m_lastError;
        return {};
    }
    // After a success the text is empty, so it speaks of the latest hook call only.
    m_lastError.clear();
    return QJsonDocument::fromJson(reply.body).toVariant();
}

// The named arguments are inserted after the options and win over the same keys there. Status 0
// leaves "status" out of the fault. Returns the fault's id, or 0 when it was not armed.
qint64 LocalServer::armFault(const QString &pathPattern, int status, int count, const QVariantMap &options)
{
    QVariantMap fault = options;
    fault.insert(QStringLiteral("path"), pathPattern);
    if (status != 0)
        fault.insert(QStringLiteral("status"), status);
    fault.insert(QStringLiteral("count"), count);
    return hookJson("POST", "/test/faults", fault, 201).toMap().value(QStringLiteral("id")).toLongLong();
}

qint64 LocalServer::armDelay(const QString &pathPattern, int delayMs, int count)
{
    // armDelay(p, 250, 2) posts "path": p, "count": 2 and "delayMs": 250, with no "status".
    return armFault(pathPattern, 0, count, { { QStringLiteral("delayMs"), delayMs } });
}

qint64 LocalServer::armDrop(const QString &pathPattern, int count)
{
    return armFault(pathPattern, 0, count, { { QStringLiteral("drop"), true } });
}

bool LocalServer::clearFaults()
{
    return hookJson("DELETE", "/test/faults").isValid();
}

// -1 means the server gave no count, which keeps a failure apart from 0 idle connections.
int LocalServer::idleConnections()
{
    const QVariantMap answer = hookJson("GET", "/test/connections").toMap();
    return answer.contains(QStringLiteral("idle")) ? answer.value(QStringLiteral("idle")).toInt() : -1;
}

QVariantList LocalServer::armedFaults()
{
    return hookJson("GET", "/test/faults").toMap().value(QStringLiteral("items")).toList();
}

// User id 0 leaves "userId" out of the event, so an event cannot be addressed to user 0 through
// this method. Returns the event's id, or 0 on failure.
qint64 LocalServer::pushEvent(const QString &tenantId, int action, const QVariantMap &data, qint64 userId)
{
    QVariantMap event { { QStringLiteral("tenantId"), tenantId }, { QStringLiteral("action"), action },
        { QStringLiteral("data"), data } };
    if (userId != 0)
        event.insert(QStringLiteral("userId"), userId);
    return hookJson("POST", "/test/events", event, 201).toMap().value(QStringLiteral("id")).toLongLong();
}

// An empty pattern sends no filter. The encoding covers slashes as well: "drivers/7" goes out as
// "drivers%2F7". A failed read gives an empty list too, and m_lastError tells the two apart.
QVariantList LocalServer::requestLog(const QString &pathPattern)
{
    QByteArray path = "/test/requests";
    if (!pathPattern.isEmpty())
        path += "?path=" + QUrl::toPercentEncoding(pathPattern);
    return hookJson("GET", path).toMap().value(QStringLiteral("items")).toList();
}

// The pattern narrows only what is returned: the clearing takes the entries of other paths with
// it.
QVariantList LocalServer::takeRequestLog(const QString &pathPattern)
{
    const QVariantList entries = requestLog(pathPattern);
    clearRequestLog();
    return entries;
}

bool LocalServer::clearRequestLog()
{
    return hookJson("DELETE", "/test/requests").isValid();
}

QVariantList LocalServer::sinkEntries(const QString &sink)
{
    return hookJson("GET", "/test/sinks/" + QUrl::toPercentEncoding(sink))
        .toMap()
        .value(QStringLiteral("items"))
        .toList();
}

bool LocalServer::clearSinks()
{
    return hookJson("DELETE", "/test/sinks").isValid();
}

// `from` supplies the other fields of the message; a "body" among them is replaced by the
// argument.
qint64 LocalServer::chatMessage(qint64 channelId, const QVariantMap &from, const QString &body)
{
    QVariantMap message = from;
    message.insert(QStringLiteral("body"), body);
    return hookJson("POST", "/test/chat/channels/" + QByteArray::number(channelId) + "/messages", message, 201)
        .toMap()
        .value(QStringLiteral("id"))
        .toLongLong();
}

QVariantList LocalServer::eldPortalSignIns()
{
    return hookJson("GET", "/test/eld-portal").toMap().value(QStringLiteral("signIns")).toList();
}

bool LocalServer::clearEldPortal()
{
    return hookJson("DELETE", "/test/eld-portal").isValid();
}

// Both values are encoded, as a raw "&" or "+" in an address would change the query. Empty when no
// code came back.
QString LocalServer::lastCode(const QString &email, const QString &kind)
{
    const QByteArray path
        = "/test/codes?email=" + QUrl::toPercentEncoding(email) + "&kind=" + QUrl::toPercentEncoding(kind);
    return hookJson("GET", path).toMap().value(QStringLiteral("code")).toString();
}

qint64 LocalServer::advanceClock(qint64 seconds)
{
    return hookJson("POST", "/test/clock", { { QStringLiteral("advanceSeconds"), seconds } })
        .toMap()
        .value(QStringLiteral("now"))
        .toLongLong();
}

// The first 16 hexadecimal digits, that is 8 bytes, of the SHA-256 of the UTF-8 text.
QString LocalServer::fingerprint(const QString &secret)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// Built from constants, so it needs no running server. newPassword is the one entry with the
// temporary password, and the owner, who belongs to both tenants, is listed with Northwind.
// serviceOperator has no entry.
QVariantMap LocalServer::demo() const
{
    using namespace DemoAccounts;
    return {
        { QStringLiteral("owner"), account(owner, password, northwind) },
        { QStringLiteral("admin"), account(admin, password, northwind) },
        { QStringLiteral("custom"), account(custom, password, northwind) },
        { QStringLiteral("coordinator"), account(coordinator, password, northwind) },
        { QStringLiteral("safety"), account(safety, password, northwind) },
        { QStringLiteral("accounting"), account(accounting, password, northwind) },
        { QStringLiteral("trial"), account(trial, password, northwind) },
        { QStringLiteral("shop"), account(shop, password, northwind) },
        { QStringLiteral("manager"), account(manager, password, northwind) },
        { QStringLiteral("dataEntry"), account(dataEntry, password, northwind) },
        { QStringLiteral("twoFactor"), account(twoFactor, password, northwind) },
        { QStringLiteral("newPassword"), account(newPassword, temporaryPassword, northwind) },
        { QStringLiteral("policies"), account(policies, password, northwind) },
        { QStringLiteral("blueCanyonDispatcher"), account(blueCanyonDispatcher, password, blueCanyon) },
        { QStringLiteral("blueCanyonAdmin"), account(blueCanyonAdmin, password, blueCanyon) },
    };
}

QVariantMap LocalServer::record(const QString &tenantId, const QString &path, qint64 id)
{
    const QByteArray query = "/test/records?tenantId=" + QUrl::toPercentEncoding(tenantId)
        + "&path=" + QUrl::toPercentEncoding(path) + "&id=" + QByteArray::number(id);
    return hookJson("GET", query).toMap();
}

QVariantList LocalServer::addRecords(const QString &tenantId, const QString &path, const QVariant &records)
{
    const QByteArray query = "/test/records?tenantId=" + QUrl::toPercentEncoding(tenantId)
        + "&path=" + QUrl::toPercentEncoding(path);
    // Records handed over from QML arrive as a script value.
    const QVariant plain = records.metaType() == QMetaType::fromType<QJSValue>()
        ? records.value<QJSValue>().toVariant()
        : records;
    // The script value was unwrapped above because QJsonDocument does not turn a QJSValue into
    // JSON.
    return hookValue("POST", query, plain, 201).toList();
}

// An empty method counts every entry; otherwise the name must match exactly, case included. 0 can
// also mean that the log could not be read.
int LocalServer::requestCount(const QString &pathPattern, const QString &method)
{
    int count = 0;
    for (const QVariant &entry : requestLog(pathPattern))
        count
            += method.isEmpty() || entry.toMap().value(QStringLiteral("method")).toString() == method ? 1 : 0;
    return count;
}

bool LocalServer::holdJobs(bool hold)
{
    return hookJson("POST", "/test/jobs", QVariantMap { { QStringLiteral("hold"), hold } }).isValid();
}

// The server is handed waitMs, while exchange() gives up after exchangeTimeoutMs. A wait near
// 60,000 or above can therefore end as no answer, which looks like an empty list.
QVariantList LocalServer::events(const QString &tenantId, qint64 afterId, int waitMs)
{
    const QByteArray query = "/test/events?tenantId=" + QUrl::toPercentEncoding(tenantId)
        + "&after=" + QByteArray::number(afterId) + "&waitMs=" + QByteArray::number(waitMs);
    return hookJson("GET", query).toMap().value(QStringLiteral("items")).toList();
}

/*
 * Turns a fatal signal into a text dump file and then lets the signal take its course. The
 * constructor copies folder, header and callback into one file-wide state, because a signal
 * handler is given no object; install() then swaps in handleSignal() and keeps the former actions
 * and stack in the same state. On a signal, writeDump() runs first, the callback judges the
 * result, and restoreActions() picks the actions under which the signal strikes a second time. A
 * dump on request goes through the same writeDump() and so needs the state that the constructor
 * fills.
 */
#include "CrashSignalHandler.h"

#include "BuildConfig.h"
#include "ThreadAlternateStack.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT };
// Also sizes CrashState::previous, whose entry i belongs to handledSignals[i]; install() and
// restoreActions() both rely on that pairing.
constexpr int signalCount = int(sizeof(handledSignals) / sizeof(handledSignals[0]));
constexpr int maxFrames = 128;
constexpr size_t alternateStackSize = 256 * 1024;

// Everything the crash-time code reads, prepared before any crash. Plain
// arrays: nothing here may allocate once a signal has arrived.
struct CrashState
{
    char folder[4096] = {};
    char header[1024] = {};
    size_t headerLength = 0;
    CrashSignalHandler::DumpCallback callback = nullptr;
    void *context = nullptr;
    struct sigaction previous[signalCount] = {};
    stack_t previousStack = {};
    void *alternateStack = nullptr;
};

CrashState g_state;
std::atomic<bool> g_installed { false };
std::atomic<bool> g_handling { false };
std::atomic<unsigned> g_dumpCounter { 0 };

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "none (written on request)";
    }
}

// A small text buffer filled without allocation or locale.
class LineBuffer
{
public:
    void add(const char *text)
    {
        while (*text && m_length < sizeof(m_text))
            m_text[m_length++] = *text++;
    }

    // Digits come out lowest first and are copied back in reverse: 507 is stored as 7, 0, 5. The
    // loop body runs before its test, so 0 yields "0"; 24 places hold the 20 digits of the largest
    // 64-bit value.
    void addDecimal(unsigned long long value)
    {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value && n < int(sizeof(digits)));
        while (n > 0 && m_length < sizeof(m_text))
            m_text[m_length++] = digits[--n];
    }

    void addSignedDecimal(long long value)
    {
        if (value < 0) {
            add("-");
            addDecimal(0ULL - static_cast<unsigned long long>(value));
        } else {
            addDecimal(static_cast<unsigned long long>(value));
        }
    }

    // Prints exactly `width` digits, highest first, with leading zeros: 0x2a with width 4 uses the
    // shifts 12, 8, 4 and 0 and gives 0x002a.
    void addHex(unsigned long long value, int width)
    {
        static const char hexDigits[] = "0123456789abcdef";
        add("0x");
        for (int shift = (width - 1) * 4; shift >= 0; shift -= 4) {
            if (m_length < sizeof(m_text))
                m_text[m_length++] = hexDigits[(value >> shift) & 0xf];
        }
    }

    const char *data() const { return m_text; }
    size_t length() const { return m_length; }

    // A copy with the terminating zero, for names.
    void copyTo(char *out, size_t size) const
    {
        const size_t n = m_length < size - 1 ? m_length : size - 1;
        std::memcpy(out, m_text, n);
        out[n] = '\0';
    }

private:
    char m_text[4096 + 128];
    size_t m_length = 0;
};

bool writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        length -= size_t(written);
    }
    return true;
}

// Writes one dump file; `id` receives its name without extension.
// Async-signal-safe.
bool writeDump(int sig, const siginfo_t *info, char *id, size_t idSize)
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);

    // Seconds, nanoseconds, process id and a running counter form the name; the counter separates
    // dumps made at the same clock reading.
    LineBuffer name;
    name.addDecimal(static_cast<unsigned long long>(now.tv_sec));
    name.add("-");
    name.addDecimal(static_cast<unsigned long long>(now.tv_nsec));
    name.add("-");
    name.addDecimal(static_cast<unsigned long long>(getpid()));
    name.add("-");
    name.addDecimal(g_dumpCounter.fetch_add(1));
    name.copyTo(id, idSize);

    LineBuffer path;
    path.add(g_state.folder);
    path.add("/");
    path.add(id);
    path.add(".dmp");
    // The longest folder, 4095 characters, plus a slash, an id of at most 52 and the extension
    // make 4152, which fits with the terminating zero.
    char pathText[4096 + 128];
    path.copyTo(pathText, sizeof(pathText));

    // O_EXCL makes an existing file of that name an error instead of overwriting it; mode 0600
    // gives access to the owner alone.
    const int fd = ::open(pathText, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;

    LineBuffer text;
    text.add("signal: ");
    text.add(signalName(sig));
    if (sig != 0) {
        text.add(" (");
        text.addDecimal(static_cast<unsigned long long>(sig));
        text.add(")");
    }
    text.add("\ncode: ");
    text.addSignedDecimal(info ? info->si_code : 0);
    text.add("\naddress: ");
    text.addHex(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0ULL, int(sizeof(void *) * 2));
    text.add("\npid: ");
    text.addDecimal(static_cast<unsigned long long>(getpid()));
    text.add("\ntime: ");
    text.addDecimal(static_cast<unsigned long long>(now.tv_sec));
    text.add("\nbacktrace:\n");

    bool ok = writeAll(fd, g_state.header, g_state.headerLength) && writeAll(fd, text.data(), text.length());
    if (ok) {
        void *frames[maxFrames];
        const int count = backtrace(frames, maxFrames);
        backtrace_symbols_fd(frames, count, fd);
    }
    // close() stands first so that the descriptor is released even after a failed write; an error
    // from it also counts as a failed dump.
    ok = (::close(fd) == 0) && ok;
    return ok;
}

// With `toDefault` the handled signals get the system's default action; otherwise each gets back
// the action saved by install(). It runs inside the handler as well as from uninstall(), so it
// must stay free of allocation.
void restoreActions(bool toDefault)
{
    for (int i = 0; i < signalCount; ++i) {
        struct sigaction action = g_state.previous[i];
        // A fault taken again under an ignored handler would loop forever.
        if (toDefault || action.sa_handler == SIG_IGN) {
            std::memset(&action, 0, sizeof(action));
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
        }
        sigaction(handledSignals[i], &action, nullptr);
    }
}

void handleSignal(int sig, siginfo_t *info, void *)
{
    if (g_handling.exchange(true)) {
        // Another thread is writing its dump; this one waits for the
        // handlers to be restored by taking the fault again.
        return;
    }

    char id[128] = {};
    const bool written = writeDump(sig, info, id, sizeof(id));
    bool handled = true;
    if (g_state.callback)
        handled = g_state.callback(g_state.folder, id, g_state.context, written);

    restoreActions(handled);
    // With the flag cleared, a later uninstall() leaves the actions just chosen alone instead of
    // putting the saved ones over them.
    g_installed.store(false);

    // A fault returns to the faulting instruction and is taken again under
    // the restored action; a signal that was sent (raise, abort, kill) has
    // to be raised again. It is blocked while this handler runs and arrives
    // when it returns.
    if (!info || info->si_code <= 0 || sig == SIGABRT)
        raise(sig);
}

} // namespace

CrashSignalHandler::CrashSignalHandler(
    const QString &dumpFolder, DumpCallback callback, void *context, bool installNow)
{
    // The state is shared by all objects, so a second one must leave before the copies below, or
    // it would change the folder and header of the installed handler.
    if (g_installed.load())
        return;

    const QByteArray folder = dumpFolder.toUtf8();
    const size_t folderLength = qMin(size_t(folder.size()), sizeof(g_state.folder) - 1);
    std::memcpy(g_state.folder, folder.constData(), folderLength);
    g_state.folder[folderLength] = '\0';

    const QByteArray header
        = QStringLiteral("product: %1\nversion: %2\nbuild: %3\n")
              .arg(QCoreApplication::applicationName(), QString::fromLatin1(BuildConfig::applicationVersion))
              .arg(BuildConfig::buildNumber)
              .toUtf8();
    g_state.headerLength = qMin(size_t(header.size()), sizeof(g_state.header));
    std::memcpy(g_state.header, header.constData(), g_state.headerLength);
    g_state.callback = callback;
    g_state.context = context;

    if (installNow)
        m_installed = install();
}

CrashSignalHandler::~CrashSignalHandler()
{
    if (m_installed)
        uninstall();
}

// The signal actions are set after the stack, since a handler may run as soon as it is set. When
// the stack cannot be mapped or registered, the function returns with the signal actions
// unchanged.
bool CrashSignalHandler::install()
{
    // backtrace() loads its unwinder on first use; do that now, not at
    // crash time.
    void *frames[4];
    backtrace(frames, 4);
    // Threads started from now on get an alternate stack as they begin; this
    // one gets the handler's own below.
    ThreadAlternateStack::prepareCurrentThread();

    void *stack
        = mmap(nullptr, alternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack == MAP_FAILED)
        return false;
    stack_t alternate = {};
    alternate.ss_sp = stack;
    alternate.ss_size = alternateStackSize;
    alternate.ss_flags = 0;
    // Takes the place of the thread's current alternate stack, which is saved for uninstall() to
    // put back.
    if (sigaltstack(&alternate, &g_state.previousStack) != 0) {
        munmap(stack, alternateStackSize);
        return false;
    }
    g_state.alternateStack = stack;

    struct sigaction action = {};
    action.sa_sigaction = handleSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // All handled signals are blocked while the handler runs, so a fault inside it ends the
    // process instead of entering the handler again on the same stack.
    for (int sig : handledSignals)
        sigaddset(&action.sa_mask, sig);
    for (int i = 0; i < signalCount; ++i)
        sigaction(handledSignals[i], &action, &g_state.previous[i]);

    g_handling.store(false);
    g_installed.store(true);
    return true;
}

void CrashSignalHandler::uninstall()
{
    if (g_installed.exchange(false))
        restoreActions(false);
    m_installed = false;

    if (g_state.alternateStack) {
        stack_t current = {};
        // An alternate stack belongs to one thread, so it is unmapped only if the calling thread
        // is the one that has it registered. The earlier stack is put back first; otherwise the
        // thread would keep a registration pointing at unmapped memory.
        if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == g_state.alternateStack) {
            stack_t previous = g_state.previousStack;
            previous.ss_flags &= ~SS_ONSTACK;
            sigaltstack(&previous, nullptr);
            munmap(g_state.alternateStack, alternateStackSize);
        }
        // Installed from another thread, whose stack it may still be: left mapped.
        g_state.alternateStack = nullptr;
    }
}

// Signal 0 marks a dump on request: the callback is not called, the signal actions stay as they
// are, and the id is dropped.
bool CrashSignalHandler::writeMinidump()
{
    char id[128] = {};
    return writeDump(0, nullptr, id, sizeof(id));
}

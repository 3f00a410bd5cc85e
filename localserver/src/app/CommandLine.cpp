/*
 * Turns the program's arguments into ServerOptions, or into a text to print with an exit code.
 * parse() walks the arguments once from left to right, stops at the first error or at a request
 * for help or the version, and then settles what depends on several options together. The folder
 * used when none is named comes from the environment. Nothing is opened, created or removed here.
 */
#include "app/CommandLine.h"

#include "util/DateTimeText.h"

#include <charconv>
#include <cstdlib>

namespace localserver {
namespace {

// Reads a whole decimal number within min and max, both included. std::from_chars takes a leading
// minus but no plus sign and no leading space, and it ignores the locale.
std::optional<long long> commandLineNumber(const std::string &text, long long min, long long max)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses a number with something after it: "80a" reads 80 but stops before the
    // "a". A number too large for long long comes back as an error, so it cannot wrap round into
    // the range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min
        || value > max)
        return std::nullopt;
    return value;
}

} // namespace

std::string CommandLine::usage()
{
    // These names, limits and defaults are plain text that nothing ties to parse(), so a new
    // option needs both a branch there and a line here.
    return "Usage: ferrow-localserver [options]\n"
           "The local stand-in of the Ferrow One service, on 127.0.0.1 only.\n"
           "The first line of output is the port it listens on.\n\n"
           "  --port N               port to listen on; 0 takes a free one (default 8088)\n"
           "  --data DIR             keep the database and signing key in DIR\n"
           "                         (default $XDG_DATA_HOME/ferrow-localserver)\n"
           "  --memory               keep nothing: an in-memory database, a fresh key\n"
           "  --demo                 seed the demo companies and sign-ins on first start\n"
           "  --reset-demo           remove the database and stored files of the data folder\n"
           "                         and seed the demo afresh (implies --demo)\n"
           "  --test-hooks           serve the test-only paths under /test/\n"
           "  --token-lifetime S     access-token lifetime in seconds (default 3600)\n"
           "  --keep-alive-ms MS     event-stream keep-alive interval (default 25000)\n"
           "  --threads N            worker threads that answer requests (default 64)\n"
           "  --head-deadline-ms MS  time from a request head's first byte to its end,\n"
           "                         and that a new connection may stay silent (default 10000)\n"
           "  --max-body BYTES       largest request body accepted (default 33554432)\n"
           "  --hash-cost standard|minimum\n"
           "                         Argon2id cost of stored passwords (default: minimum\n"
           "                         with --memory, else standard)\n"
           "  --mail-file FILE       append every code the server would mail (two-factor,\n"
           "                         password reset) to FILE, owner-only, as a mail catcher\n"
           "  --now DATETIME         start the service's clock at this moment instead of the\n"
           "                         system's (\"2027-12-31T23:30:00-06:00\"; without an\n"
           "                         offset UTC): the demo is seeded for its day\n"
           "  --verbose              log every request (method, path, status)\n"
           "  --version              print the version\n"
           "  --help                 print this help\n";
}

std::filesystem::path CommandLine::defaultDataDir()
{
    // Only an absolute path counts, as the XDG base directory rules ask; an empty or relative
    // value falls through to HOME. With HOME=/home/a the folder is
    // /home/a/.local/share/ferrow-localserver.
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "ferrow-localserver";
    if (const char *home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ferrow-localserver";
    // Without either variable the folder depends on where the program was started, so another
    // start directory finds other data.
    return std::filesystem::current_path() / "ferrow-localserver-data";
}

// Options may come in any order, and where one with a value is repeated the last one wins. A
// Message ends the parse, and the options read so far are dropped with it.
std::variant<ServerOptions, CommandLine::Message> CommandLine::parse(const std::vector<std::string> &args)
{
    ServerOptions options;
    auto fail = [](const std::string &text) {
        return Message { "ferrow-localserver: " + text + "\n" + usage(), 2 };
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Takes the next argument as it stands and moves i past it, so the loop does not read it
        // again as an option. It must be called once per option, since a second call would consume
        // another argument. At the end of the list it gives nullopt and leaves i alone.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        // A missing value and a bad one both give nullopt, so each numeric option needs a single
        // error text for the two cases.
        auto numeric = [&](long long min, long long max) -> std::optional<long long> {
            const auto text = value();
            return text ? commandLineNumber(*text, min, max) : std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            // Returns at once: an error in an earlier argument is reported instead of the help,
            // while later arguments are not looked at.
            return Message { usage(), 0 };
        } else if (arg == "--version") {
            return Message { std::string("ferrow-localserver ") + FERROW_LOCALSERVER_VERSION + "\n", 0 };
        } else if (arg == "--port") {
            const auto port = numeric(0, 65535);
            if (!port)
                return fail("--port needs a number from 0 to 65535");
            // The cast cannot lose anything, as the range was checked above.
            options.port = int(*port);
        } else if (arg == "--data") {
            const auto dir = value();
            if (!dir || dir->empty())
                return fail("--data needs a folder");
            options.dataDir = *dir;
        } else if (arg == "--memory") {
            options.memory = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--reset-demo") {
            options.demo = true;
            options.resetDemo = true;
        } else if (arg == "--test-hooks") {
            options.testHooks = true;
        } else if (arg == "--mail-file") {
            const auto file = value();
            if (!file || file->empty())
                return fail("--mail-file needs a file");
            options.mailFile = *file;
        } else if (arg == "--now") {
            const auto text = value();
            const auto at = text ? datetime::parseDateTime(*text, 0) : std::nullopt;
            if (!at)
                return fail("--now needs a date and time, such as 2027-12-31T23:30:00-06:00");
            // Rounds milliseconds down to whole seconds, before 1970 too. Division of integers
            // cuts toward zero, so -1 ms would become second 0; (-1 - 999) / 1000 gives -1
            // instead, and -1000 still gives -1. After 1970, 1500 ms gives 1.
            options.startAt = *at >= 0 ? *at / 1000 : (*at - 999) / 1000;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--token-lifetime") {
            const auto seconds = numeric(1, 365LL * 24 * 3600);
            if (!seconds)
                return fail("--token-lifetime needs a number of seconds, 1 or more");
            options.tokenLifetime = std::chrono::seconds(*seconds);
        } else if (arg == "--keep-alive-ms") {
            const auto ms = numeric(10, 3600LL * 1000);
            if (!ms)
                return fail("--keep-alive-ms needs a number of milliseconds, 10 or more");
            options.keepAlive = std::chrono::milliseconds(*ms);
        } else if (arg == "--threads") {
            const auto threads = numeric(2, 1024);
            if (!threads)
                return fail("--threads needs a number from 2 to 1024");
            options.threads = int(*threads);
        } else if (arg == "--head-deadline-ms") {
            const auto ms = numeric(10, 3600LL * 1000);
            if (!ms)
                return fail("--head-deadline-ms needs a number of milliseconds, 10 or more");
            options.headDeadline = std::chrono::milliseconds(*ms);
        } else if (arg == "--max-body") {
            // The upper limit is 17179869184 bytes, or 16 GiB. The LL is needed because shifting a
            // 32-bit int by 34 is undefined.
            const auto bytes = numeric(1024, 1LL << 34);
            if (!bytes)
                return fail("--max-body needs a number of bytes, 1024 or more");
            options.maxBodyBytes = std::size_t(*bytes);
        } else if (arg == "--hash-cost") {
            const auto cost = value();
            // An empty optional equals no text, so a missing value falls to the error below
            // without a test of its own.
            if (cost == "standard")
                options.hashCost = PasswordHasher::Cost::Standard;
            else if (cost == "minimum")
                options.hashCost = PasswordHasher::Cost::Minimum;
            else
                return fail("--hash-cost needs standard or minimum");
        } else {
            return fail("unknown option " + arg);
        }
    }
    // Checked after the loop, so that the order of the two options does not matter.
    if (options.memory && !options.dataDir.empty())
        return fail("--memory and --data exclude each other");
    // With --memory the folder stays empty; otherwise it is filled by now.
    if (!options.memory && options.dataDir.empty())
        options.dataDir = defaultDataDir();
    return options;
}

} // namespace localserver

#include "app/CommandLine.h"
#include "app/Server.h"
#include "util/Log.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace localserver;

int main(int argc, char **argv)
{
    const auto parsed = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto *message = std::get_if<CommandLine::Message>(&parsed)) {
        std::fputs(message->text.c_str(), message->exitCode == 0 ? stdout : stderr);
        return message->exitCode;
    }
    const auto &options = std::get<ServerOptions>(parsed);

    // SIGINT and SIGTERM are taken by one thread that stops the server; every
    // other thread (the pool included) inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        Server server(options);
        const int port = server.bind();
        // The first line of standard output is the port, nothing else.
        std::cout << port << std::endl;
        log::info("listening on http://127.0.0.1:" + std::to_string(port)
            + (options.memory ? " (in memory)" : " (data in " + options.dataDir.string() + ")"));

        std::thread stopper([&server, stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            log::info("stopping");
            server.stop();
        });
        server.run();
        // run() also ends when listening fails; let the stopper go then.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    } catch (const std::exception &e) {
        log::error(e.what());
        return 1;
    }
    return 0;
}

// dravix-simd: the simulated RIP server as a program.
//   dravix-simd [--port N] [--bind ADDR] [--root DIR] [--seed DIR] [--control-port N]
//               [--status-delay-ms N] [--server-name TEXT]
// Prints "ready port=<p> control=<c> token=<file> root=<dir>" on stdout once it listens: a
// control connection first sends the one line of <file>, which only this uid reads.
#include "ControlChannel.h"

#include <dravix/SimServer.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <condition_variable>
#include <string>

namespace {

std::mutex quitMu;
std::condition_variable quitCv;
bool quitting = false;

void requestQuit() {
    std::lock_guard lk(quitMu);
    quitting = true;
    quitCv.notify_all();
}

int usage() {
    std::cerr << "usage: dravix-simd [--port N] [--bind ADDR] [--root DIR] [--seed DIR] [--control-port N]"
                 " [--status-delay-ms N] [--server-name TEXT]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    dravix::SimServer::Options options;
    options.port = DRAVIX_SERVER_PORT;
    std::string seed;
    int controlPort = 0;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (i + 1 >= argc) return usage();
            const std::string value = argv[++i];
            if (arg == "--port") options.port = std::stoi(value);
            else if (arg == "--bind") options.bindAddress = value;
            else if (arg == "--root") options.root = value;
            else if (arg == "--seed") seed = value;
            else if (arg == "--control-port") controlPort = std::stoi(value);
            else if (arg == "--status-delay-ms") options.statusDelay = std::chrono::milliseconds(std::stoi(value));
            else if (arg == "--server-name") options.serverName = value;
            else return usage();
        }
    } catch (const std::exception&) {
        return usage();
    }
    if (options.root.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dravix-simd-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            std::cerr << "dravix-simd: cannot create a root folder\n";
            return 1;
        }
        options.root = tmpl;
    }
    options.log = [](const std::string& line) { std::cerr << "dravix-simd: " + line + "\n" << std::flush; };

    std::signal(SIGPIPE, SIG_IGN);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // every thread inherits the mask; one waits below

    dravix::SimServer server(options);
    if (!seed.empty() && !server.loadSeed(seed)) return 1;
    if (!server.start()) return 1;
    dravix::ControlChannel control(server, requestQuit);
    if (!control.listen("127.0.0.1", controlPort)) {
        std::cerr << "dravix-simd: cannot open the control port or write its token\n";
        return 1;
    }
    std::cout << "ready port=" << server.port() << " control=" << control.port() << " token=" << control.tokenPath()
              << " root=" << options.root << std::endl;

    std::thread signalWaiter([&signals] {
        int sig = 0;
        sigwait(&signals, &sig);
        requestQuit();
    });
    {
        std::unique_lock lk(quitMu);
        quitCv.wait(lk, [] { return quitting; });
    }
    server.stop();
    // The signal waiter may still be blocked: wake it with a signal of its own set.
    pthread_kill(signalWaiter.native_handle(), SIGTERM);
    signalWaiter.join();
    return 0;
}

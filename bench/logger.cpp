// The file logger against spdlog: a million lines written directly (spdlog flushing every line)
// and through the writer thread (spdlog's async logger).
//   bench-logger FOLDER RUNS
#include "Pairs.h"

#include <Logger/TarvoLogger.h>

#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kLines = 1000000;
constexpr const char* kText = "job 4711 sent to the server: 1048576 bytes in chunk 17 of 1024";

// Starts each run from an empty folder, so no run appends to the file of the one before. That
// clearing is part of the timed call, as it is in theirs().
void ours(const std::string& folder, int synchronous) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ITarvoLogger* log = GetNewLogger();
    log->Init(folder.c_str(), 5, synchronous);
    for (int i = 0; i < kLines; ++i) log->Log(3, kText);
    // Inside the timed call, so whatever the logger does on release counts, like the shutdown on
    // the other side.
    log->Release();
}

void theirs(const std::string& folder, bool async) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/spdlog.log";
    std::shared_ptr<spdlog::logger> log;
    if (async) {
        // Has to come before the async logger is made, which would otherwise create a default
        // pool. One worker drains a queue of 8192 entries; when it is full, the caller waits and
        // no line is dropped.
        spdlog::init_thread_pool(8192, 1);
        log = spdlog::basic_logger_mt<spdlog::async_factory>("async", file);
    } else {
        log = spdlog::basic_logger_mt("direct", file);
        log->flush_on(spdlog::level::trace);
    }
    for (int i = 0; i < kLines; ++i) log->info(kText);
    // The shutdown also drops the registered name, without which the next run could not create a
    // logger called async or direct again.
    log.reset();
    spdlog::shutdown();  // drains the async queue and ends its thread
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench-logger FOLDER RUNS\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = std::atoi(argv[2]);
    // Each side has its own subfolder, as both delete theirs completely at the start of a run.
    bench::pair("1,000,000 log lines, direct", "spdlog, flush each", runs, [&] { ours(folder + "/ours", 1); },
                [&] { theirs(folder + "/theirs", false); });
    bench::pair("1,000,000 log lines, queued", "spdlog async", runs, [&] { ours(folder + "/ours", 0); },
                [&] { theirs(folder + "/theirs", true); });
    return 0;
}

// One thread running queued jobs in order. Jobs never overlap, so a job may call back into the
// library (it runs outside every lock of the queue).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace dravix {

class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // false once stopped: the job is dropped.
    bool post(std::function<void()> job);
    // Drops queued jobs and waits for the running one, unless called from the worker's own
    // thread (then the thread ends after the current job). Nothing runs once this returns.
    void stop();
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    // Shared with the thread, so that a job may stop and destroy its own worker.
    struct State {
        std::mutex mu;
        std::condition_variable cv;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
    };
    static void run(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace dravix

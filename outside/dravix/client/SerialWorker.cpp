/*
 * Runs posted jobs one at a time on a single thread: post appends to a queue under the mutex, and
 * run takes the front job out and calls it with the mutex free. Stopping sets a flag that both
 * check under that mutex.
 */
#include "SerialWorker.h"

namespace dravix {

// The header declares state_ before thread_, so the state exists when the thread gets its copy.
SerialWorker::SerialWorker() : state_(std::make_shared<State>()), thread_(run, state_) {}

SerialWorker::~SerialWorker() {
    stop();
    if (thread_.joinable()) {
        if (onWorkerThread()) thread_.detach();  // the running job ends, then the thread
        else thread_.join();
    }
}

bool SerialWorker::post(std::function<void()> job) {
    {
        std::lock_guard lk(state_->mu);
        if (state_->stopping) return false;
        state_->jobs.push_back(std::move(job));
    }
    state_->cv.notify_one();
    return true;
}

void SerialWorker::stop() {
    // Outlives the locked block, so what the dropped jobs captured is destroyed with the mutex
    // free.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lk(state_->mu);
        state_->stopping = true;
        dropped.swap(state_->jobs);
    }
    state_->cv.notify_all();
    if (!onWorkerThread() && thread_.joinable()) thread_.join();
}

void SerialWorker::run(std::shared_ptr<State> state) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lk(state->mu);
            state->cv.wait(lk, [&] { return state->stopping || !state->jobs.empty(); });
            if (state->stopping) return;
            job = std::move(state->jobs.front());
            state->jobs.pop_front();
        }
        try {
            job();
        } catch (...) {
            // A failing job must not end the worker; the job reports its own errors.
        }
    }
}

}  // namespace dravix

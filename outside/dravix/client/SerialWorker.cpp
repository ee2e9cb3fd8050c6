#include "SerialWorker.h"

namespace dravix {

SerialWorker::SerialWorker() : thread_([this] { run(); }) {}

SerialWorker::~SerialWorker() {
    stop();
    if (thread_.joinable()) {
        if (onWorkerThread()) thread_.detach();
        else thread_.join();
    }
}

bool SerialWorker::post(std::function<void()> job) {
    {
        std::lock_guard lk(mu_);
        if (stopping_) return false;
        jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
    return true;
}

void SerialWorker::stop() {
    {
        std::lock_guard lk(mu_);
        stopping_ = true;
        jobs_.clear();
    }
    cv_.notify_all();
    if (!onWorkerThread() && thread_.joinable()) thread_.join();
}

void SerialWorker::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lk(mu_);
            cv_.wait(lk, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            job();
        } catch (...) {
            // A failing job must not end the worker; the job reports its own errors.
        }
    }
}

}  // namespace dravix

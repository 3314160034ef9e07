#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that take jobs in the order given, for work that needs neither the GL context nor the scene
/// (decoding pictures, say). A job's result comes back through its future. When the pool ends, the jobs that run
/// are finished and the ones not yet begun are dropped, which breaks their futures.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Threads enough to keep the main one busy with what only it can do, and few enough to leave cores to the rest.
    static int suitableThreads();

    template <class Job>
    std::future<std::invoke_result_t<Job&>> run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
        auto result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }

private:
    void push(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<std::function<void()>> jobs_;
    // Last, so that the threads are stopped and joined before the queue goes.
    std::vector<std::jthread> threads_;
};

WorkerPool& workers();

} // namespace engine

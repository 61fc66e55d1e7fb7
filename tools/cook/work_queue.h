#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Cook {

/// Work for a number of threads. A piece of work may add more.
class WorkQueue {
public:
    void Add(std::function<void()> work);
    /// Returns when nothing is queued or running.
    void RunAll(int threadCount);

private:
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Queued;
    int m_Running = 0;
};

}  // namespace Cook

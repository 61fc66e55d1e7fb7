#include "tools/cook/work_queue.h"

#include <thread>
#include <vector>

namespace Cook {

void WorkQueue::Add(std::function<void()> work) {
    const std::lock_guard lock(m_Mutex);
    m_Queued.push_back(std::move(work));
    m_Changed.notify_one();
}

void WorkQueue::RunAll(int threadCount) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i) threads.emplace_back([this] { Work(); });
}

void WorkQueue::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return !m_Queued.empty() || m_Running == 0; });
        if (m_Queued.empty()) return;
        // Newest first, so that a job's conversions finish and free their recipes before the next job starts.
        std::function<void()> work = std::move(m_Queued.back());
        m_Queued.pop_back();
        ++m_Running;
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
        --m_Running;
        m_Changed.notify_all();
    }
}

}  // namespace Cook

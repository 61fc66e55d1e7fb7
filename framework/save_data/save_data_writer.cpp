/*
 * Runs posted jobs one after another on a single worker thread and carries their failures back to
 * the thread that polls. `Post` numbers and queues a job, `Run` takes jobs from the front and
 * records the last finished number and what threw, and `Poll` turns those records into callbacks.
 * The mutex guards the queue, flags and results that both threads touch.
 */
#include "framework/save_data/save_data_writer.h"

#include <cstdio>
#include <optional>

#include "engine/core/crypto.h"

namespace Fwk {

SaveDataWriter& SaveDataWriter::instance() {
    static SaveDataWriter s_Instance;
    return s_Instance;
}

SaveDataWriter::~SaveDataWriter() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Changed.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

uint64_t SaveDataWriter::Post(std::function<void()> work, Callback<SaveFailure> onFailed) {
    m_OnFailed.emplace(++m_Posted, std::move(onFailed));
    {
        const std::scoped_lock lock(m_Mutex);
        m_Queue.push_back({std::move(work), m_Posted});
        if (!m_Thread.joinable()) m_Thread = std::thread(&SaveDataWriter::Run, this);
    }
    m_Changed.notify_all();
    return m_Posted;
}

void SaveDataWriter::Drain() {
    {
        std::unique_lock lock(m_Mutex);
        // An empty queue is not enough: the last job leaves the queue before it runs, so the busy
        // flag must be down too.
        m_Changed.wait(lock, [this] { return m_Queue.empty() && !m_IsBusy; });
    }
    Poll();
}

void SaveDataWriter::Poll() {
    std::vector<std::pair<uint64_t, SaveFailure>> failed;
    uint64_t finished = 0;
    {
        const std::scoped_lock lock(m_Mutex);
        failed.swap(m_Failed);
        finished = m_Finished;
    }
    std::vector<std::pair<Callback<SaveFailure>, SaveFailure>> calls;
    for (const auto& [number, failure] : failed) calls.emplace_back(m_OnFailed.at(number), failure);
    // Jobs finish in the order of their numbers, so with 5 posted and 3 finished, entries 1 to 3
    // go and 4 and 5 stay.
    m_OnFailed.erase(m_OnFailed.begin(), m_OnFailed.upper_bound(finished));
    m_Polled = finished;
    // Called last and from copies, so that a callback may post or poll again without disturbing
    // the map or this loop.
    for (const auto& [onFailed, failure] : calls) onFailed(failure);
}

void SaveDataWriter::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return !m_Queue.empty() || m_IsStopping; });
        // Stopping ends the thread only once the queue is empty, so jobs still waiting at
        // destruction are run.
        if (m_Queue.empty()) return;
        Job job = std::move(m_Queue.front());
        m_Queue.pop_front();
        m_IsBusy = true;
        lock.unlock();
        std::optional<SaveFailure> failure;
        try {
            job.work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cannot save: %s\n", error.what());
            failure = SaveFailureOf(error);
        }
        // Now rather than as the thread ends, which may come after the library has been cleaned up.
        ReleaseCryptoThread();
        lock.lock();
        if (failure) m_Failed.emplace_back(job.number, *failure);
        m_Finished = job.number;
        m_IsBusy = false;
        m_Changed.notify_all();
    }
}

}  // namespace Fwk

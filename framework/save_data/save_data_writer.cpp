#include "framework/save_data/save_data_writer.h"

#include <cstdio>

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

void SaveDataWriter::Post(std::function<void()> work, Callback<> onFailed) {
    m_OnFailed.emplace(++m_Posted, std::move(onFailed));
    {
        const std::scoped_lock lock(m_Mutex);
        m_Queue.push_back({std::move(work), m_Posted});
        if (!m_Thread.joinable()) m_Thread = std::thread(&SaveDataWriter::Run, this);
    }
    m_Changed.notify_all();
}

void SaveDataWriter::Drain() {
    {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Queue.empty() && !m_IsBusy; });
    }
    Poll();
}

void SaveDataWriter::Poll() {
    std::vector<uint64_t> failed;
    uint64_t finished = 0;
    {
        const std::scoped_lock lock(m_Mutex);
        failed.swap(m_Failed);
        finished = m_Finished;
    }
    std::vector<Callback<>> calls;
    for (const uint64_t number : failed) calls.push_back(m_OnFailed.at(number));
    m_OnFailed.erase(m_OnFailed.begin(), m_OnFailed.upper_bound(finished));
    for (const Callback<>& onFailed : calls) onFailed();
}

void SaveDataWriter::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return !m_Queue.empty() || m_IsStopping; });
        if (m_Queue.empty()) return;
        Job job = std::move(m_Queue.front());
        m_Queue.pop_front();
        m_IsBusy = true;
        lock.unlock();
        bool isFailed = false;
        try {
            job.work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cannot save: %s\n", error.what());
            isFailed = true;
        }
        lock.lock();
        if (isFailed) m_Failed.push_back(job.number);
        m_Finished = job.number;
        m_IsBusy = false;
        m_Changed.notify_all();
    }
}

}  // namespace Fwk

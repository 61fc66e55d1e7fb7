/*
 * Warms up lists of shader variants, one list at a time for each cache component. A request is
 * answered at once if its list is ready; otherwise its callback waits until the `WarmUp` task has
 * gone through the loaded list. A request for another path, through a different list or a changed
 * graphics quality, drops the old list first.
 */
#include "app/general/shader_cache.h"

#include "app/general/performance/shader_variant_collection_list.h"
#include "app/general/user_settings.h"
#include "engine/render/material.h"
#include "framework/core/singleton.h"
#include "framework/resource/resource_organizer.h"

namespace App {
namespace {

// Ath20n and Ath40n share the list of Ath10n, so moving between the three at one quality level
// keeps what is already warmed up.
std::string ListName(ShaderCache::Id id) {
    using enum ShaderCache::Id;
    switch (id) {
        case None:
        case Ath3sn:
        case Shotkn: return "";
        case Ath20n:
        case Ath40n: return ListName(Ath10n);
        default: return std::string(EnumName(id));
    }
}

}  // namespace

REGISTER(ShaderCacheBase);
REGISTER(ShaderCache);
REGISTER(ShaderCacheCommon);

void ShaderCacheBase::ReleaseAll() {
    // The task stops before the handle is unloaded, because it polls that handle while it waits.
    StopAllTasks();
    m_IsCacheAll = false;
    m_LoadedCallbacks.clear();
    Fwk::ResourceOrganizer::Unload(m_LoadBundleHandler);
}

void ShaderCacheBase::Cache(std::string_view listName, bool isSpreadOverFrames, Callback<> endFunc) {
    if (!m_EnabledCache) {
        endFunc();
        return;
    }
    const std::string path = CreateBundlePath(listName);
    if (m_LoadBundleHandler && m_LoadBundleHandler->filePath() != path) {
        ReleaseAll();
    }
    if (m_IsCacheAll) {
        endFunc();
        return;
    }
    // Queued before the task starts, so that the task finds it however soon it finishes. A request
    // that joins a running load only adds its callback; the first one has settled how the work is
    // spread.
    m_LoadedCallbacks.push_back(std::move(endFunc));
    if (!m_LoadBundleHandler) {
        m_LoadBundleHandler =
            Fwk::ResourceOrganizer::Load<ShaderVariantCollectionList>(path, {}, Fwk::ResourceLevel::GLOBAL);
        StartTask(WarmUp(isSpreadOverFrames));
    }
}

std::string ShaderCacheBase::CreateBundlePath(std::string_view listName) {
    // The order follows `GraphicsQualityLevel`: Low is 0, Mid 1 and High 2.
    constexpr std::array SUFFIXES{BUNDLE_SHADER_CACHE_LIST_PATH_SUFFIX_LOW, BUNDLE_SHADER_CACHE_LIST_PATH_SUFFIX_MID,
                                  BUNDLE_SHADER_CACHE_LIST_PATH_SUFFIX_HIGH};
    const auto level = static_cast<size_t>(UserSettings::SharedInstance().graphicsQualityLevel());
    return fmt::format("{}{}{}", BUNDLE_SHADER_CACHE_LIST_PATH_PREFIX, listName, SUFFIXES.at(level));
}

Task ShaderCacheBase::WarmUp(bool isSpreadOverFrames) {
    while (!m_LoadBundleHandler->isDone()) {
        co_await NextTick();
    }
    if (const auto list = m_LoadBundleHandler->asset<ShaderVariantCollectionList>()) {
        for (const auto& collection : list->GetAll()) {
            collection->WarmUp();
            if (isSpreadOverFrames) {
                // The wait follows the last collection too, so three collections take three ticks
                // before the callbacks run.
                co_await NextTick();
            }
        }
    }
    m_IsCacheAll = true;
    // The flag is set and the queue emptied before the calls, so a callback may ask for the same
    // list again: it is answered at once and does not alter the vector being walked.
    for (const Callback<>& callback : std::exchange(m_LoadedCallbacks, {})) {
        callback();
    }
}

ShaderCache& ShaderCache::SharedInstance() {
    return Fwk::SharedComponent<ShaderCache>("ShaderCache");
}

void ShaderCache::CacheAll(Id id, Callback<> endFunc) {
    Cache(ListName(id), false, std::move(endFunc));
}

ShaderCacheCommon& ShaderCacheCommon::SharedInstance() {
    return Fwk::SharedComponent<ShaderCacheCommon>("ShaderCacheCommon");
}

}  // namespace App

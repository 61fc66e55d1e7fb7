/*
 * Keeps the list of bound sound packs, and binds or unbinds them over several frames. Binder holds
 * the records beside the pack binder itself; CriBindManager runs the tasks that change both,
 * waiting a tick after each pack it handles, and reports through a callback at the end.
 */
#include "app/sound/binder.h"

#include "app/sound/cri_sound_manager.h"

namespace App::Sound {

void Binder::AddBindInfo(const std::string& targetPath, uint32_t bindId, std::vector<std::string> fileNames) {
    if (m_IsDisposed) return;
    // The stem drops folder and extension: "bgm/title.cpk" is recorded as "title".
    m_BindInfoList.push_back({targetPath, std::filesystem::path(targetPath).stem(), std::move(fileNames), bindId});
}

bool Binder::IsBinding(const std::string& targetPath) const {
    return std::ranges::count(m_BindInfoList, targetPath, &BindInfo::bindPath) > 0;
}

bool Binder::IsBinding(uint32_t bindId) const {
    return std::ranges::count(m_BindInfoList, bindId, &BindInfo::bindId) > 0;
}

void Binder::Dispose() {
    // From here on AddBindInfo ignores what it is given, so the list cannot fill again.
    m_IsDisposed = true;
    Clear();
    m_CriFsBinder = {};
}

REGISTER(CriBindManager);

// It hangs under the sound manager, so that a change of screen does not cut an install short.
Ref<CriBindManager> CriBindManager::Create() {
    const Ref<Transform> parent =
        CRISoundManager::isExistInstance() ? CRISoundManager::instance().transform() : nullptr;
    return GameObject::Create("CriBindManager", parent)->AddComponent<CriBindManager>();
}

void CriBindManager::Bind(std::vector<std::string> cpkFilePaths, std::shared_ptr<Binder> binder,
                          Callback<std::vector<std::string>> onFinish) {
    StartTask(RunBind(std::move(cpkFilePaths), std::move(binder), std::move(onFinish)));
}

void CriBindManager::UnbindAll(std::shared_ptr<Binder> binder, Callback<> onFinish) {
    StartTask(RunUnbind(std::move(binder), std::move(onFinish)));
}

Task CriBindManager::RunBind(std::vector<std::string> cpkFilePaths, std::shared_ptr<Binder> binder,
                             Callback<std::vector<std::string>> onFinish) {
    std::vector<std::string> failed;
    for (const std::string& path : cpkFilePaths) {
        // This also skips a path listed twice, once its first entry has been bound.
        if (binder->IsBinding(path)) continue;
        if (const std::optional<uint32_t> bindId = binder->criFsBinder().Bind(path)) {
            binder->AddBindInfo(path, *bindId, {});
        } else {
            failed.push_back(path);
        }
        co_await NextTick();
    }
    // Called even when every path was bound, and the list is then empty.
    onFinish(std::move(failed));
}

Task CriBindManager::RunUnbind(std::shared_ptr<Binder> binder, Callback<> onFinish) {
    // A copy, because the binder's own list may change while the loop waits between ticks.
    const std::vector<BindInfo> packs = binder->bindInfoList();
    for (const BindInfo& pack : packs) {
        binder->criFsBinder().Unbind(pack.bindId);
        co_await NextTick();
    }
    binder->Clear();
    onFinish();
}

}  // namespace App::Sound

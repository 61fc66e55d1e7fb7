/*
 * Runs the pool of players and the list of playing handles, and loads the sound data behind them.
 * A play request first looks up the cue; only if it exists is a player started and a handle
 * recorded. `OnUpdate` then drops ended handles, updates or frees the players and raises the
 * events for started and stopped sounds. Sheets are kept by name, and category data is cached for
 * as long as the configuration stays the same.
 */
#include "framework/sound/cri_audio_manager.h"

#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace Fwk::CRI {
namespace {

// With a binder the path is looked up in the pack; otherwise it names a whole file in the asset
// folder.
Audio::FileRange Locate(const std::string& path, const Audio::PackBinder* binder) {
    if (binder) return binder->Find(path);
    Assets::CheckFile(path);
    return Audio::FileRange::Whole(Files::Path(Assets::folder()) / path);
}

}  // namespace

REGISTER(CRIAudioManager);

void CRIAudioManager::OnCreateSingleton() {
    constexpr size_t USUAL_PLAYER_COUNT = 32;
    // Only spares reallocation; the pool may grow beyond this number.
    m_Players.reserve(USUAL_PLAYER_COUNT);
    if (!m_criAtom) m_criAtom = gameObject()->GetOrAddComponent<AudioRuntime>();
}

void CRIAudioManager::OnDestroySingleton() {
    FinalizeCRIAtomPlayers();
    onSomeAudioStopped.Clear();
    onSomeAudioPlay.Clear();
}

void CRIAudioManager::InitializeCRIAtomPlayers() {
    if (!Platform::isHeadless()) Audio::Open(Audio::Output::Device);
}

void CRIAudioManager::FinalizeCRIAtomPlayers() {
    // The players go before the output is closed.
    for (const auto& player : m_Players) player->Dispose();
    Audio::Close();
}

void CRIAudioManager::OnUpdate() {
    // Ended handles leave the list before the events are raised, so a listener no longer finds
    // them among the playing ones.
    if (std::erase_if(m_playingAudioHandles, [](const auto& handle) { return !handle->isPlaying(); }) > 0) {
        m_AnyStopped = true;
    }
    UpdatePlayers();
    // The flags are cleared before the calls, so a sound that a listener starts is reported in the
    // next update. Several starts between two updates raise one event.
    if (std::exchange(m_AnyPlaying, false)) onSomeAudioPlay();
    if (std::exchange(m_AnyStopped, false)) onSomeAudioStopped();
}

void CRIAudioManager::UpdatePlayers() {
    // Runs backwards because `DestroyAtomPlayer` erases from this list: removing index 2 of 5
    // shifts only 3 and 4, which are already done.
    for (size_t i = m_Players.size(); i-- > 0;) {
        AtomPlayer& player = *m_Players[i];
        const AtomPlayer::Status status = player.status();
        if (status != AtomPlayer::Status::PlayEnd && status != AtomPlayer::Status::Error) {
            player.Update();
        } else if (!player.manualDispose) {
            DestroyAtomPlayer(m_Players[i]);
        }
    }
}

void CRIAudioManager::OnApplicationPause(bool paused) {
    if (!m_autoPause) return;
    // Must come before the loops pause anything, or everything would count as paused beforehand
    // and nothing would resume. If A was paused and B was playing, only B is paused here and later
    // resumed.
    if (paused) RecordPaused();
    for (const Ref<SoundSource>& source : sources()) {
        if (!m_PausedSources.contains(source->name())) source->Pause(paused);
    }
    for (const auto& player : m_Players) {
        if (!m_PausedPlayers.contains(player)) player->Pause(paused);
    }
    // While the application is paused the records are kept, since the resuming call needs them.
    if (paused) return;
    m_PausedSources.clear();
    m_PausedPlayers.clear();
}

void CRIAudioManager::RecordPaused() {
    m_PausedSources.clear();
    m_PausedPlayers.clear();
    for (const Ref<SoundSource>& source : sources()) {
        if (source->isPaused()) m_PausedSources.insert(source->name());
    }
    for (const auto& player : m_Players) {
        if (player->isPaused()) m_PausedPlayers.insert(player);
    }
}

std::shared_ptr<AtomPlayer> CRIAudioManager::CreateAtomPlayer(bool loop) {
    // The second argument is `manualDispose`: `UpdatePlayers` will not free this player, so the
    // caller has to pass it to `DestroyAtomPlayer`.
    return m_Players.emplace_back(std::make_shared<AtomPlayer>(loop, true));
}

// Takes its argument by value because `UpdatePlayers` passes an element of the very list that is
// erased from; a reference would change during the erasure.
void CRIAudioManager::DestroyAtomPlayer(std::shared_ptr<AtomPlayer> atomPlayer) {
    if (atomPlayer) atomPlayer->Dispose();
    std::erase(m_Players, atomPlayer);
}

Ref<SoundSource> CRIAudioManager::CreateSource(const std::string& name) {
    const Ref<SoundSource> source = GameObject::Create(name, transform())->AddComponent<SoundSource>();
    source->use3dPositioning = false;
    return source;
}

// `place` is empty, a position or a transform, and so picks the constructor of `AtomPlayer`. The
// two `false` are `loop` and `manualDispose`, which leaves it to the pool to free the player. The
// cue is checked first, so a missing one adds no player.
template <class... Place>
AudioHandlePtr CRIAudioManager::PlayOnNewPlayer(const std::string& cueName, const std::string& cueSheetName,
                                                Place... place) {
    CueInfo info;
    if (!GetPlayableCueInfo(cueName, cueSheetName, info)) return NullHandle::Create();
    m_Players.push_back(std::make_shared<AtomPlayer>(place..., false, false));
    return PlayOn(m_Players.back(), cueName, cueSheetName, info);
}

AudioHandlePtr CRIAudioManager::PlayOn(std::shared_ptr<AtomPlayer> player, const std::string& cueName,
                                       const std::string& cueSheetName, const CueInfo& info) {
    const Audio::Playback playback = player->Play(cueSheetName, cueName);
    // Only noted here; `OnUpdate` raises the event.
    m_AnyPlaying = true;
    return m_playingAudioHandles.emplace_back(
        std::make_shared<CRIAudioHandle>(cueName, cueSheetName, info.categories, playback, std::move(player)));
}

AudioHandlePtr CRIAudioManager::Play(const std::string& cueName, const std::string& cueSheetName,
                                     std::shared_ptr<AtomPlayer> player) {
    // A player that is passed in is used again, with the volume, pitch and controls it already
    // has.
    if (!player) return PlayOnNewPlayer(cueName, cueSheetName);
    CueInfo info;
    if (!GetPlayableCueInfo(cueName, cueSheetName, info)) return NullHandle::Create();
    return PlayOn(std::move(player), cueName, cueSheetName, info);
}

AudioHandlePtr CRIAudioManager::Play(const std::string& cueName, const std::string& cueSheetName, Vec3 position) {
    return PlayOnNewPlayer(cueName, cueSheetName, position);
}

AudioHandlePtr CRIAudioManager::Play(const std::string& cueName, const std::string& cueSheetName,
                                     Ref<Transform> transform) {
    // A null transform means a sound without a place.
    return transform ? PlayOnNewPlayer(cueName, cueSheetName, transform) : PlayOnNewPlayer(cueName, cueSheetName);
}

void CRIAudioManager::Stop() {
    // Stopping does not change the list; the handles leave it in `OnUpdate`.
    for (const auto& handle : m_playingAudioHandles) handle->Stop();
}

void CRIAudioManager::Stop(const std::string& category) {
    if (Audio::Category info; GetCategoryInfo(category, info)) Stop(info.id);
}

void CRIAudioManager::Stop(uint32_t categoryID) {
    for (const auto& handle : m_playingAudioHandles) {
        if (HasCategory(*handle, categoryID)) handle->Stop();
    }
}

void CRIAudioManager::Pause(bool sw) {
    // Reaches the sources only; sounds started by `Play` are paused by category or through their
    // handles.
    for (const Ref<SoundSource>& source : sources()) source->Pause(sw);
}

void CRIAudioManager::Pause(bool sw, const std::string& category) {
    if (Audio::Category info; GetCategoryInfo(category, info)) Pause(sw, info.id);
}

void CRIAudioManager::Pause(bool sw, uint32_t categoryID) {
    for (const auto& handle : m_playingAudioHandles) {
        if (HasCategory(*handle, categoryID)) handle->playBack().Pause(sw);
    }
}

void CRIAudioManager::SetVolume(const std::string& category, float volume) {
    if (Audio::Category info; GetCategoryInfo(category, info)) SetVolume(info.id, volume);
}

float CRIAudioManager::GetVolume(const std::string& category) {
    Audio::Category info;
    // An unknown category reads as 0, just like a silent one.
    return GetCategoryInfo(category, info) ? GetVolume(info.id) : 0.0f;
}

void CRIAudioManager::SetMasterVolume(float volume) {
    m_MasterVolume = Clamp01(volume);
    // `volume()` leaves out the master volume, so setting it again swaps the factor instead of
    // piling it up: a player at 1 under a master of 0.5, set twice, sounds at 0.5 and not at 0.25.
    for (const auto& player : m_Players) player->SetVolume(player->volume());
}

CRIAudioManager::CueSheetPtr CRIAudioManager::LoadCueSheet(const std::string& cueSheetName,
                                                           const std::string& cueSheetPathAcb,
                                                           const std::string& cueSheetPathAwb,
                                                           const Audio::PackBinder* binder) {
    // A name that is already loaded wins, whatever the paths say; unload it first to use other
    // files.
    if (CueSheetPtr loaded = GetCueSheet(cueSheetName)) return loaded;
    try {
        const CueSheetPtr sheet =
            Audio::AddCueSheet(cueSheetName, Locate(cueSheetPathAcb, binder), Locate(cueSheetPathAwb, binder));
        return m_CueSheetDictionary[cueSheetName] = sheet;
    } catch (const std::exception&) {
        // Callers also ask for the sheets of sports and characters that have none.
        Audio::RemoveCueSheet(cueSheetName);
        // Null is an ordinary answer. The removal just before clears whatever the failed attempt
        // may have registered under the name.
        return nullptr;
    }
}

CRIAudioManager::CueSheetPtr CRIAudioManager::LoadCueSheet(const std::string& cueSheetName,
                                                           const std::string& cueSheetPath,
                                                           const Audio::PackBinder* binder) {
    // "bgm/title" stands for "bgm/title.acb" and "bgm/title.awb".
    return LoadCueSheet(cueSheetName, cueSheetPath + ".acb", cueSheetPath + ".awb", binder);
}

CRIAudioManager::CueSheetPtr CRIAudioManager::GetCueSheet(const std::string& name) const {
    const auto found = m_CueSheetDictionary.find(name);
    return found == m_CueSheetDictionary.end() ? nullptr : found->second;
}

void CRIAudioManager::UnloadCueSheet(const std::string& cueSheetName) {
    // A name that was not loaded through this manager is ignored.
    if (m_CueSheetDictionary.erase(cueSheetName) > 0) Audio::RemoveCueSheet(cueSheetName);
}

void CRIAudioManager::UnloadAllCueSheet() {
    // The dictionary is emptied first, and the loop runs over the detached copy.
    for (const auto& [name, sheet] : std::exchange(m_CueSheetDictionary, {})) Audio::RemoveCueSheet(name);
}

void CRIAudioManager::RegisterACF(const std::string& acfFile, const Audio::PackBinder* binder, bool isObb) {
    if (acfFile.empty()) return;
    m_criAtom->acfFile = acfFile;
    // The cached categories belong to the previous configuration.
    m_categoryInfos.clear();
    // With `isObb` the file comes from the user folder and `binder` is not used.
    Audio::RegisterConfiguration(isObb ? Audio::FileRange::Whole(Files::userFolder() / acfFile)
                                       : Locate(acfFile, binder));
}

void CRIAudioManager::UnregisterACF() {
    Audio::UnregisterConfiguration();
    m_categoryInfos.clear();
    m_criAtom->acfFile.clear();
}

bool CRIAudioManager::GetCategoryInfo(const std::string& name, Audio::Category& category) {
    if (!m_categoryInfos.contains(name)) {
        const std::optional<Audio::Category> found = Audio::FindCategory(name);
        // Misses are not cached, so a name asked for too early can still be found after a
        // configuration is registered.
        if (!found) return false;
        m_categoryInfos[name] = *found;
    }
    category = m_categoryInfos[name];
    return true;
}

bool CRIAudioManager::GetCategories(const std::string& cueName, const std::string& cueSheetName,
                                    std::vector<uint16_t>& categories) const {
    CueInfo info;
    const bool isFound = GetCueInfo(cueName, cueSheetName, info);
    // For an unknown cue `info` is blank, so the caller's list is emptied as well.
    categories = std::move(info.categories);
    return isFound;
}

bool CRIAudioManager::HasCategory(const std::string& cueName, const std::string& cueSheetName,
                                  uint32_t categoryID) const {
    std::vector<uint16_t> categories;
    return GetCategories(cueName, cueSheetName, categories) && std::ranges::count(categories, categoryID) > 0;
}

bool CRIAudioManager::HasCategory(const ICRIAudioHandle& handle, uint32_t categoryID) const {
    return std::ranges::count(handle.categories(), categoryID) > 0;
}

bool CRIAudioManager::GetCueInfo(const std::string& cueName, const std::string& cueSheetName, CueInfo& cueinfo) {
    // Cleared first, so that a failed lookup leaves no data of an earlier cue.
    cueinfo = {};
    const CueSheetPtr sheet = GetAcb(cueSheetName);
    const Audio::Cue* cue = sheet ? sheet->FindCue(cueName) : nullptr;
    if (cue) cueinfo = {cue->lengthMs(), Audio::CategoriesOf(*cue), cue->limit, cue->minDistance, cue->maxDistance};
    return cue != nullptr;
}

bool CRIAudioManager::GetPlayableCueInfo(const std::string& cueName, const std::string& cueSheetName,
                                         CueInfo& cueinfo) {
    if (GetCueInfo(cueName, cueSheetName, cueinfo)) return true;
    // A loaded sheet without the cue is a fault in the data or the name. A sheet that is not
    // loaded passes silently, because some sheets do not exist.
    if (GetAcb(cueSheetName)) ReportFault("the sheet {} has no cue {}", cueSheetName, cueName);
    return false;
}

bool CRIAudioManager::IsPlaying(const std::string& cueName, const std::string& cueSheetName) const {
    return GetPlayingHandle(cueName, cueSheetName) != nullptr;
}

AudioHandlePtr CRIAudioManager::GetPlayingHandle(const std::string& cueName, const std::string& cueSheetName) const {
    for (const auto& handle : m_playingAudioHandles) {
        // New handles are appended, so of several sounds of the same cue the oldest is returned.
        if (handle->cueName() == cueName && handle->sheetName() == cueSheetName) return handle;
    }
    // Unlike `Play`, this gives a real null, which callers must check.
    return nullptr;
}

}  // namespace Fwk::CRI

#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/components.h"
#include "framework/core/singleton.h"
#include "framework/sound/cri_audio_handle.h"

namespace Fwk::CRI {

/// The pool of players: starts sounds, tracks their handles, and keeps the loaded sheets and the configuration.
/// Relative paths are below the shipped files, or inside the packs of a binder when one is given.
class CRIAudioManager : public SingletonBehaviour<CRIAudioManager> {
    REFLECT(CRIAudioManager, Component, FIELDS(m_criAtom))

public:
    using CueSheetPtr = std::shared_ptr<const Audio::CueSheet>;

    /// A player that lives until `DestroyAtomPlayer`.
    std::shared_ptr<AtomPlayer> CreateAtomPlayer(bool loop);
    void DestroyAtomPlayer(std::shared_ptr<AtomPlayer> atomPlayer);
    Ref<SoundSource> CreateSource(const std::string& name);

    /// Without a player the sound gets one of its own. A cue that is not loaded gives a `NullHandle`.
    AudioHandlePtr Play(const std::string& cueName, const std::string& cueSheetName,
                        std::shared_ptr<AtomPlayer> player = nullptr);
    AudioHandlePtr Play(const std::string& cueName, const std::string& cueSheetName, Vec3 position);
    AudioHandlePtr Play(const std::string& cueName, const std::string& cueSheetName, Ref<Transform> transform);

    void Stop();
    void Stop(const std::string& category);
    void Stop(uint32_t categoryID);
    /// Reaches only the sound sources below the manager.
    void Pause(bool sw);
    void Pause(bool sw, const std::string& category);
    void Pause(bool sw, uint32_t categoryID);
    void SetVolume(const std::string& category, float volume);
    void SetVolume(uint32_t categoryId, float volume) { Audio::SetCategoryVolume(categoryId, volume); }
    float GetVolume(const std::string& category);
    float GetVolume(uint32_t categoryId) const { return Audio::GetCategoryVolume(categoryId); }

    /// Null when the files are missing or damaged. A name that is loaded already keeps its sheet.
    CueSheetPtr LoadCueSheet(const std::string& cueSheetName, const std::string& cueSheetPathAcb,
                             const std::string& cueSheetPathAwb, const Audio::PackBinder* binder);
    CueSheetPtr LoadCueSheet(const std::string& cueSheetName, const std::string& cueSheetPath,
                             const Audio::PackBinder* binder);
    CueSheetPtr GetCueSheet(const std::string& name) const;
    void UnloadCueSheet(const std::string& cueSheetName);
    void UnloadAllCueSheet();
    /// Sheets load inside the call.
    bool IsLoadingAllCueSheet() const { return false; }

    /// With `isObb` the file lies in the user's folder.
    void RegisterACF(const std::string& acfFile, const Audio::PackBinder* binder, bool isObb);
    void UnregisterACF();
    const std::string& GetACF() const { return m_criAtom->acfFile; }

    bool GetCategoryInfo(const std::string& name, Audio::Category& category);
    bool GetCategories(const std::string& cueName, const std::string& cueSheetName,
                       std::vector<uint16_t>& categories) const;
    bool HasCategory(const std::string& cueName, const std::string& cueSheetName, uint32_t categoryID) const;
    bool HasCategory(const ICRIAudioHandle& handle, uint32_t categoryID) const;
    static bool GetCueInfo(const std::string& cueName, const std::string& cueSheetName, CueInfo& cueinfo);
    /// The same for a cue about to be played: one of a sheet that is not loaded is silent, as callers may allow, but
    /// one that a loaded sheet lacks is a fault.
    static bool GetPlayableCueInfo(const std::string& cueName, const std::string& cueSheetName, CueInfo& cueinfo);
    static CueSheetPtr GetAcb(const std::string& cueSheetName) { return Audio::FindCueSheet(cueSheetName); }

    /// A sound that has ended is still found until the next update.
    bool IsPlaying(const std::string& cueName, const std::string& cueSheetName) const;
    /// The one started first, or null.
    AudioHandlePtr GetPlayingHandle(const std::string& cueName, const std::string& cueSheetName) const;
    std::vector<std::shared_ptr<CRIAudioHandle>> playingAudioHandles() const { return m_playingAudioHandles; }

    float masterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume);
    /// Whether sounds pause while the application is in the background.
    bool autoPause() const { return m_autoPause; }
    void SetAutoPause(bool autoPause) { m_autoPause = autoPause; }
    Ref<AudioRuntime> criAtom() const { return m_criAtom; }

    /// Each is raised at most once a frame.
    Event<> onSomeAudioStopped;
    Event<> onSomeAudioPlay;

private:
    void OnCreateSingleton() override;
    void OnDestroySingleton() override;
    void OnStart() override { InitializeCRIAtomPlayers(); }
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    void InitializeCRIAtomPlayers();
    void FinalizeCRIAtomPlayers();
    template <class... Place>
    AudioHandlePtr PlayOnNewPlayer(const std::string& cueName, const std::string& cueSheetName, Place... place);
    AudioHandlePtr PlayOn(std::shared_ptr<AtomPlayer> player, const std::string& cueName,
                          const std::string& cueSheetName, const CueInfo& info);
    void UpdatePlayers();
    void RecordPaused();
    std::vector<Ref<SoundSource>> sources() const { return GetComponentsInChildren<SoundSource>(); }

    std::vector<std::shared_ptr<AtomPlayer>> m_Players;
    bool m_AnyPlaying = false;
    bool m_AnyStopped = false;
    float m_MasterVolume = 1.0f;
    std::vector<std::shared_ptr<CRIAudioHandle>> m_playingAudioHandles;
    /// What the game had paused itself when the application went to the background.
    std::set<std::string> m_PausedSources;
    std::set<std::shared_ptr<AtomPlayer>> m_PausedPlayers;
    std::map<std::string, Audio::Category> m_categoryInfos;
    std::map<std::string, CueSheetPtr> m_CueSheetDictionary;
    bool m_autoPause = true;
    Ref<AudioRuntime> m_criAtom;
};

}  // namespace Fwk::CRI

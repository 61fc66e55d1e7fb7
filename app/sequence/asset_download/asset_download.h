#pragma once

#include "app/general/screen_parameter.h"
#include "framework/core/state_machine.h"
#include "framework/resource/resource_handle.h"
#include "framework/sequence/sequence_base.h"

namespace App {

class UIAssetDownloadController;
class UIConfirmAssetDownloadController;
class UIWindowCompleteController;

/// Fetches what content the device lacks, after asking. All content ships with the game, so the screen as shipped
/// starts in `Finish` and passes straight on.
class AssetDownload : public Fwk::SequenceBase {
    REFLECT(AssetDownload, SequenceBase, FIELDS(m_FirstState))

public:
    enum class State { Setup, Check, Confirm, Download, Completed, Finish };

    struct SoundSetting {
        std::string name;
        int64_t size = 0;
        /// The cue sheets to load again once the pack is installed.
        std::vector<std::string> autoLoadSetting;
    };

    /// Sizes are bytes.
    static const std::array<SoundSetting, 3> soundSettings;
    static constexpr int64_t MasterdataSize = 2'567'092;

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    bool IsInitialized() override { return m_Initialized; }

private:
    void OnStart() override;
    void OnUpdate() override { m_State.Update(); }
    void OnDestroy() override;

    void StateSetupEnter();
    void StateSetupUpdate();
    void StateCheckEnter();
    void StateCheckUpdate();
    void StateConfirmEnter();
    void StateConfirmUpdate();
    void StateConfirmExit();
    void StateDownloadEnter();
    void StateDownloadUpdate();
    void StateDownloadExit();
    void StateCompletedEnter();
    void StateFinishEnter();

    template <class Controller>
    void CreateWindow(const char* name, int layerNo, Ref<Controller>& window);
    Task CreateUI();
    Task CheckAddressable();
    Task DeleteDiffVersionSound();
    Task BindSound(SoundSetting pack, Callback<float> onProgress = {});
    Task DownloadData();
    Task UpdateMasterData();
    Task InstallSound();
    Task FinishAfterFrame();

    void SequennceBack();
    void WindowCompleteOK();
    bool TryChangeNextSequene();
    int64_t totalSize() const { return m_SoundSize + m_MasterdataSize; }

    bool m_Initialized = false;
    State m_FirstState = State::Finish;
    AssetDownloadBootParameter m_BootParameter;
    std::vector<Fwk::ResourceHandlePtr> m_HandleList;
    int64_t m_SoundSize = 0;
    int64_t m_MasterdataSize = 0;
    /// Each kind's share of the whole download, and the part of that share which is done.
    float m_SoundSizeRatio = 0.0f;
    float m_MasterdataSizeRatio = 0.0f;
    float m_PercentSound = 0.0f;
    float m_PercentMasterdata = 0.0f;
    std::vector<SoundSetting> m_DownloadSoundFiles;
    Ref<UIConfirmAssetDownloadController> m_Confirm;
    Ref<UIAssetDownloadController> m_AssetDownload;
    Ref<UIWindowCompleteController> m_CompleteWindowController;
    size_t m_UICreateCount = 0;
    Fwk::StateMachine<State> m_State;
    bool m_IsNextState = false;
    /// The confirmation has faded in.
    bool m_IsFade = false;
};

}  // namespace App

#pragma once

#include "engine/canvas/scroll_view.h"
#include "framework/sequence/sequence_base.h"

namespace App::Sequence {

/// The automatic sports test: a list of its scripts, one of which starts a run of matches with no player. While a run
/// is on, each match comes back here, and the screen boots the next at once.
class TestAutoSports : public Fwk::SequenceBase {
    REFLECT(TestAutoSports, SequenceBase, FIELDS(m_Content, m_ListItemPrefab, m_ScrollRect))

public:
    static constexpr std::array PermitScriptNamesOnDevice{
        "all",
        "all_loop",
        "all_skippable_loop",
        "worst_skippable_loop",
        "cycbmn_all_variation_skip_loop",
        "cycbmn_v10_loop",
        "cycbmn_v19_loop",
        "cycbmn_v20_loop",
        "cycbmn_point_variation_skip_loop",
        "aqudvn_loop",
        "arcinn_loop",
        "ath10n_loop",
        "ath20n_loop",
        "ath40n_loop",
        "athdin_loop",
        "athhun_loop",
        "athjan_loop",
        "athljn_loop",
        "badsin_loop",
        "cycbmn_loop",
        "fenein_loop",
        "gymtrn_loop",
        "karinn_loop",
        "shotrn_loop",
        "spocln_loop",
        "tabsin_loop",
    };

    bool IsInitialized() override { return m_Initialized; }
    /// A run is on.
    static bool hasBeenBootedSequence();
    static bool hasBeenLoadedScript();
    static std::vector<std::string> GetResourceFileList();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void AddRow(const std::string& name);

    bool m_Initialized = false;
    bool m_IsDecided = false;
    /// The finger on a row has dragged the list since it came down.
    bool m_IsDragged = false;
    Ref<RectTransform> m_Content;
    /// A row: a label named "Text" and an `EventTrigger`.
    Ref<GameObject> m_ListItemPrefab;
    Ref<ScrollView> m_ScrollRect;
};

}  // namespace App::Sequence

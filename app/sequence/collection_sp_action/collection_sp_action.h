#pragma once

#include "app/general/screen_base.h"
#include "app/ui/collection/sp_action/sp_action_data.h"

namespace App::UI::Collection {
class UICollectionSpActionController;
class UIWindowSpActionDetailController;
class UIWindowMasterSpActionConfirmationController;
class UIWindowMasterSpActionNoticeController;
class UIWindowGetSpActionPopupController;
}  // namespace App::UI::Collection

namespace App::Sequence {

/// The playable characters and their special actions. Another character's action is mastered here for TP, at a
/// price that rises with how many that character has, and materials; Tavrin's come with stage clears.
class CollectionSpAction : public ScreenBase {
    REFLECT(CollectionSpAction, ScreenBase)

public:
    using CollectionSpActionData = UI::Collection::SpAction::CollectionSpActionData;
    using SpActionDetailData = UI::Collection::SpAction::SpActionDetailData;

    static constexpr const char* STAGE_NAME_TAG = "<GetSpStage>";

    /// The character's mastered and total special actions, each id once.
    void SetSpActionCount(int characterId, int& masteredCount, int& maxCount) const;
    std::string GetSpActionCountText(int characterId) const;
    int GetSpActionMasteredCount(int characterId) const;
    /// The TP price of the character's next mastering.
    int GetSpActionCostTp(int characterId) const;
    /// Whether the player can pay for it now; keeps the price in `m_BuySpActionCostTp`.
    bool IsEnableBuySpAction(int characterId, int spActionId);

    const std::vector<CollectionSpActionData>& characters() const { return m_CollectionSpActionData; }

private:
    Task Setup() override;
    void OnDestroy() override;
    Task CreateUI();
    void SetupData();
    void InitializeSpActionDetailRowData();
    void InitializeCollectionSpActionData();
    void ReloadEnableMaster();
    void ReloadSpAction(int characterId);
    Task CreateFirstNotificationWindow();
    void CreateFirstNotificationCharacterWindow(Callback<> onFinished);
    void LoadCueSheetVoice();
    void UnloadCueSheetVoice();

    void OpenCharacter(int characterId);
    void OnClickMaster(SpActionDetailData data);
    void ShowNotice(const SpActionDetailData& data);
    void ShowConfirmation(const SpActionDetailData& data);
    void Master(const SpActionDetailData& data);
    void BackToDetail();
    /// The back button: fades out and returns to the hub, once.
    void Leave();

    std::vector<int> m_UnlockCharacterIds;
    std::vector<CollectionSpActionData> m_CollectionSpActionData;
    std::map<int, std::vector<SpActionDetailData>> m_SpActionDetailRowData;
    int m_BuySpActionCostTp = 0;
    int m_OpenCharacterId = 0;

    Ref<UI::Collection::UICollectionSpActionController> m_UICollectionSpAction;
    Ref<UI::Collection::UIWindowSpActionDetailController> m_UIWindowSpActionDetail;
    Ref<UI::Collection::UIWindowMasterSpActionConfirmationController> m_UIWindowMasterSpactionConfirmation;
    Ref<UI::Collection::UIWindowMasterSpActionNoticeController> m_UIWindowMasterSpActionNotice;
    Ref<UI::Collection::UIWindowGetSpActionPopupController> m_UIWindowGetSpActionPopup;
};

}  // namespace App::Sequence

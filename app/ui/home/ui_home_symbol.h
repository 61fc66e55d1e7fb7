#pragma once

#include "app/ui/home/home_symbol_color.h"
#include "app/ui/home/ui_home_icons.h"

namespace App::UI::Home {

UI_PLAIN_PARTS(UIHomeSymbol);

/// One stage or quest on the map. The layout says which parts may show, and each part whether it applies to the slot.
class UIHomeSymbolController : public UIController<UIHomeSymbolModel, UIHomeSymbolView> {
    REFLECT(UIHomeSymbolController, UIBase,
            FIELDS(m_ScaleRoot, m_PosMarkerRoot, m_MedalRoot, m_MedalImage, m_LockIconRoot, m_LockIcon, m_IconRoot,
                   m_DailyIconSelect, m_DailyIconNoSelect, m_PictgramRoot, m_Pictgram, m_BossIcon, m_BossSilhouette,
                   m_SportsNameTextWindow, m_SelectWindow, m_NewStageMarkSelect, m_NewStageMarkNoSelect,
                   m_TouchNaviSelect, m_TouchNaviNoSelect, m_SportsNameUpperText, m_SportsNameBottomText,
                   m_LandMarkNameTextWindow, m_LandMarkNameText, m_NationalFlag, m_QuestFlag, m_DailyFlag,
                   m_QuestionFlag, m_NoRankingFlag, m_NationalFlagImage, m_NationalFlagsSetting, m_SelectCollider,
                   m_HomeSymbolColorSetting, m_BossSilhouetteText, m_GoldMedalEffect, m_GoldMedalEffectTweenGroup,
                   m_MaterialsRewards, m_MaterialsWindowRoot, m_SelectWindowTail, m_SelectWindowShift,
                   m_StageAndQuestId),
            METHODS(OnClickButtonFuncSymbol, OnClickButtonFuncOk, OnClickBossSilhouette))

public:
    enum class SilhouetteStatus { None, Normal, Text };
    enum class GoldMedalStatus { None, First, Loop };

    Callback<int> changeNowSymbol, decideSelectWindow;

    void Initialize(Ref<App::Home::HomeWork> homeWork, int stageAndQuestId);
    /// 0 until it is initialised.
    int stageAndQuestId() const { return m_StageAndQuestId; }
    void ReflectSportsNameText();
    /// In the layout.
    Vec3 GetSymbolPosition() const { return transform()->parent()->localPosition(); }
    Color GetSymbolColor(HomeSymbolColorSetting::ColorType colorType) const;

    void SetActive_NewStageMarkSelect(bool active) { m_NewStageMarkSelect->SetActive(active); }
    void SetActive_NewStageMarkNoSelect(bool active) { m_NewStageMarkNoSelect->SetActive(active); }
    void SetActive_ScaleRoot(bool active) { m_ScaleRoot->SetActive(active); }
    void SetActive_PosMarker(bool active) { m_PosMarkerRoot->SetActive(active); }
    void SetActive_SelectWindow(bool active) { m_SelectWindow->SetActive(active); }
    void SetActive_SportsNameTextWindow(bool active) { m_SportsNameTextWindow->SetActive(active); }
    void SetActive_TouchNaviSelect(bool active) { m_TouchNaviSelect->SetActive(active); }
    void SetActive_TouchNaviNoSelect(bool active) { m_TouchNaviNoSelect->SetActive(active); }
    void SetActive_Medal(bool active);
    void SetActive_Boss(bool active);
    void SetActive_Pictgram(bool active);
    void SetActive_Material(bool active);
    void SetActive_LockIcon(bool active);
    void SetActive_StageTypeIcon(bool active, bool isSelect);
    void SetActive_SelectCollider(bool active, bool isSelect);
    void SetActive_LandMarkNameTextWindow(bool active);
    void SetActive_BossSilhouette(bool active);
    /// Where the player's figure is drawn, in the card's screen units: the card never goes above its symbol onto it,
    /// as it would when the player walks on while the card is still shown. Empty when the figure is hidden.
    void SetFigureScreenRect(const Rect& rect) { m_FigureScreenRect = rect; }
    void SetNoSelectScaleRoot(float scaleRate) {
        m_ScaleRoot->transform()->SetLocalScale(Vec3(m_BaseScale * scaleRate));
    }

    /// How many slots of the story come before this one; all of them for an unknown id.
    static int GetTargetProgressNumber(int stageAndQuestId);
    static int GetTargetProgressOffsetNumber(int stageAndQuestIdNow, int stageAndQuestIdTarget);

private:
    /// The pictures of `m_MedalImage`.
    enum Medal : int { NoMedal = -1, Gold, Silver, Bronze, ClearedWithTp, QuestCleared, MedalCount };

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnClickButtonFuncSymbol();
    void OnClickButtonFuncOk();
    void OnClickBossSilhouette();

    void ShowFlag();
    Medal EarnedMedal() const;
    int OpponentId() const;
    void UpdateGoldShine();
    void UpdateSilhouetteHint();
    /// Keeps the card within the screen and above the map's buttons, wherever the map has scrolled: it slides
    /// sideways, and goes above the symbol when there is no room below and the player's figure is not there. The tail
    /// keeps pointing at the symbol.
    void FitSelectWindow();
    void PlaceSelectWindow(Vec2 offset, bool above);

    Ref<GameObject> m_ScaleRoot, m_PosMarkerRoot, m_MedalRoot;
    std::array<Ref<GameObject>, MedalCount> m_MedalImage;
    Ref<GameObject> m_LockIconRoot, m_LockIcon;
    Ref<GameObject> m_IconRoot, m_DailyIconSelect, m_DailyIconNoSelect;
    Ref<GameObject> m_PictgramRoot;
    Ref<Common::UICommonIconPictgramController> m_Pictgram;
    Ref<Common::UICommonIconChrController> m_BossIcon;
    Ref<UIHomeIconChrSilhouetteController> m_BossSilhouette;
    Ref<GameObject> m_SportsNameTextWindow, m_SelectWindow;
    Ref<GameObject> m_NewStageMarkSelect, m_NewStageMarkNoSelect, m_TouchNaviSelect, m_TouchNaviNoSelect;
    Ref<Label> m_SportsNameUpperText, m_SportsNameBottomText;
    Ref<GameObject> m_LandMarkNameTextWindow;
    Ref<Label> m_LandMarkNameText;
    Ref<GameObject> m_NationalFlag, m_QuestFlag, m_DailyFlag, m_QuestionFlag, m_NoRankingFlag;
    Ref<Image> m_NationalFlagImage;
    std::shared_ptr<Settings::NationalFlagsSetting> m_NationalFlagsSetting;
    /// The tap areas while selected and while not.
    std::array<Ref<GameObject>, 2> m_SelectCollider;
    std::shared_ptr<HomeSymbolColorSetting> m_HomeSymbolColorSetting;
    Ref<GameObject> m_BossSilhouetteText, m_GoldMedalEffect;
    Ref<Fwk::TweenGroup> m_GoldMedalEffectTweenGroup;
    std::vector<Ref<Common::UICommonIconMaterialController>> m_MaterialsRewards;
    Ref<GameObject> m_MaterialsWindowRoot;
    Ref<RectTransform> m_SelectWindowTail;
    /// How far the card lies to the right, so that it covers no neighbour. Its tail stays under the symbol.
    float m_SelectWindowShift = 0;
    /// Where the card and its tail lie when nothing is in the way, and how the card lies now.
    Vec2 m_CardPosition{0}, m_TailPosition{0}, m_CardOffset{0};
    bool m_IsCardAbove = false;
    Rect m_FigureScreenRect{};

    Ref<App::Home::HomeWork> m_HomeWork;
    int m_StageAndQuestId = 0;
    float m_BaseScale = 1;
    Timer m_BossSilhouetteTimer, m_GoldMedalTimer;
    SilhouetteStatus m_SilhouetteStatus = SilhouetteStatus::None;
    GoldMedalStatus m_GoldMedalStatus = GoldMedalStatus::None;
};

}  // namespace App::UI::Home

/*
 * Declares the before-match panel and its background, each split into a model that holds values, a
 * view that draws them and a controller that other code talks to. A text or number set on the
 * panel's controller is written to the model, whose callback then updates the screen; the other
 * icons are set directly. Clicks go the other way, from the handlers listed for reflection to the
 * public callbacks. Each callback in a model is a single slot filled during setup, so binding it
 * again elsewhere replaces the screen's own update.
 */
#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {
// Named only, because the header just holds references to them; the calls on them are in the
// source file, which includes their headers.
class UICommonBackButtonController;
class UICommonIconChrController;
class UICommonIconChrSilhouetteController;
class UICommonIconNationalFlagController;
class UICommonIconPictgramController;
class UICommonIconRankController;
}  // namespace App::UI::Common

namespace App::UI::BeforeMatch {

/// The stars of a stage's difficulty, 0 to 5; none for 0.
std::string_view GradeStars(int grade);

/// The labels of the panel. WR is the world record, and PB the personal best.
enum class TextType {
    // The order is the index into the view's label array, so a new entry in the middle shifts the
    // labels behind it, and the references filled into the array have to shift too.
    Area,
    Stage,
    SportsName,
    BGMName,
    WRTitle,
    WRName,
    WRType,
    WRRecord,
    PBTitle,
    PBName,
    PBType,
    PBRecord,
    ButtonStart,
    ButtonHelp,
    TP,
    StageGrade,
    UseTP,
    ChallengeStage,
    // Not a label but the count, 18, which sizes the array; new entries go before it.
    Max,
};

class UISportsBeforeModel : public Component {
    REFLECT(UISportsBeforeModel, Component)

public:
    Callback<TextType, const std::string&> onChangeText;
    // Declared above the observables, because members are built in order and each observable is
    // handed its callback when it is built.
    Callback<> onChangeRank, onChangeActiveRecords, onChangeTP, onChangeUseTP, onChangeStageGrade,
        onChangeChallengeText, onChangeInteractable;

    Observable<int> rank{onChangeRank, -1};
    // Both flags report through one callback, since the view needs the two together to decide on
    // the chain root.
    Observable<bool> isActiveWR{onChangeActiveRecords};
    Observable<bool> isActivePB{onChangeActiveRecords};
    Observable<int> tp{onChangeTP, -1};
    // With the start at -1, a first fee of 0 is a change of value and hides the fee block.
    Observable<int> useTP{onChangeUseTP, -1};
    Observable<int> stageGrade{onChangeStageGrade};
    // The controller sets this with SetAndNotify: a first empty text equals the starting value,
    // yet the view still has to hide its line.
    Observable<std::string> challengeText{onChangeChallengeText};
    // The three share one callback, so a change to one makes the view apply all of them again.
    Observable<bool> isInteractableBGMButton{onChangeInteractable, true};
    Observable<bool> isInteractableRankingButton{onChangeInteractable, true};
    Observable<bool> isInteractableCharacterSelectButton{onChangeInteractable, true};

    // Reports a text only when it is the first for its label or differs from the last one.
    void SetText(TextType type, const std::string& text);

private:
    // The last text of each label, kept for the comparison in SetText. The TP, fee, grade and
    // challenge texts go from their observables to the view and are not stored here.
    std::map<TextType, std::string> m_Texts;
};

class UISportsBeforeView : public UIView<UISportsBeforeModel> {
    REFLECT(UISportsBeforeView, Component,
            FIELDS(m_Text, m_ButtonBGM, m_ButtonRanking, m_ButtonCharacterSelect, m_WRRoot, m_PBRoot, m_UseTPRoot,
                   m_ChallengeRoot, m_ChainRoot))

    void OnSetup() override;
    void Show(TextType type, const std::string& text);
    void OnUpdateActiveRecords();
    void OnUpdateUseTP();
    void OnUpdateStageGrade();
    void OnUpdateChallengeText();
    void OnUpdateInteractable();

    /// By `TextType`.
    std::array<Ref<Label>, ToInt(TextType::Max)> m_Text;
    Ref<Button> m_ButtonBGM, m_ButtonRanking, m_ButtonCharacterSelect;
    Ref<GameObject> m_WRRoot, m_PBRoot, m_UseTPRoot, m_ChallengeRoot;
    /// Stands in the place of the records, which a chain of matches does not have.
    Ref<GameObject> m_ChainRoot;
};

/// The panel of the before-match screen: the stage, its records, the athlete and the way to start.
class UISportsBeforeController : public UIController<UISportsBeforeModel, UISportsBeforeView> {
    REFLECT(UISportsBeforeController, UIBase,
            FIELDS(m_IconPictgram, m_IconRank, m_IconSilhouette, m_IconCharacter, m_WRCharacter, m_WRFlag,
                   m_PBCharacter, m_PBFlag, m_BackButton),
            METHODS(OnClickButtonFuncStart, OnClickButtonFuncCharaSelect, OnClickButtonFuncRanking,
                    OnClickButtonFuncBGM, OnClickButtonFuncPlayHelp))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/SportsBefore/UISportsBefore");

    Callback<> onClickButtonStart, onClickButtonCharaSelect, onClickButtonRanking, onClickButtonBGM,
        onClickButtonPlayHelp;

    void SetAreaText(const std::string& text) { m_Model->SetText(TextType::Area, text); }
    void SetStageText(const std::string& text) { m_Model->SetText(TextType::Stage, text); }
    void SetSportsNameText(const std::string& text) { m_Model->SetText(TextType::SportsName, text); }
    void SetBGMText(const std::string& text) { m_Model->SetText(TextType::BGMName, text); }
    void SetWRTitleText(const std::string& text) { m_Model->SetText(TextType::WRTitle, text); }
    void SetWRNameText(const std::string& text) { m_Model->SetText(TextType::WRName, text); }
    void SetWRTypeText(const std::string& text) { m_Model->SetText(TextType::WRType, text); }
    void SetWorldRecordText(const std::string& text) { m_Model->SetText(TextType::WRRecord, text); }
    void SetPBTitleText(const std::string& text) { m_Model->SetText(TextType::PBTitle, text); }
    void SetPBNameText(const std::string& text) { m_Model->SetText(TextType::PBName, text); }
    void SetPBTypeText(const std::string& text) { m_Model->SetText(TextType::PBType, text); }
    void SetPersonalBestText(const std::string& text) { m_Model->SetText(TextType::PBRecord, text); }
    void SetButtonStartText(const std::string& text) { m_Model->SetText(TextType::ButtonStart, text); }
    void SetButtonPlayHelpText(const std::string& text) { m_Model->SetText(TextType::ButtonHelp, text); }
    /// An empty text hides the line.
    void SetChallengeText(std::string text) { m_Model->challengeText.SetAndNotify(std::move(text)); }

    void SetActiveWR(bool active) { m_Model->isActiveWR.Set(active); }
    void SetActivePB(bool active) { m_Model->isActivePB.Set(active); }
    void SetTP(int tp) { m_Model->tp.Set(tp); }
    /// The entry fee, which shows from 1 on.
    void SetUseTP(int tp) { m_Model->useTP.Set(tp); }
    /// From 0 to 5 stars.
    void SetStageGrade(int grade) { m_Model->stageGrade.Set(grade); }
    void SetRank(int rank) { m_Model->rank.Set(rank); }
    void SetInteractableBGMButton(bool on) { m_Model->isInteractableBGMButton.Set(on); }
    void SetInteractableRankingButton(bool on) { m_Model->isInteractableRankingButton.Set(on); }
    void SetInteractableCharacteraSelectButton(bool on) { m_Model->isInteractableCharacterSelectButton.Set(on); }

    /// For these four, an id below 1 hides the icon.
    void SetWorldRecordCharacterId(int id);
    void SetPersonalBestCharacterId(int id);
    void SetWorldRecordNationalFlagId(int id);
    void SetPersonalBestNationalFlagId(int id);
    // Sets the same athlete on the icon and its silhouette, without a test for ids below 1.
    void SetSelectCharaId(int id);
    void SetSportsId(int id);
    // Takes over the action, which replaces the one before.
    void SetBackButton(Callback<> action);

private:
    void OnCreate() override;

    // These handlers are named in METHODS above, so a rename has to be made in both places.
    void OnClickButtonFuncStart() { HandleClick(UISound::Decide, onClickButtonStart); }
    void OnClickButtonFuncCharaSelect() { HandleClick(UISound::None, onClickButtonCharaSelect); }
    void OnClickButtonFuncRanking() { HandleClickAndRelease(UISound::Decide, onClickButtonRanking); }
    void OnClickButtonFuncBGM() { HandleClickAndRelease(UISound::Decide, onClickButtonBGM); }
    void OnClickButtonFuncPlayHelp() { HandleClick(UISound::None, onClickButtonPlayHelp); }

    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
    Ref<Common::UICommonIconRankController> m_IconRank;
    Ref<Common::UICommonIconChrSilhouetteController> m_IconSilhouette;
    Ref<Common::UICommonIconChrController> m_IconCharacter, m_WRCharacter, m_PBCharacter;
    Ref<Common::UICommonIconNationalFlagController> m_WRFlag, m_PBFlag;
    Ref<Common::UICommonBackButtonController> m_BackButton;
};

class UISportsBeforeBackGroundModel : public Component {
    REFLECT(UISportsBeforeBackGroundModel, Component)

public:
    Callback<> onChangeImageSports;
    Observable<std::shared_ptr<Texture>> imageSports{onChangeImageSports};
};

class UISportsBeforeBackGroundView : public UIView<UISportsBeforeBackGroundModel> {
    REFLECT(UISportsBeforeBackGroundView, Component, FIELDS(m_ImageSports))

    void OnSetup() override;

    Ref<RawImage> m_ImageSports;
};

/// The picture of the sport behind the panel.
class UISportsBeforeBackGroundController
    : public UIController<UISportsBeforeBackGroundModel, UISportsBeforeBackGroundView> {
    REFLECT(UISportsBeforeBackGroundController, UIBase)

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/SportsBefore/UISportsBeforeBackGround");

    // Finishes once the picture has loaded and been handed to the model, so awaiting it is enough
    // to know that the picture is set.
    Task Setup(int sportsId, bool isEx);

private:
    void OnDestroy() override;

    // Kept past the load because OnDestroy needs it to unload the picture.
    Fwk::ResourceHandlePtr m_Handle;
};

}  // namespace App::UI::BeforeMatch

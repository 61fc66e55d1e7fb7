/*
 * Declares the screen of the memory-card quest in three layers. The model borrows the current
 * play, the view holds the scene references and does the animating, and the controller is the face
 * that the quest talks to. Most controller methods pass straight on to the view, while those for a
 * single card look it up by unique id first. Long actions take an onFinish callback, and the
 * caller orders its steps by chaining them. Create and Destory belong together: the handle
 * returned by the first is given back to the second.
 */
#pragma once

#include "app/quest/pelmanism/ui_card.h"
#include "app/ui/quest/ui_quest_background.h"
#include "app/ui/quest/ui_quest_widgets.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class CanvasGroup;
class RawImage;
}  // namespace Engine

namespace App::UI::QuestPelmanism::UIPelmanismLayout {

using Sequence::QuestPelmanism::PelmanismStageData;
using Sequence::QuestPelmanism::PelmanismWork;

enum class AnnouceType { Start };

/// What the layout keeps: the play and the background that it loaded.
class UIPelmanismLayoutModel : public Quest::UIQuestBackgroundModel {
    REFLECT(UIPelmanismLayoutModel, UIQuestBackgroundModel)

public:
    void Release() {}

    // Null until the controller's Setup; owned by the caller.
    const PelmanismWork* work = nullptr;
};

/// The board, the deck, the character and its line, the lives and the banners.
class UIPelmanismLayoutView : public UIView<UIPelmanismLayoutModel> {
    REFLECT(UIPelmanismLayoutView, Component,
            FIELDS(m_TopCanvasGroup, m_CardCanvasGroup, m_DealSpeed, m_ImageBg, m_NodeBg, m_TextRemainingLife, m_Deck,
                   m_UICorrectItem, m_HeartIcon, m_NodeAnnounces, m_Announces, m_CharacterSetting, m_CardSettings))

public:
    // One arrangement of the board. Card i of the deal goes to m_CardNodes[i], so the order of the
    // nodes is the order in which places fill, and their number is what ChooseCardSetting
    // compares.
    struct CardSetting {
        REFLECT_RECORD(FIELDS(m_Layer, m_CardNodes))
        int nodeCount() const { return int(m_CardNodes.size()); }
        void SetActive(bool value) const {
            if (m_Layer) m_Layer->SetActive(value);
        }

        Ref<GameObject> m_Layer;
        std::vector<Ref<Transform>> m_CardNodes;
    };

    // The speech line is shared by all the characters, while the node and the poses belong to one
    // character id. SetCharacter shows the nodes with the wanted id and hides the others.
    struct CharacterSetting {
        struct Setting {
            REFLECT_RECORD(FIELDS(m_CharacterId, m_Node, m_Poses))
            Sequence::QuestPelmanism::CharacterId m_CharacterId = Sequence::QuestPelmanism::CharacterId::None;
            Ref<GameObject> m_Node;
            /// Glad while a found pair goes into the toy box, downcast while a wrong one turns back.
            Quest::UIQuestHostPoses m_Poses;
        };
        REFLECT_RECORD(FIELDS(m_TextLine, m_Settings))
        Ref<Label> m_TextLine;
        std::vector<Setting> m_Settings;
    };

    Callback<const CardInfo&> onTap;

    void SetCharacter(Sequence::QuestPelmanism::CharacterId characterId);
    void SetCharacterLine(const std::string& text);
    void ShowCharacterPose(Quest::UIQuestHostPoses::Pose pose) const;
    void SetRemainingLife(int count, bool isInfinite);
    void PlayMissAnimation();
    // Blocks or allows taps on the cards alone; SetEnableUI does the same for the top canvas
    // group, and neither changes the other's setting.
    void EnableRaycastsCards(bool value);
    void SetEnableUI(bool value);
    void DealCards(const std::vector<CardInfo>& cardInfos, Callback<> onFinish);
    void TurnOverAllCards(Callback<> onFinish) { StartTask(TurnAllCards(true, std::move(onFinish))); }
    void TurnBackAllCards(Callback<> onFinish) { StartTask(TurnAllCards(false, std::move(onFinish))); }
    void ShowCorrectItem(const CardInfo& cardInfo, Callback<> onFinish);
    void ShowAnnounce(AnnouceType type, Callback<> onFinish);
    // Gives an empty reference when no card with this id was dealt, so callers must test it.
    Ref<UICard> FieldCard(int uniqueId) const;
    Ref<RawImage> imageBg() const { return m_ImageBg; }
    Ref<RectTransform> nodeBg() const { return m_NodeBg; }
    /// The index of the arrangement that a board of `count` cards uses.
    int ChooseCardSetting(int count) const;

private:
    void OnSetup() override;
    Task Deal(std::vector<Ref<UICard>> cards);
    Task DealCard(Ref<UICard> card);
    Task TurnAllCards(bool over, Callback<> onFinish);
    Task SkipCorrectItem();

    // Filled once by OnSetup; a deal takes cards from the front and leaves the rest inactive.
    std::vector<Ref<UICard>> m_DeckCards;
    // Unique id and card, in the order dealt. TurnAllCards walks it in that order, which gives the
    // wave its direction.
    std::vector<std::pair<int, Ref<UICard>>> m_FieldCardDictionary;
    // Held here from DealCards until the Deal task has placed its last card.
    Callback<> m_OnDealt;
    Ref<CanvasGroup> m_TopCanvasGroup, m_CardCanvasGroup;
    // Seconds for one card, not for the whole deal: 16 cards at 0.2 take a little over 3.2
    // seconds. At zero or below, the movement is skipped and the card stays where it was, with the
    // sound still played.
    float m_DealSpeed = 0.2f;
    Ref<RawImage> m_ImageBg;
    Ref<RectTransform> m_NodeBg;
    Ref<Label> m_TextRemainingLife;
    Ref<Transform> m_Deck;
    Ref<UICorrectItemController> m_UICorrectItem;
    Ref<Quest::UIQuestHeartIcon> m_HeartIcon;
    Ref<GameObject> m_NodeAnnounces;
    std::vector<Ref<Quest::UIQuestAnnounceController>> m_Announces;
    CharacterSetting m_CharacterSetting;
    // The order matters: when no arrangement fits exactly, the first one large enough is taken, so
    // smaller ones should stand before larger ones.
    std::vector<CardSetting> m_CardSettings;
};

/// The whole screen of the memory-card quest. It decides no rule; the quest's controller drives it.
class UIPelmanismLayoutController : public UIController<UIPelmanismLayoutModel, UIPelmanismLayoutView> {
    REFLECT(UIPelmanismLayoutController, UIBase)

public:
    static constexpr const char* PATH = "Prefabs/UI/QuestPelmanism/UIPelmanismLayout/UIPelmanismLayout";

    // Must be set before a card can be tapped, since OnTap calls it without a test.
    Callback<const CardInfo&> onTap;

    static Fwk::ResourceHandlePtr Create(Callback<Ref<UIPelmanismLayoutController>> onFinish);
    static void Destory(Ref<UIPelmanismLayoutController>& controller, Fwk::ResourceHandlePtr& handle);

    // Needs a work whose own Setup has run, because the character is read through its
    // variationData.
    void Setup(const PelmanismWork& work);
    // Without stage data the model gets a null background setting, and onFinish is still handed
    // on.
    void Preload(const PelmanismStageData* stageData, Callback<> onFinish);
    void Release() { m_Model->Release(); }
    void SetCharacterLine(const std::string& text) { m_View->SetCharacterLine(text); }
    void ShowCharacterPose(Quest::UIQuestHostPoses::Pose pose) { m_View->ShowCharacterPose(pose); }
    void SetRemainingLife(int count, bool isInfinite) { m_View->SetRemainingLife(count, isInfinite); }
    void PlayMissAnimation() { m_View->PlayMissAnimation(); }
    void DealCards(const std::vector<CardInfo>& cardInfos, Callback<> onFinish) {
        m_View->DealCards(cardInfos, std::move(onFinish));
    }
    void TurnOverAllCards(Callback<> onFinish) { m_View->TurnOverAllCards(std::move(onFinish)); }
    void TurnBackAllCards(Callback<> onFinish) { m_View->TurnBackAllCards(std::move(onFinish)); }
    void ShowCorrectItem(const CardInfo& cardInfo, Callback<> onFinish) {
        m_View->ShowCorrectItem(cardInfo, std::move(onFinish));
    }
    void TurnOverCard(int uniqueId, Callback<> onFinish);
    void TurnBackCard(int uniqueId, Callback<> onFinish);
    void ScaleCard(int uniqueId, Callback<> onFinish);
    void ShowAnnounce(AnnouceType type, Callback<> onFinish) { m_View->ShowAnnounce(type, std::move(onFinish)); }
    // The world position of the card, or the zero vector when the id is not on the board.
    Vec3 GetCardPosition(int uniqueId) const;
    void SetEnableUI(bool value) { m_View->SetEnableUI(value); }

private:
    void OnCreate() override;
    /// Blocks card taps while the card animates.
    void RunOnCard(int uniqueId, void (UICard::*animation)(Callback<>), Callback<> onFinish);
    void OnTap(const CardInfo& cardInfo) { onTap(cardInfo); }
};

}  // namespace App::UI::QuestPelmanism::UIPelmanismLayout

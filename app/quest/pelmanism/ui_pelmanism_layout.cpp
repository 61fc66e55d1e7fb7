/*
 * Shows the memory-card board and plays its animations, reporting the end of each through a
 * callback. The view takes hidden cards from the deck, moves them one after another onto the
 * places of a chosen arrangement, and remembers them by unique id. The controller finds a card by
 * that id and runs one of its animations with card taps blocked. A tap travels the other way, from
 * the card through the view's onTap to the controller's. Setup must come before DealCards, which
 * reads the card patterns through the model's work pointer.
 */
#include "app/quest/pelmanism/ui_pelmanism_layout.h"

#include "app/data/alias/se_alias.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/quest/ui_quest_widgets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/awaited.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"
#include "framework/resource/resource_organizer.h"

namespace App::UI::QuestPelmanism::UIPelmanismLayout {
namespace {

/// How long the item presentation must have shown before a touch may skip it.
constexpr float ITEM_SKIP_AFTER = 1.0f;

}  // namespace

REGISTER(UIPelmanismLayoutModel);
REGISTER(UIPelmanismLayoutView);
REGISTER(UIPelmanismLayoutController);

// The view ------------------------------------------------------------------------------------------------------------

void UIPelmanismLayoutView::OnSetup() {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(false);
    if (Promised(m_UICorrectItem, this)) m_UICorrectItem->SetActive(false);
    m_DeckCards.clear();
    if (Promised(m_Deck, this)) {
        // Inactive cards are searched too, since the deck may hold cards that are already switched
        // off. The order found here is the order in which they are dealt.
        for (const Ref<UICard>& card : m_Deck->gameObject()->GetComponentsInChildren<UICard>(Inactive::Include)) {
            card->gameObject()->SetActive(false);
            m_DeckCards.push_back(card);
        }
    }
}

void UIPelmanismLayoutView::SetCharacter(Sequence::QuestPelmanism::CharacterId characterId) {
    for (const auto& setting : m_CharacterSetting.m_Settings) {
        if (setting.m_Node) setting.m_Node->SetActive(setting.m_CharacterId == characterId);
    }
}

void UIPelmanismLayoutView::SetCharacterLine(const std::string& text) {
    if (m_CharacterSetting.m_TextLine) m_CharacterSetting.m_TextLine->SetText(text);
}

void UIPelmanismLayoutView::ShowCharacterPose(Quest::UIQuestHostPoses::Pose pose) const {
    // The pose goes to the hidden characters as well, so it does not matter whether SetCharacter
    // ran before or after.
    for (const auto& setting : m_CharacterSetting.m_Settings) setting.m_Poses.Show(pose);
}

void UIPelmanismLayoutView::SetRemainingLife(int count, bool isInfinite) {
    if (Promised(m_TextRemainingLife, this)) m_TextRemainingLife->SetText(isInfinite ? "---" : std::to_string(count));
}

void UIPelmanismLayoutView::PlayMissAnimation() {
    if (Promised(m_HeartIcon, this)) m_HeartIcon->PlayDamageAnimation();
}

void UIPelmanismLayoutView::EnableRaycastsCards(bool value) {
    if (Promised(m_CardCanvasGroup, this)) m_CardCanvasGroup->SetBlocksRaycasts(value);
}

void UIPelmanismLayoutView::SetEnableUI(bool value) {
    if (Promised(m_TopCanvasGroup, this)) m_TopCanvasGroup->SetBlocksRaycasts(value);
}

int UIPelmanismLayoutView::ChooseCardSetting(int count) const {
    for (int i = 0; i < int(m_CardSettings.size()); ++i) {
        // An exact fit wins wherever it stands in the list; failing that, the first arrangement
        // with room enough is used. With places for 12, 16 and 20, a board of 14 takes the 16. A
        // board of 24 fits none and falls back to index 0.
        if (m_CardSettings[i].nodeCount() == count) return i;
    }
    for (int i = 0; i < int(m_CardSettings.size()); ++i) {
        if (m_CardSettings[i].nodeCount() >= count) return i;
    }
    return 0;
}

Ref<UICard> UIPelmanismLayoutView::FieldCard(int uniqueId) const {
    // The list is searched from the front, so when ids repeat, as the -1 of empty slots can, the
    // card dealt first is returned.
    for (const auto& [id, card] : m_FieldCardDictionary) {
        if (id == uniqueId) return card;
    }
    return {};
}

void UIPelmanismLayoutView::DealCards(const std::vector<CardInfo>& cardInfos, Callback<> onFinish) {
    const int chosen = ChooseCardSetting(int(cardInfos.size()));
    for (int i = 0; i < int(m_CardSettings.size()); ++i) m_CardSettings[i].SetActive(i == chosen);
    const CardSetting& arrangement = m_CardSettings.at(size_t(chosen));
    // The smallest of the three numbers limits the deal, so 24 cards on an arrangement of 12
    // places deal 12, and no index below runs past its list.
    const int dealt = std::min({int(cardInfos.size()), arrangement.nodeCount(), int(m_DeckCards.size())});
    const auto& patterns = m_Model->work->variationData->cardData().cardSetting();
    std::vector<Ref<UICard>> cards;
    for (int i = 0; i < dealt; ++i) {
        const Ref<UICard> card = m_DeckCards.at(size_t(i));
        // Keeping the world pose leaves the card lying where the deck is, although its parent is
        // now the place on the board. Its anchored position thus becomes the distance that
        // DealCard has to close.
        card->transform()->SetParent(arrangement.m_CardNodes.at(size_t(i)), Keep::WorldPose);
        card->Setup(cardInfos.at(size_t(i)), patterns, true);
        card->onTap = Bind(this, [this](const CardInfo& info) { onTap(info); });
        card->gameObject()->SetActive(true);
        m_FieldCardDictionary.emplace_back(cardInfos.at(size_t(i)).uniqueId, card);
        cards.push_back(card);
    }
    m_OnDealt = std::move(onFinish);
    // With nothing to deal, the callback runs at once and no task is started.
    if (cards.empty()) return m_OnDealt();
    StartTask(Deal(std::move(cards)));
}

Task UIPelmanismLayoutView::Deal(std::vector<Ref<UICard>> cards) {
    // Each card is awaited before the next one sets off, so the dealing time grows with the number
    // of cards.
    for (const Ref<UICard>& card : cards) co_await StartTask(DealCard(card));
    m_OnDealt();
}

Task UIPelmanismLayoutView::DealCard(Ref<UICard> card) {
    const Ref<RectTransform> rect = card->GetComponent<RectTransform>();
    const float duration = m_DealSpeed;
    if (duration > 0 && rect) {
        const Vec2 start = rect->anchoredPosition();
        // Half of the way to the place's origin; the easing factor below runs from about 0 to
        // about 2, so it covers the whole way.
        const Vec2 half = (Vec2(0, 0) - start) * 0.5f;
        float elapsed = 0;
        while (true) {
            elapsed += Fwk::TimeManager::delta();
            const float u = std::clamp(2 * elapsed / duration, 0.0f, 2.0f);
            // Slow at both ends and fastest in the middle. For a card that starts at x = 200, u =
            // 1 gives a = 1 and x = 100, while u = 2 gives a of about 1.999 and x of about 0.2 or
            // less.
            const float a = u < 1 ? std::pow(2.0f, 10 * (u - 1)) : 2 - std::pow(2.0f, -10 * (u - 1));
            rect->SetAnchoredPosition(start + half * a);
            if (2 * elapsed / duration >= 2) break;
            co_await NextTick();
        }
    }
    PlaySe(SeAlias::Id::SE_QUEST_PELM_CARD_SET);
}

Task UIPelmanismLayoutView::TurnAllCards(bool over, Callback<> onFinish) {
    // Taps stay blocked for the whole wave, in which the cards start a hundredth of a second
    // apart. They are allowed again just before onFinish, so that callback may block them anew.
    EnableRaycastsCards(false);
    Awaited<> turned;
    const Callback<> done = turned.callback();
    for (const auto& [id, card] : m_FieldCardDictionary) {
        if (over) {
            card->TurnOver(done);
        } else {
            card->TurnBack(done);
        }
        co_await Seconds(0.01f);
    }
    co_await turned;
    EnableRaycastsCards(true);
    onFinish();
}

void UIPelmanismLayoutView::ShowCorrectItem(const CardInfo& cardInfo, Callback<> onFinish) {
    m_UICorrectItem->Setup(cardInfo);
    m_UICorrectItem->SetActive(true);
    m_UICorrectItem->Open(Bind(this, [this, onFinish] {
        onFinish();
        m_UICorrectItem->SetActive(false);
    }));
    StartTask(SkipCorrectItem());
}

Task UIPelmanismLayoutView::SkipCorrectItem() {
    co_await Seconds(ITEM_SKIP_AFTER);
    // A touch is looked for only after the waiting time, and one made earlier is not remembered.
    // The loop also ends when the presentation finishes by itself.
    while (m_UICorrectItem->isPlaying()) {
        if (Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown, 0)) {
            m_UICorrectItem->Skip();
            break;
        }
        co_await NextTick();
    }
}

void UIPelmanismLayoutView::ShowAnnounce(AnnouceType type, Callback<> onFinish) {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(true);
    if (type != AnnouceType::Start) return onFinish();
    Quest::UIQuestAnnounceController::Play(0, m_Announces, std::move(onFinish));
}

// The controller ------------------------------------------------------------------------------------------------------

Fwk::ResourceHandlePtr UIPelmanismLayoutController::Create(Callback<Ref<UIPelmanismLayoutController>> onFinish) {
    return UIOrganizer::CreateUI<UIPelmanismLayoutController>(PATH, std::move(onFinish), 0, true);
}

void UIPelmanismLayoutController::Destory(Ref<UIPelmanismLayoutController>& controller,
                                          Fwk::ResourceHandlePtr& handle) {
    // The object goes before its resource handle is unloaded, and the caller's reference is
    // emptied so that it does not point at a destroyed layout.
    if (controller) Destroy(controller->gameObject());
    controller = {};
    Fwk::ResourceOrganizer::Unload(handle);
}

void UIPelmanismLayoutController::OnCreate() {
    UIController::OnCreate();
    if (m_View) m_View->onTap = Bind(this, &UIPelmanismLayoutController::OnTap);
}

void UIPelmanismLayoutController::Setup(const PelmanismWork& work) {
    // The model borrows the work and does not copy it, so the work must stay alive for as long as
    // the layout reads it.
    m_Model->work = &work;
    SetRemainingLife(work.playerWork.currentLife, work.playerWork.isInfiniteLife);
    m_View->SetCharacter(work.variationData->characterData().characterId());
    m_Model->ApplyBg(m_View->imageBg(), m_View->nodeBg());
}

void UIPelmanismLayoutController::Preload(const PelmanismStageData* stageData, Callback<> onFinish) {
    m_Model->PreloadTextures(stageData ? &stageData->bGSetting() : nullptr, std::move(onFinish));
}

void UIPelmanismLayoutController::RunOnCard(int uniqueId, void (UICard::*animation)(Callback<>), Callback<> onFinish) {
    const Ref<UICard> card = m_View->FieldCard(uniqueId);
    // An id that is not on the board calls back at once and leaves the tap blocking as it was.
    if (!card) return onFinish();
    m_View->EnableRaycastsCards(false);
    ((*card).*animation)(Bind(this, [this, onFinish] {
        // Taps come back before the caller's callback, which can therefore start another animation
        // that blocks them again.
        m_View->EnableRaycastsCards(true);
        onFinish();
    }));
}

void UIPelmanismLayoutController::TurnOverCard(int uniqueId, Callback<> onFinish) {
    RunOnCard(uniqueId, &UICard::TurnOver, std::move(onFinish));
}

void UIPelmanismLayoutController::TurnBackCard(int uniqueId, Callback<> onFinish) {
    RunOnCard(uniqueId, &UICard::TurnBack, std::move(onFinish));
}

void UIPelmanismLayoutController::ScaleCard(int uniqueId, Callback<> onFinish) {
    RunOnCard(uniqueId, &UICard::Scale, std::move(onFinish));
}

Vec3 UIPelmanismLayoutController::GetCardPosition(int uniqueId) const {
    const Ref<UICard> card = m_View->FieldCard(uniqueId);
    return card ? card->transform()->position() : Vec3(0);
}

}  // namespace App::UI::QuestPelmanism::UIPelmanismLayout

/*
 * Fills, turns and pops one memory card, and fills the panel for a found pair's item. TurnOver and
 * TurnBack change the side flag at once and leave the motion to the Turn task, while Scale runs
 * the Pop task. Both tasks move m_RectCard, or the component's own transform when that is not set,
 * and call onFinish one tick after their last step.
 */
#include "app/quest/pelmanism/ui_card.h"

#include "app/data/alias/se_alias.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"

namespace App::UI::QuestPelmanism {
REGISTER(UICard);
REGISTER_UI(UICorrectItem);

void UICard::Setup(const CardInfo& info, const Sequence::QuestPelmanism::PelmanismCardData::CardSetting& cardSetting,
                   bool isBack) {
    m_CardInfo = info;
    m_IsBack = isBack;
    m_ShownPairId = info.pairId;
    if (info.spriteSetting && m_ImageCharacter) m_ImageCharacter->SetSprite(info.spriteSetting->m_Sprite);
    if (m_ImageFrontPattern && cardSetting.m_FrontPatternSprite) {
        m_ImageFrontPattern->SetSprite(cardSetting.m_FrontPatternSprite);
    }
    if (m_ImageBackPattern && cardSetting.m_BackPatternSprite) {
        m_ImageBackPattern->SetSprite(cardSetting.m_BackPatternSprite);
    }
    // The face is drawn turned half round, so that it reads the right way once the card has turned over.
    if (Promised(m_FrontSide, this)) m_FrontSide->transform()->SetLocalEulerAngles(Vec3(0, 180, 0));
    ShowSide(isBack);
}

void UICard::ShowSide(bool back) {
    if (Promised(m_FrontSide, this)) m_FrontSide->SetActive(!back);
    if (Promised(m_BackSide, this)) m_BackSide->SetActive(back);
}

void UICard::TurnOver(Callback<> onFinish) {
    // A card that is already face up starts no motion and calls back at once, so a caller waiting
    // on it still goes on.
    if (!m_IsBack) return onFinish();
    m_IsBack = false;
    PlaySe(SeAlias::Id::SE_QUEST_PELM_CARD_OPEN);
    // Two turns must not write the same angle, so the earlier one stops first and the new one
    // starts from the angle it had reached.
    m_Animation.Stop();
    m_Animation = StartTask(Turn(180, m_TurnOverTime, true, std::move(onFinish)));
}

void UICard::TurnBack(Callback<> onFinish) {
    if (m_IsBack) return onFinish();
    m_IsBack = true;
    PlaySe(SeAlias::Id::SE_QUEST_PELM_CARD_CLOSE);
    m_Animation.Stop();
    m_Animation = StartTask(Turn(0, m_TurnBackTime, false, std::move(onFinish)));
}

void UICard::Scale(Callback<> onFinish) {
    StartTask(Pop(std::move(onFinish)));
}

Task UICard::Turn(float target, float length, bool turningOver, Callback<> onFinish) {
    const Ref<Transform> card = m_RectCard ? Ref<Transform>(m_RectCard) : transform();
    const Vec3 start = card->localEulerAngles();
    // Angles past the half turn are read as negative ones, so 350 becomes -10 and a turn to 0
    // takes the short way. The extra half degree keeps a card resting at about 180 from flipping
    // its sign.
    const float y0 = start.y > 180.5f ? start.y - 360.0f : start.y;
    float elapsed = 0;
    while (true) {
        elapsed += Fwk::TimeManager::delta();
        const float r = length <= 0 ? 1.0f : std::min(elapsed / length, 1.0f);
        card->SetLocalEulerAngles(Vec3(start.x, y0 + r * (target - y0), start.z));
        // The sides swap at half of the turn, when a card going between 0 and 180 stands edge-on
        // at 90 degrees.
        ShowSide(turningOver ? r < 0.5f : r >= 0.5f);
        if (r >= 1.0f) break;
        co_await NextTick();
    }
    co_await NextTick();
    onFinish();
}

Task UICard::Pop(Callback<> onFinish) {
    const float length = m_ScaleTime;
    // The size rises from 1 to 1.2 at half time and is back at 1 at the end: with 0.3 seconds, the
    // peak comes at 0.15.
    m_ScaleAnimationCurve = Curve::EaseInOut(0, 1, length * 0.5f, 1.2f);
    m_ScaleAnimationCurve.keys.push_back({.time = length, .value = 1});
    const Ref<Transform> card = m_RectCard ? Ref<Transform>(m_RectCard) : transform();
    float elapsed = 0;
    while (true) {
        elapsed = std::min(elapsed + Fwk::TimeManager::delta(), length);
        card->SetLocalScale(Vec3(m_ScaleAnimationCurve.Evaluate(elapsed), m_ScaleAnimationCurve.Evaluate(elapsed), 1));
        if (elapsed >= length) break;
        co_await NextTick();
    }
    co_await NextTick();
    onFinish();
}

void UICorrectItemController::Setup(const CardInfo& cardInfo) {
    if (!cardInfo.spriteSetting) return;
    m_TextItem->SetText(GetText(cardInfo.spriteSetting->nameId()));
    m_TextAcquisition->SetText(GetText(cardInfo.spriteSetting->acquisitionTextId()));
    m_ImageItem->SetSprite(cardInfo.spriteSetting->m_Sprite);
}

}  // namespace App::UI::QuestPelmanism

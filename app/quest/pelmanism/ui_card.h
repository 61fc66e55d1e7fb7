#pragma once

#include "app/quest/pelmanism/pelmanism_work.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class RectTransform;
}

namespace App::UI::QuestPelmanism {

using Sequence::QuestPelmanism::CardInfo;

/// One card: it turns over and back about its vertical axis and pops when its pair is found.
class UICard : public Component {
    REFLECT(UICard, Component,
            FIELDS(m_ScaleTime, m_TurnOverTime, m_TurnBackTime, m_ImageCharacter, m_ImageFrontPattern,
                   m_ImageBackPattern, m_FrontSide, m_BackSide, m_RectCard, m_IsBack, m_ShownPairId),
            METHODS(OnTap))

public:
    Callback<const CardInfo&> onTap;

    void Setup(const CardInfo& info, const Sequence::QuestPelmanism::PelmanismCardData::CardSetting& cardSetting,
               bool isBack);
    void TurnOver(Callback<> onFinish);
    void TurnBack(Callback<> onFinish);
    void Scale(Callback<> onFinish);
    void OnTap() { onTap(m_CardInfo); }

    const CardInfo& cardInfo() const { return m_CardInfo; }
    bool isBack() const { return m_IsBack; }

private:
    Task Turn(float target, float length, bool turningOver, Callback<> onFinish);
    Task Pop(Callback<> onFinish);
    void ShowSide(bool back);

    CardInfo m_CardInfo;
    bool m_IsBack = true;
    /// The picture's pair, which a player sees while the card is face up; -1 on a card not dealt.
    int m_ShownPairId = -1;
    float m_ScaleTime = 0.3f, m_TurnOverTime = 0.2f, m_TurnBackTime = 0.1f;
    Ref<Image> m_ImageCharacter, m_ImageFrontPattern, m_ImageBackPattern;
    Ref<GameObject> m_FrontSide, m_BackSide;
    Ref<RectTransform> m_RectCard;
    Curve m_ScaleAnimationCurve;
    TaskHandle m_Animation;
};

UI_PLAIN_PARTS(UICorrectItem);

/// The presentation of a found pair's item: its picture, name and a line.
class UICorrectItemController : public UIController<UICorrectItemModel, UICorrectItemView> {
    REFLECT(UICorrectItemController, UIBase, FIELDS(m_TextItem, m_TextAcquisition, m_ImageItem))

public:
    void Setup(const CardInfo& cardInfo);

private:
    Ref<Label> m_TextItem, m_TextAcquisition;
    Ref<Image> m_ImageItem;
};

}  // namespace App::UI::QuestPelmanism

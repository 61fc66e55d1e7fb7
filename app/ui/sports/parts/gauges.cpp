/*
 * Carries each HUD value from its model to the sliders, labels and markers of its view. The
 * OnSetup methods assign the callbacks that do this, so a change reaches the screen only once they
 * have run. The two score models compare the old and the new number themselves and stay silent
 * when they are equal, and the wind display derives its arrows from speed and direction together.
 */
#include "app/ui/sports/parts/gauges.h"

#include "app/ui/common/icons/ui_common_icons.h"

namespace App::UI::Sports::Parts {
namespace {

constexpr int TEXT_WIND_UNIT = 1440;

}  // namespace

REGISTER_UI(UISportsGauge);
REGISTER_UI(UISportsPowerGauge);
REGISTER_UI(UISportsAthhunJumpGauge);
REGISTER_UI(UISportsScoreGauge);
REGISTER_UI(UISportsScoreboard1on1);
REGISTER_UI(UISportsWindInfo);

void UISportsGaugeView::OnSetup() {
    m_Model->onChangedValue = Bind(this, [this] { m_Slider->SetValue(m_Model->value()); });
}

void UISportsGaugeController::SetPosition(Vec3 worldPosition, Vec2 screenOffset) {
    // The point is projected first and the offset added afterwards, so the offset does not shrink
    // with distance: a projected point of (100, 50) with an offset of (0, 20) puts the gauge at
    // (100, 70).
    SetPos(Vec3(UIOrganizer::instance().GetWorldToScreenSpaceCameraPos(0, worldPosition) + screenOffset, 0));
}

void UISportsPowerGaugeView::OnSetup() {
    m_Model->onChangeSliderValue = Bind(this, [this] { m_Slider->SetValue(m_Model->sliderValue()); });
    m_Model->onChangeSliderFillColor = Bind(this, [this] { m_FillImage->SetColor(m_Model->fillColor()); });
    m_Model->onChangeDecide = Bind(this, &UISportsPowerGaugeView::OnUpdateDecide);
    // Both markers start without a value, so this first call hides them without waiting for a
    // change.
    OnUpdateDecide();
}

void UISportsPowerGaugeView::OnUpdateDecide() {
    // The presence of a value counts, not its size: a start of 0 still shows the marker.
    m_DecideStart->SetActive(m_Model->decideStart().has_value());
    m_DecideEnd->SetActive(m_Model->decideEnd().has_value());
}

void UISportsPowerGaugeController::ResetDecide() {
    m_Model->decideStart.Set(std::nullopt);
    m_Model->decideEnd.Set(std::nullopt);
}

void UISportsAthhunJumpGaugeController::ResetDecide() {
    m_DecideStart->SetActive(false);
    m_DecideEnd->SetActive(false);
}

void UISportsScoreGaugeModel::Set(int index, int PlayerParameter::* field, int value) {
    PlayerParameter& player = m_PlayerParameters.at(index);
    // `std::exchange` stores the new number and returns the old one, so `player` is already up to
    // date when the callback reads it. Raising a maximum from 1 to 10 at a score of 0 reports
    // (index, 0, 10).
    if (std::exchange(player.*field, value) != value) scoreChanged(index, player.score, player.maxScore);
}

void UISportsScoreGaugeView::OnSetup() {
    m_Model->scoreChanged = Bind(this, [this](int index, int score, int maxScore) {
        // The cast comes before the division, since 3 / 4 in integers would give 0 and not 0.75. A
        // maximum of 0 or less empties the bar instead of dividing by it.
        m_PlayerSettings.at(index).m_SliderScore->SetValue(maxScore > 0 ? float(score) / float(maxScore) : 0);
    });
}

void UISportsScoreboard1on1Model::SetScore(int playerIndex, int score) {
    if (std::exchange(m_PlayerParameters.at(playerIndex).score, score) != score) onChangedScore(playerIndex, score);
}

void UISportsScoreboard1on1Model::SetPlayerTurn(int playerIndex, bool isTurn) {
    if (std::exchange(m_PlayerParameters.at(playerIndex).isTurn, isTurn) != isTurn) onChangedTurn(playerIndex, isTurn);
}

void UISportsScoreboard1on1View::OnSetup() {
    m_Model->onChangedCharacterId =
        Bind(this, [this](int index, CharacterAlias::Id id) { m_PlayerSettings.at(index).m_Icon->SetCharacterId(id); });
    m_Model->onChangedScore = Bind(this, [this](int index, int score) {
        m_PlayerSettings.at(index).m_TextScore->SetText(std::to_string(score));
        m_PlayerSettings.at(index).m_TweenGroupScore->Begin();
    });
    m_Model->onChangedTurn =
        Bind(this, [this](int index, bool isTurn) { m_PlayerSettings.at(index).m_NodeTurnMark->SetActive(isTurn); });
}

void UISportsScoreboard1on1Controller::ResetScore() {
    for (int index = 0; index < UISportsScoreboard1on1Model::MAX_PLAYER; ++index) SetScore(index, 0);
}

void UISportsScoreboard1on1Controller::SetAllTurnOff() {
    for (int index = 0; index < UISportsScoreboard1on1Model::MAX_PLAYER; ++index) SetPlayerTurn(index, false);
}

void UISportsWindInfoModel::OnStart() {
    textUnit.SetAndNotify(GetText(TEXT_WIND_UNIT));
}

void UISportsWindInfoView::OnSetup() {
    // A calm shows no direction, neither the turning arrow nor a fixed one.
    const auto showArrows = [this] { ShowOnly(m_ImageArrows, m_Model->speed() != 0 ? m_Model->directionInt() : -1); };
    // Speed decides whether a fixed arrow shows at all, so this handler redraws the arrows too.
    // With a `directionInt` of 2, a speed of 0 asks for arrow -1, which is none, and a speed of 3
    // asks for arrow 2.
    m_Model->onChangeSpeed = Bind(this, [this, showArrows] {
        m_TextSpeed->SetText(std::to_string(m_Model->speed()));
        m_ImageDirection->SetActive(m_Model->speed() != 0);
        showArrows();
    });
    m_Model->onChangeTextUnit = ShowTextIn(m_TextUnit, m_Model->textUnit);
    m_Model->onChangeDirection =
        Bind(this, [this] { m_ImageDirection->transform()->SetLocalEulerAngles({0, 0, m_Model->direction()}); });
    m_Model->onChangeDirectionInt = Bind(this, showArrows);
}

}  // namespace App::UI::Sports::Parts

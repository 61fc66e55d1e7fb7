/*
 * Passes the bout's values on to the HUD layout and decides which of its parts may appear.
 * OnInitializeUI hides what must not show at the start, Initialize fills in the fighters and
 * settles the gauges, and SetActive then shows or hides the group. Changes to the visibility set
 * draw nothing themselves: ShowPart consults the set at the next SetActive. Without a layout the
 * public calls skip their drawing, but PlayLayoutAnimation still reports its finish.
 */
#include "app/sports/karinn/karinn_ui_organizer.h"

#include "app/data/text.h"
#include "engine/core/promised.h"

namespace App::Sports::Karinn {

namespace {

constexpr int TEXT_COMBO = 1370;
// In the order of PlayNoticeType, whose value is the index, so the two must change together.
constexpr std::array<int, 4> NOTICE_TEXTS{2811, 2812, 1922, 1923};

}  // namespace

// Takes the layout as present. The challenge score starts outside the set, so SetActive leaves it
// alone until SetChallengeScore adds it.
Task KarinnUIOrganizer::OnInitializeUI() {
    m_Visibility.Unset(Part::ChallengeScore);
    if (const auto score = m_Layout->acquiredScore(); Promised(score, this)) score->SetActive(false);
    if (const auto combo = m_Layout->combo(); Promised(combo, this)) {
        combo->SetTitleText(TEXT_COMBO);
        combo->SetActive(false);
    }
    for (const auto& notice : {m_Layout->playSkillNotice1(), m_Layout->playSkillNotice2()}) {
        if (Promised(notice, this)) notice->SetActive(false);
    }
    for (const auto& gauge : {m_Layout->spGauge1(), m_Layout->spGauge2()}) {
        if (Promised(gauge, this)) gauge->SetActive(false);
    }
    if (const auto rival = m_Layout->rankScoreChallenge(); Promised(rival, this)) rival->SetActive(false);
    co_return;
}

// Puts both fighters' points back to 0. The gauges are not shown here: a fighter without the
// special loses the gauge from the set, and a later SetActive(true) shows only what remains.
void KarinnUIOrganizer::Initialize(const std::array<int, 2>& characterIds, int maxPoint,
                                   const std::array<bool, 2>& gauges) {
    if (!m_Layout) return;
    for (int index = 0; index < 2; ++index) {
        if (const auto board = m_Layout->scoreboard(); Promised(board, this)) {
            board->SetCharacter(index, characterIds[size_t(index)]);
            board->SetScore(index, 0);
        }
        if (const auto gauge = m_Layout->scoreGauge(); Promised(gauge, this)) {
            gauge->SetMaxScore(index, maxPoint);
            gauge->SetScore(index, 0);
        }
    }
    if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetAllTurnOff();
    m_Visibility.Set(Part::GaugeP1, gauges[0]);
    m_Visibility.Set(Part::GaugeP2, gauges[1]);
}

void KarinnUIOrganizer::ShowPart(Part part, bool value) {
    // The set filters hiding as well as showing: a part outside it keeps whatever state it has.
    if (!m_Visibility.HasAND(part)) return;
    const auto show = [this, value](const auto& element) {
        if (Promised(element, this)) element->SetActive(value);
    };
    switch (part) {
        case Part::ChallengeScore: show(m_Layout->rankScoreChallenge()); break;
        case Part::Controller: m_Layout->SetActiveCharacterController(value); break;
        case Part::GaugeP1: show(m_Layout->spGauge1()); break;
        case Part::GaugeP2: show(m_Layout->spGauge2()); break;
        case Part::RankingScore: show(m_Layout->rankScore()); break;
        case Part::Scoreboard: show(m_Layout->scoreboard()); break;
        case Part::ScoreGauge: show(m_Layout->scoreGauge()); break;
        // None passes the test above, since it asks for no bits, and ends here.
        default: break;
    }
}

void KarinnUIOrganizer::SetActive(bool value) {
    if (!m_Layout) return;
    // Parts go in one by one because ShowPart's switch matches single bits, not combinations.
    for (const Part part : {Part::ChallengeScore, Part::Controller, Part::GaugeP1, Part::GaugeP2, Part::RankingScore,
                            Part::Scoreboard, Part::ScoreGauge})
        ShowPart(part, value);
}

void KarinnUIOrganizer::SetChallengeScore(int value) {
    // The part joins the set even without a layout; it appears with the next SetActive(true).
    m_Visibility.Set(Part::ChallengeScore);
    if (m_Layout && Promised(m_Layout->rankScoreChallenge(), this)) m_Layout->rankScoreChallenge()->SetScore(value);
}

void KarinnUIOrganizer::SetOnlyScoreVisibility() {
    // From the full 127 this leaves 112: Scoreboard 16, ScoreGauge 32 and RankingScore 64.
    for (const Part part : {Part::ChallengeScore, Part::Controller, Part::GaugeP1, Part::GaugeP2})
        m_Visibility.Unset(part);
}

void KarinnUIOrganizer::PlayAnnounce(AnnounceType type) {
    if (m_Layout) m_Layout->PlayAnnounce(type);
}

void KarinnUIOrganizer::PlayLayoutAnimation(Callback<> onFinish) {
    if (m_Layout) {
        m_Layout->Open(std::move(onFinish));
    } else {
        // There is nothing to play, so the finish is reported at once and a caller waiting for it
        // can go on.
        onFinish();
    }
}

void KarinnUIOrganizer::SkipLayoutAnimation() {
    if (m_Layout) m_Layout->UIAnimationSkip();
}

void KarinnUIOrganizer::StopLayoutAnimation() {
    if (!m_Layout) return;
    if (m_Layout->challenger) m_Layout->challenger->SetActive(false);
    if (m_Layout->consecutiveBattle) m_Layout->consecutiveBattle->SetActive(false);
}

void KarinnUIOrganizer::SetPoint(int playerIndex, int totalPoint, int additionalPoint) {
    if (!m_Layout) return;
    if (const auto board = m_Layout->scoreboard(); Promised(board, this)) board->SetScore(playerIndex, totalPoint);
    if (const auto gauge = m_Layout->scoreGauge(); Promised(gauge, this)) gauge->SetScore(playerIndex, totalPoint);
    // The display of gained points is for a real gain of the user; a call with 0 more only
    // refreshes the board and the gauge.
    if (playerIndex == 0 && additionalPoint > 0) {
        if (const auto score = m_Layout->acquiredScore(); Promised(score, this)) {
            score->SetActive(true);
            score->Show(additionalPoint);
        }
    }
}

void KarinnUIOrganizer::SetScore(int playerIndex, int totalScore, int /*additionalScore*/) {
    if (playerIndex == 0 && m_Layout && Promised(m_Layout->rankScore(), this))
        m_Layout->rankScore()->SetScore(totalScore);
}

void KarinnUIOrganizer::SetGauge(int playerIndex, float value) {
    if (!m_Layout) return;
    if (playerIndex == 1) {
        if (const auto gauge = m_Layout->spGauge2(); Promised(gauge, this)) gauge->SetValue(value);
        // Returns before the SP button is reached, so the opponent's gauge has no effect on it.
        return;
    }
    if (const auto gauge = m_Layout->spGauge1(); Promised(gauge, this)) gauge->SetValue(value);
    // Set on each call, so the button is also taken back when the gauge falls: 1 enables it, 0.99
    // disables it.
    m_Layout->SetInteractableSPButton(value >= 1);
}

void KarinnUIOrganizer::PlayCombo(int playerIndex, int value) {
    if (playerIndex != 0 || !m_Layout || !Promised(m_Layout->combo(), this)) return;
    const auto combo = m_Layout->combo();
    // StopCombo hides the counter, so it is brought back before it plays; one already showing is
    // not activated again.
    if (!combo->gameObject()->activeSelf()) combo->SetActive(true);
    combo->Play(value);
}

void KarinnUIOrganizer::StopCombo(int playerIndex) {
    if (playerIndex == 0 && m_Layout && Promised(m_Layout->combo(), this)) m_Layout->combo()->SetActive(false);
}

int KarinnUIOrganizer::NoticeTextOf(PlayNoticeType playNoticeType) {
    const int index = int(playNoticeType);
    // The range is checked before the lookup: CounterBreak is 3 and gives 1923, while a value
    // outside 0 to 3 gives 0, meaning no text.
    return index >= 0 && index < int(NOTICE_TEXTS.size()) ? NOTICE_TEXTS[size_t(index)] : 0;
}

void KarinnUIOrganizer::PlayPlaySkillNotice(int playerIndex, PlayNoticeType playNoticeType) {
    if (!m_Layout) return;
    const auto notice = playerIndex == 0 ? m_Layout->playSkillNotice1() : m_Layout->playSkillNotice2();
    if (!Promised(notice, this)) return;
    // Activated before Play, as OnInitializeUI and StopPlaySkillNotice leave the notice hidden.
    notice->SetActive(true);
    const int text = NoticeTextOf(playNoticeType);
    // With id 0 the notice still plays, with an empty text and no lookup.
    notice->Play(text ? GetText(text) : std::string());
}

void KarinnUIOrganizer::StopPlaySkillNotice(int playerIndex) {
    if (!m_Layout) return;
    const auto notice = playerIndex == 0 ? m_Layout->playSkillNotice1() : m_Layout->playSkillNotice2();
    if (Promised(notice, this)) notice->SetActive(false);
}

}  // namespace App::Sports::Karinn

/*
 * Plays announcements one at a time from a list, and runs the scoreboard and the boards that show
 * a text. Play hides the other entries, opens the chosen one, and hides it again before it reports
 * to the caller. The scoreboard opens on the previous score; once it is open, a task sends the new
 * score through the model, which works out the sides that changed, and the view lights them up.
 */
#include "app/ui/sports/parts/announce.h"

#include "app/ui/text/text_setting.h"
#include "engine/core/promised.h"

namespace App::UI::Sports::Parts {
namespace {

// Uses one label of the pair: the decorated one if the score has changed, otherwise the plain one.
// The hidden label keeps its old text, which is harmless because it is rewritten before it is
// shown again.
void ShowSide(Label& plain, Label& decorated, int score, bool changed) {
    plain.gameObject()->SetActive(!changed);
    decorated.gameObject()->SetActive(changed);
    (changed ? decorated : plain).SetText(std::to_string(score));
}

}  // namespace

REGISTER(UISportsAnnounceBase);
REGISTER_UI(UISportsAnnounceReady);
REGISTER_UI(UISportsAnnounceGo);
REGISTER_UI(UISportsAnnounceStart);
REGISTER_UI(UISportsAnnounceFinish);
REGISTER_UI(UISportsAnnounceFoul);
REGISTER_UI(UISportsAnnounceFailed);
REGISTER_UI(UISportsAnnounceSuccess);
REGISTER_UI(UISportsAnnounceTimeUp);
REGISTER_UI(UISportsAnnounceCountDown);
REGISTER_UI(UISportsAnnounceLastSpurt);
REGISTER_UI(UISportsAnnounceEndFinal);
REGISTER_UI(UISportsAnnounceSPAction);
REGISTER_UI(UISportsAnnounceGoal);
REGISTER_UI(UISportsAnnounceWin);
REGISTER_UI(UISportsAnnounceLose);
REGISTER_UI(UISportsAnnounceRetire);
REGISTER_UI(UISportsAnnounceStatusChanged);
REGISTER_UI(UISportsAnnounceAllez);
REGISTER_UI(UISportsAnnounceHalte);
REGISTER_UI(UISportsAnnounceKarinnStart);
REGISTER_UI(UISportsAnnounceKarinnFinish);
REGISTER_UI(UISportsAnnounceEndNum);
REGISTER_UI(UISportsAnnounceScore);
REGISTER_UI(UISportsAnnounceServiceOver);
REGISTER_UI(UISportsAnnounceScoreboard);
REGISTER_UI(UISportsAnnounce);

void UISportsAnnounceBase::Play(int index, List announces, Callback<> onFinish) {
    // An index outside the list returns before anything is hidden. An empty slot inside the list
    // is different: the other announcements are hidden first, and only then does onFinish run.
    if (index < 0 || index >= std::ssize(announces)) return onFinish();

    const Ref<UISportsAnnounceBase> chosen = announces[index];
    for (const Ref<UISportsAnnounceBase>& announce : announces) {
        // Compares objects, not positions, so an announcement that fills two slots is not hidden
        // by its own duplicate.
        if (!announce || announce == chosen) continue;
        // Stopped as well as hidden: otherwise its callback would run whenever it is next played.
        if (announce->isPlaying()) announce->Stop();
        announce->SetActive(false);
    }
    if (!chosen) return onFinish();

    chosen->SetActive(true);
    // The callback holds its own copies of chosen and onFinish. It must not use the list, a span
    // over storage that the caller owns.
    chosen->Open(Bind(chosen.get(), [chosen, onFinish] {
        // Hidden before onFinish runs; in the other order, a callback that plays this announcement
        // again would see it hidden at once.
        chosen->SetActive(false);
        onFinish();
    }));
}

void UISportsAnnounceBase::Play(int index, const std::string& text, List announces, Callback<> onFinish) {
    // Repeats the range check because the text is set before Play makes its own. A bad index or
    // empty slot is left to Play, which then finishes at once.
    if (index >= 0 && index < std::ssize(announces) && announces[index]) announces[index]->SetText(text);
    Play(index, announces, std::move(onFinish));
}

void UISportsAnnounceServiceOverView::OnSetup() {
    m_Model->onChangedText = Bind(this, [this] {
        // The id goes in first, so that the text is the last thing written to the setting.
        SetTextId(0);
        m_TextSetting->SetText(m_Model->text());
    });
}

void UISportsAnnounceServiceOverView::SetTextId(int id) {
    m_TextSetting->SetId(id);
}

void UISportsAnnounceScoreboardModel::SetScore(int scoreA, int scoreB, bool out, bool matchPoint) {
    // Both flags are stored before the callback runs, because the view reads them from the model
    // and gets only the scores as arguments.
    isOut = out;
    isMatchPoint = matchPoint;
    // The exchange stores the new score and returns the old one for the comparison. Going from 3-2
    // to 4-2 gives changedA true and changedB false; sending 4-2 again gives false for both, which
    // returns both sides to their plain labels.
    const bool changedA = std::exchange(m_ScoreA, scoreA) != scoreA;
    const bool changedB = std::exchange(m_ScoreB, scoreB) != scoreB;
    onChangedScoreboard(scoreA, scoreB, changedA, changedB);
}

void UISportsAnnounceScoreboardView::OnSetup() {
    m_Model->onChangedScoreboard = Bind(this, &UISportsAnnounceScoreboardView::OnUpdateScoreboard);
    m_DecorationTextScoreA->gameObject()->SetActive(false);
    m_DecorationTextScoreB->gameObject()->SetActive(false);
}

void UISportsAnnounceScoreboardView::OnUpdateScoreboard(int scoreA, int scoreB, bool changedA, bool changedB) {
    ShowSide(*m_TextScoreA, *m_DecorationTextScoreA, scoreA, changedA);
    ShowSide(*m_TextScoreB, *m_DecorationTextScoreB, scoreB, changedB);
    if (Promised(m_NodeOut, this)) m_NodeOut->SetActive(m_Model->isOut);
    m_NodeMatchPoint->SetActive(m_Model->isMatchPoint);
}

void UISportsAnnounceScoreboardController::SetScore(int scoreA, int scoreB, bool isOut, bool isMatchPoint) {
    m_IsOut = isOut;
    m_IsMatchPoint = isMatchPoint;
    // Keeps the new scores and shows the ones they replace. With 3-2 stored, a call with 4 and 2
    // stores 4-2 and sends 3-2 to the model. The flags are set beforehand, so they already apply
    // to this first display.
    SetScoreText(std::exchange(m_NewScoreA, scoreA), std::exchange(m_NewScoreB, scoreB));
}

void UISportsAnnounceScoreboardController::Open(Callback<> onChangedScore, Callback<> opened) {
    // Calls the inherited Open with one argument; the new score waits for its callback.
    Open(Bind(this, [this, onChangedScore, opened] { StartTask(ShowNewScore(onChangedScore, opened)); }));
}

Task UISportsAnnounceScoreboardController::ShowNewScore(Callback<> onChangedScore, Callback<> opened) {
    // The model still holds the score shown at opening, so this call is what marks the side that
    // has changed.
    SetScoreText(m_NewScoreA, m_NewScoreB);
    onChangedScore();
    co_await Seconds(m_TimeToShowNewScore);
    opened();
}

void UISportsAnnounceView::OnSetup() {
    m_Model->onChangeText = Bind(this, [this] { Show(m_Model->text()); });
}

void UISportsAnnounceView::OnEnable() {
    // OnDisable blanks the labels but leaves the model alone, so the text is restored from there.
    // The check covers being enabled before the model is set.
    if (m_Model) Show(m_Model->text());
}

void UISportsAnnounceView::Show(std::string_view text) {
    if (m_TextTMP) m_TextTMP->SetText(text);
    if (m_Text) m_Text->SetText(text);
}

void UISportsAnnounceController::Play(AnnounceType type, Callback<> callback) {
    // The board has to be active for its announcement to be seen. When that ends, only the
    // announcement is hidden, not the board.
    SetActive(true);
    UISportsAnnounceBase::Play(ToInt(type), m_Announces, std::move(callback));
}

void UISportsAnnounceController::PlayEndNum(int endCount, int endMax, Callback<> callback) {
    SetText(AnnounceType::EndNum, UISportsAnnounceEndNumController::FormatEnd(endCount, endMax));
    Play(AnnounceType::EndNum, std::move(callback));
}

void UISportsAnnounceController::SetText(AnnounceType type, const std::string& text) {
    // An empty slot is skipped, but at() throws for Max, which is one past the last slot.
    if (const Ref<UISportsAnnounceBase> announce = m_Announces.at(ToInt(type))) announce->SetText(text);
}

}  // namespace App::UI::Sports::Parts

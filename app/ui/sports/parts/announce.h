#pragma once

// The short calls of a match. An announcement lasts as long as its open tween.

#include "app/ui/common/ui_element.h"

namespace App {
class TextSetting;
}

namespace App::UI::Sports::Parts {

class UISportsAnnounceBase : public UIBase {
    REFLECT(UISportsAnnounceBase, UIBase)

public:
    using List = std::span<const Ref<UISportsAnnounceBase>>;

    /// Plays one of a list and hides the others. Without one at `index`, `onFinish` runs at once.
    static void Play(int index, List announces, Callback<> onFinish);
    static void Play(int index, const std::string& text, List announces, Callback<> onFinish);

    /// For the kinds that show a text.
    virtual void SetText(const std::string& /*text*/) {}
};

/// Declares the three classes of an announcement that shows only what its template holds.
#define UI_PLAIN_ANNOUNCE(Name)                                                                                 \
    UI_PLAIN_PARTS(Name);                                                                                       \
    class Name##Controller                                                                                      \
        : public ::Fwk::UIController<Name##Model, Name##View, ::App::UI::Sports::Parts::UISportsAnnounceBase> { \
        REFLECT(Name##Controller, UISportsAnnounceBase)                                                         \
    }

UI_PLAIN_ANNOUNCE(UISportsAnnounceReady);
UI_PLAIN_ANNOUNCE(UISportsAnnounceGo);
UI_PLAIN_ANNOUNCE(UISportsAnnounceStart);
UI_PLAIN_ANNOUNCE(UISportsAnnounceFinish);
UI_PLAIN_ANNOUNCE(UISportsAnnounceFoul);
UI_PLAIN_ANNOUNCE(UISportsAnnounceFailed);
UI_PLAIN_ANNOUNCE(UISportsAnnounceSuccess);
UI_PLAIN_ANNOUNCE(UISportsAnnounceTimeUp);
UI_PLAIN_ANNOUNCE(UISportsAnnounceCountDown);
UI_PLAIN_ANNOUNCE(UISportsAnnounceLastSpurt);
UI_PLAIN_ANNOUNCE(UISportsAnnounceEndFinal);
UI_PLAIN_ANNOUNCE(UISportsAnnounceSPAction);
UI_PLAIN_ANNOUNCE(UISportsAnnounceGoal);
UI_PLAIN_ANNOUNCE(UISportsAnnounceWin);
UI_PLAIN_ANNOUNCE(UISportsAnnounceLose);
UI_PLAIN_ANNOUNCE(UISportsAnnounceRetire);
UI_PLAIN_ANNOUNCE(UISportsAnnounceStatusChanged);
/// The fencing referee's calls.
UI_PLAIN_ANNOUNCE(UISportsAnnounceAllez);
UI_PLAIN_ANNOUNCE(UISportsAnnounceHalte);
// The karate referee's calls.
UI_PLAIN_ANNOUNCE(UISportsAnnounceKarinnStart);
UI_PLAIN_ANNOUNCE(UISportsAnnounceKarinnFinish);

class UISportsAnnounceEndNumModel : public Component {
    REFLECT(UISportsAnnounceEndNumModel, Component)

public:
    Callback<> onChangeEndText;
    Observable<std::string> endText{onChangeEndText};
};

class UISportsAnnounceEndNumView : public UIView<UISportsAnnounceEndNumModel> {
    REFLECT(UISportsAnnounceEndNumView, Component, FIELDS(m_EndText))

    void OnSetup() override { m_Model->onChangeEndText = ShowTextIn(m_EndText, m_Model->endText); }

    Ref<Label> m_EndText;
};

/// Which attempt comes next.
class UISportsAnnounceEndNumController
    : public UIController<UISportsAnnounceEndNumModel, UISportsAnnounceEndNumView, UISportsAnnounceBase> {
    REFLECT(UISportsAnnounceEndNumController, UISportsAnnounceBase)

public:
    /// "2/3" when one of three attempts is over.
    static std::string FormatEnd(int endCount, int endMax) { return fmt::format("{}/{}", endCount + 1, endMax); }

    void SetText(const std::string& text) override { m_Model->endText.Set(text); }
};

UI_PLAIN_PARTS(UISportsAnnounceScore);

class UISportsAnnounceScoreController
    : public UIController<UISportsAnnounceScoreModel, UISportsAnnounceScoreView, UISportsAnnounceBase> {
    REFLECT(UISportsAnnounceScoreController, UISportsAnnounceBase, FIELDS(m_Text))

public:
    void SetText(const std::string& text) override { m_Text->SetText(text); }

private:
    Ref<Label> m_Text;
};

class UISportsAnnounceServiceOverModel : public Component {
    REFLECT(UISportsAnnounceServiceOverModel, Component)

public:
    Callback<> onChangedText;
    Observable<std::string> text{onChangedText};
};

class UISportsAnnounceServiceOverView : public UIView<UISportsAnnounceServiceOverModel> {
    REFLECT(UISportsAnnounceServiceOverView, Component, FIELDS(m_TextSetting))

public:
    void SetTextId(int id);

private:
    void OnSetup() override;

    Ref<TextSetting> m_TextSetting;
};

/// The serve changes sides.
class UISportsAnnounceServiceOverController
    : public UIController<UISportsAnnounceServiceOverModel, UISportsAnnounceServiceOverView, UISportsAnnounceBase> {
    REFLECT(UISportsAnnounceServiceOverController, UISportsAnnounceBase)

public:
    void SetText(const std::string& text) override { m_Model->text.Set(text); }
    void SetTextId(int id) { m_View->SetTextId(id); }
};

class UISportsAnnounceScoreboardModel : public Component {
    REFLECT(UISportsAnnounceScoreboardModel, Component)

public:
    /// With both scores, and whether each has changed.
    Callback<int, int, bool, bool> onChangedScoreboard;
    bool isOut = false;
    bool isMatchPoint = false;

    void SetScore(int scoreA, int scoreB, bool out, bool matchPoint);

private:
    int m_ScoreA = 0, m_ScoreB = 0;
};

class UISportsAnnounceScoreboardView : public UIView<UISportsAnnounceScoreboardModel> {
    REFLECT(UISportsAnnounceScoreboardView, Component,
            FIELDS(m_TextScoreA, m_TextScoreB, m_DecorationTextScoreA, m_DecorationTextScoreB, m_NodeOut,
                   m_NodeMatchPoint))

    void OnSetup() override;
    void OnUpdateScoreboard(int scoreA, int scoreB, bool changedA, bool changedB);

    Ref<Label> m_TextScoreA, m_TextScoreB, m_DecorationTextScoreA, m_DecorationTextScoreB;
    /// The out mark, for a point lost by a shot outside the court; a board without one shows no out.
    Ref<GameObject> m_NodeOut;
    Ref<GameObject> m_NodeMatchPoint;
};

/// Opens on the score before a point, and then lights up the side that won it. Its user hides it again.
class UISportsAnnounceScoreboardController
    : public UIController<UISportsAnnounceScoreboardModel, UISportsAnnounceScoreboardView, UISportsAnnounceBase> {
    REFLECT(UISportsAnnounceScoreboardController, UISportsAnnounceBase, FIELDS(m_TimeToShowNewScore))

public:
    void SetScore(int scoreA, int scoreB, bool isMatchPoint) { SetScore(scoreA, scoreB, false, isMatchPoint); }
    void SetScore(int scoreA, int scoreB, bool isOut, bool isMatchPoint);
    void SetScoreText(int scoreA, int scoreB) { m_Model->SetScore(scoreA, scoreB, m_IsOut, m_IsMatchPoint); }

    using UIController::Open;
    /// `opened` runs when the new score has been up for a moment.
    void Open(Callback<> onChangedScore, Callback<> opened);

private:
    Task ShowNewScore(Callback<> onChangedScore, Callback<> opened);

    int m_NewScoreA = 0, m_NewScoreB = 0;
    bool m_IsOut = false;
    bool m_IsMatchPoint = false;
    float m_TimeToShowNewScore = 0.5f;
};

enum class AnnounceType {
    Success,
    Failed,
    Ready,
    Go,
    Finish,
    Start,
    TimeUp,
    CountDown,
    LastSpurt,
    EndNum,
    EndFinal,
    Foul,
    ServiceOver,
    Win,
    Lose,
    SPAction,
    Max
};

class UISportsAnnounceModel : public Component {
    REFLECT(UISportsAnnounceModel, Component)

public:
    Callback<> onChangeText;
    Observable<std::string> text{onChangeText};
};

class UISportsAnnounceView : public UIView<UISportsAnnounceModel> {
    REFLECT(UISportsAnnounceView, Component, FIELDS(m_TextTMP, m_Text))

    void OnSetup() override;
    void OnEnable() override;
    void OnDisable() override { Show(""); }
    void Show(std::string_view text);

    Ref<Label> m_TextTMP, m_Text;
};

/// A board that holds one announcement of each common kind, for a layout that keeps no list of its own.
class UISportsAnnounceController : public UIController<UISportsAnnounceModel, UISportsAnnounceView> {
    REFLECT(UISportsAnnounceController, UIBase, FIELDS(m_Announces))

public:
    void Play(AnnounceType type, Callback<> callback = {});
    void PlayEndNum(int endCount, int endMax, Callback<> callback = {});
    void SetText(AnnounceType type, const std::string& text);

private:
    std::array<Ref<UISportsAnnounceBase>, ToInt(AnnounceType::Max)> m_Announces;
};

}  // namespace App::UI::Sports::Parts

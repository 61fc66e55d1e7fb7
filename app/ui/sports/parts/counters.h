/*
 * Declares small HUD counters and notices, each split into a model, a view and a controller. A
 * controller method stores a value in an observable of the model; the view has bound the matching
 * callback in OnSetup and writes the value to a label or switches nodes. The titles of the combo
 * are the exception, as they go directly to a text setting or a label. Some controllers convert
 * what they are given first: a rank from 0 becomes a place from 1, and a turn becomes an ordinal.
 */
#pragma once

// The HUD's whole numbers and notices.

#include "app/ui/common/ui_element.h"

namespace App {
// A declaration is enough here, as the header only holds references to it; the source file
// includes the full header.
class TextSetting;
}

namespace App::UI::Sports::Parts {

// Only the count is observable. The title and the word beside the number are kept as ids in their
// text settings, which are left alone when the same id is set again.
class UISportsComboModel : public Component {
    REFLECT(UISportsComboModel, Component, FIELDS(m_TitleTextSetting, m_TitleComboTextSetting))

public:
    Callback<> onChangeComboCount;
    Observable<int> comboCount{onChangeComboCount};

    void SetTitleText(int id);
    void SetTitleComboText(int id);

private:
    Ref<TextSetting> m_TitleTextSetting, m_TitleComboTextSetting;
};

class UISportsComboView : public UIView<UISportsComboModel> {
    REFLECT(UISportsComboView, Component, FIELDS(m_ComboCountText, m_TitleText))

public:
    // Joins the two with nothing between them: "Bonus" and 1.5 give "Bonus1.5". A caller that
    // wants a space has to put it in the text.
    void SetTitleText(const std::string& text, float score) { m_TitleText->SetText(fmt::format("{}{}", text, score)); }

private:
    void OnSetup() override;

    Ref<Label> m_ComboCountText, m_TitleText;
};

/// A run of successes, under a title.
class UISportsComboController : public UIController<UISportsComboModel, UISportsComboView> {
    REFLECT(UISportsComboController, UIBase, FIELDS(m_Effect), METHODS(Play))

public:
    /// Opens if it is hidden, and bounces even for the same count.
    void Play(int comboCount);
    // Changes the number only. Unlike Play, it neither opens the combo nor starts the effect, so
    // it suits a count that is kept up to date quietly.
    void SetComboCount(int comboCount) { m_Model->comboCount.Set(comboCount); }
    void SetTitleText(int id) { m_Model->SetTitleText(id); }
    // Writes a finished string to the view's own label, where the overload above sets a text id
    // through the model.
    void SetTitleText(const std::string& text, float score) { m_View->SetTitleText(text, score); }
    /// The word beside the number.
    void SetTitleComboText(int id) { m_Model->SetTitleComboText(id); }

private:
    // Started by each Play, apart from the opening, and used without a check, so the template has
    // to supply it.
    Ref<Fwk::TweenGroup> m_Effect;
};

class UISportsRankModel : public Component {
    REFLECT(UISportsRankModel, Component)

public:
    Callback<> onChangeRank;
    /// The place, from 1.
    Observable<int> rank{onChangeRank, -3};

    // Looked up from the current rank on each call, so there is no stored text to keep in step.
    std::string rankUnitText() const;
};

class UISportsRankView : public UIView<UISportsRankModel> {
    REFLECT(UISportsRankView, Component, FIELDS(m_RankSettings))

    struct RankSetting {
        REFLECT_RECORD(FIELDS(m_Node))
        Ref<GameObject> m_Node;
    };

    // The callback carries no value; OnUpdateRank reads the rank from the model.
    void OnSetup() override { m_Model->onChangeRank = Bind(this, &UISportsRankView::OnUpdateRank); }
    void OnUpdateRank();

    // The order carries the meaning: the first entry is the node for first place, the second for
    // second place. Each node is used without a check, so no entry may be left empty.
    std::vector<RankSetting> m_RankSettings;
};

/// The player's place in a race.
class UISportsRankController : public UIController<UISportsRankModel, UISportsRankView> {
    REFLECT(UISportsRankController, UIBase, METHODS(SetRank))

public:
    /// 0 is first.
    void SetRank(int rank) { m_Model->rank.Set(rank + 1); }
};

class UISportsRankScoreModel : public Component {
    REFLECT(UISportsRankScoreModel, Component)

public:
    Callback<> onChangedScore;
    // Starts at -1, so a first score of 0 already differs from the stored value.
    Observable<int> score{onChangedScore, -1};
};

class UISportsRankScoreView : public UIView<UISportsRankScoreModel> {
    REFLECT(UISportsRankScoreView, Component, FIELDS(m_TextScore))

    void OnSetup() override;

    Ref<Label> m_TextScore;
};

/// The points that a duel earns for the rankings.
class UISportsRankScoreController : public UIController<UISportsRankScoreModel, UISportsRankScoreView> {
    REFLECT(UISportsRankScoreController, UIBase, METHODS(SetScore))

public:
    void SetScore(int score) { m_Model->score.Set(score); }
};

class UISportsRingCounterModel : public Component {
    REFLECT(UISportsRingCounterModel, Component)

public:
    Callback<> onChangedRingCount;
    // Starts below zero for the same reason as the score above: an opening count of 0 is still a
    // change.
    Observable<int> ringCount{onChangedRingCount, -1};
};

class UISportsRingCounterView : public UIView<UISportsRingCounterModel> {
    REFLECT(UISportsRingCounterView, Component, FIELDS(m_TextRingCount))

    void OnSetup() override;

    Ref<Label> m_TextRingCount;
};

/// The cogs collected.
class UISportsRingCounterController : public UIController<UISportsRingCounterModel, UISportsRingCounterView> {
    REFLECT(UISportsRingCounterController, UIBase, METHODS(SetRingCount))

public:
    void SetRingCount(int count) { m_Model->ringCount.Set(count); }
};

class UISportsTurnCountModel : public Component {
    REFLECT(UISportsTurnCountModel, Component)

public:
    Callback<> onChangeTurnCount;
    // Holds the finished text, such as "2nd", and not the number. The view can therefore show it
    // as it is.
    Observable<std::string> turnCount{onChangeTurnCount};
};

class UISportsTurnCountView : public UIView<UISportsTurnCountModel> {
    REFLECT(UISportsTurnCountView, Component, FIELDS(m_TextTurnCount))

    void OnSetup() override { m_Model->onChangeTurnCount = ShowTextIn(m_TextTurnCount, m_Model->turnCount); }

    Ref<Label> m_TextTurnCount;
};

class UISportsTurnCountController : public UIController<UISportsTurnCountModel, UISportsTurnCountView> {
    REFLECT(UISportsTurnCountController, UIBase, FIELDS(m_Units), METHODS(SetTurnCount))

public:
    /// From 1, shown as an ordinal.
    void SetTurnCount(int turn) { SetTurnCountText(std::to_string(turn) + m_Units[std::clamp(turn - 1, 0, 3)]); }
    // Shows the text unaltered, with no unit added. SetTurnCount ends up here too, once it has
    // built its ordinal.
    void SetTurnCountText(std::string text) { m_Model->turnCount.Set(std::move(text)); }

private:
    // Indexed by the turn less one, held between 0 and 3. Turn 1 uses index 0 and gives "1st";
    // turn 5 would be index 4, is held at 3 and gives "5th". The clamp relies on there being four
    // entries.
    std::array<std::string, 4> m_Units{"st", "nd", "rd", "th"};
};

class UISportsAcquiredScoreModel : public Component {
    REFLECT(UISportsAcquiredScoreModel, Component)

public:
    Callback<> onChangedScore;
    Observable<int> score{onChangedScore};
};

class UISportsAcquiredScoreView : public UIView<UISportsAcquiredScoreModel> {
    REFLECT(UISportsAcquiredScoreView, Component, FIELDS(m_TextScore))

    void OnSetup() override;

    Ref<Label> m_TextScore;
};

/// Points that pop up as they are won.
class UISportsAcquiredScoreController : public UIController<UISportsAcquiredScoreModel, UISportsAcquiredScoreView> {
    REFLECT(UISportsAcquiredScoreController, UIBase)

public:
    // The score is stored before opening, so the label is right when the points appear. onFinish
    // is handed on to Open, and nothing here hides the points afterwards.
    void Show(int score, Callback<> onFinish = {});
};

class UISportsPlaySkillNoticeModel : public Component {
    REFLECT(UISportsPlaySkillNoticeModel, Component)

public:
    Callback<> messageChanged;
    // The view writes this to its label on a change. The effect does not depend on it, as Play
    // starts that itself.
    Observable<std::string> message{messageChanged};
};

class UISportsPlaySkillNoticeView : public UIView<UISportsPlaySkillNoticeModel> {
    REFLECT(UISportsPlaySkillNoticeView, Component, FIELDS(m_TextMessage))

    void OnSetup() override { m_Model->messageChanged = ShowTextIn(m_TextMessage, m_Model->message); }

    Ref<Label> m_TextMessage;
};

/// The name of a move that has just been made.
class UISportsPlaySkillNoticeController
    : public UIController<UISportsPlaySkillNoticeModel, UISportsPlaySkillNoticeView> {
    REFLECT(UISportsPlaySkillNoticeController, UIBase, FIELDS(m_Effect), METHODS(Play))

public:
    // Opens the notice if it is hidden and starts the effect on each call, so the same move made
    // twice in a row is still noticed.
    void Play(std::string message);

private:
    // Play uses this without a check, so it has to be set in the template.
    Ref<Fwk::TweenGroup> m_Effect;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports {
using Parts::UISportsComboController;
}

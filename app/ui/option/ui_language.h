/*
 * Declares the language screen and its rows. The screen's model holds the list and two indices,
 * one highlighted and one current. Its view also implements the small interface through which rows
 * look up their marks, so a changed index needs no message to the rows. All indices here are
 * places in the list, not language ids.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace masterData {
class languageCodeRecord;
}

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::Option {

// Borrows its record and does not own it, so the record has to live as long as the list entry.
struct LanguageButtonData {
    const masterData::languageCodeRecord* record = nullptr;

    std::string text() const;
};

/// What a row asks, each frame, which of its marks to show.
class LStrategyWork {
public:
    virtual bool IsSelected(int index) const = 0;
    virtual bool IsCurrent(int index) const = 0;

protected:
    // Protected and not virtual, so nobody can delete a list through this interface; rows merely
    // borrow it.
    ~LStrategyWork() = default;
};

class UILanguageButtonModel : public Component {
    REFLECT(UILanguageButtonModel, Component)

public:
    /// The list that the row is in, which outlives it.
    const LStrategyWork* strategyWork = nullptr;
    Callback<> onChangeButtonText, onChangeLanguageId, onChangeCurrentMark, onChangeSelected;
    /// The row's place in the list, which is one less than its language's id.
    Observable<int> languageId{onChangeLanguageId, -1};
    Observable<std::string> text{onChangeButtonText};
    // This mark and the next are written by OnUpdate from the list's answers, so a value set from
    // elsewhere would last only until the next update.
    Observable<bool> isCurrentMark{onChangeCurrentMark};
    Observable<bool> isSelected{onChangeSelected};

private:
    void OnUpdate() override;
};

class UILanguageButtonView : public UIView<UILanguageButtonModel> {
    REFLECT(UILanguageButtonView, Component, FIELDS(m_Text, m_CurrentMark, m_Selected))

    void OnSetup() override;
    void UpdateFont();

    Ref<Label> m_Text;
    Ref<GameObject> m_CurrentMark, m_Selected;
    // The label's font as it was at setup, from which each language's font is looked up.
    std::shared_ptr<Font> m_AuthoredFont;
};

/// One language, written in its own face.
class UILanguageButtonController : public UIController<UILanguageButtonModel, UILanguageButtonView> {
    REFLECT(UILanguageButtonController, UIBase)

public:
    Callback<> onClickButton;

    int languageId() const { return m_Model->languageId(); }
    // Takes the row's index; the change also makes the view choose the font.
    void SetLanguageId(int index) { m_Model->languageId.Set(index); }
    void SetText(std::string text) { m_Model->text.Set(std::move(text)); }
    // A null pointer stops the updates and leaves the marks as they are.
    void SetWork(const LStrategyWork* work) { m_Model->strategyWork = work; }
    // Public because the list's view calls it when the scroll view reports a tap on the row.
    void OnClickButton();
};

class UILanguageModel : public Component {
    REFLECT(UILanguageModel, Component)

public:
    Callback<> onInitializeScrollList, onChangedSelectedLanguage, onChangedCurrentLanguage;
    Callback<> onChangeTextTitle, onChangeTextDescription;
    /// The highlighted row, and the row of the language in use.
    Observable<int> selectedLanguageIndex{onChangedSelectedLanguage, -1};
    // Separate from the highlight until a decision is made: with row 1 current, a tap on row 3
    // gives selected 3 and current 1, and deciding makes both 3.
    Observable<int> currentLanguageIndex{onChangedCurrentLanguage, -1};
    Observable<std::string> textTitle{onChangeTextTitle};
    Observable<std::string> textDescription{onChangeTextDescription};

    const std::vector<LanguageButtonData>& buttonData() const { return m_ButtonData; }
    // Replaces the whole list and rebuilds the rows, but touches neither index; the controller
    // sets those afterwards.
    void SetButtonData(std::vector<LanguageButtonData> data);
    // Cast to int to match the row indices, which may be negative.
    int languageCount() const { return static_cast<int>(m_ButtonData.size()); }

private:
    std::vector<LanguageButtonData> m_ButtonData;
};

class UILanguageView : public UIView<UILanguageModel>, public LStrategyWork {
    REFLECT(UILanguageView, Component, FIELDS(m_UICommonScrollView, m_TextTitle, m_TextDescription))

public:
    // Both answers compare with the model at the time of the call, so they are right straight
    // after a change.
    bool IsSelected(int index) const override { return index == m_Model->selectedLanguageIndex(); }
    bool IsCurrent(int index) const override { return index == m_Model->currentLanguageIndex(); }
    Ref<Common::UICommonScrollView> scrollView() const { return m_UICommonScrollView; }

private:
    void OnSetup() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnClickButton(Ref<GameObject> row);

    Ref<Common::UICommonScrollView> m_UICommonScrollView;
    Ref<Label> m_TextTitle, m_TextDescription;
};

/// The list of languages. A tap moves the highlight, and the decide button makes it the current one.
class UILanguageController : public UIController<UILanguageModel, UILanguageView> {
    REFLECT(UILanguageController, UIBase, FIELDS(m_BackButton), METHODS(OnClickButtonDecide))

public:
    /// Gets the chosen row.
    Callback<int> onClickButtonDecide;

    void Initialize(std::vector<LanguageButtonData> list, int currentIndex);
    // Moves the highlight and the current mark together, which also drops a highlight that was not
    // decided on.
    void ResetCurrentIndex(int index);
    // The callback runs once the list is visible again, scrolled to its start.
    void Open(Callback<> onOpened = {}) override;

    Callback<>& onClickButtonReturn();
    void SetActiveReturnButton(bool active);
    void SetTextTitle(std::string text) { m_Model->textTitle.Set(std::move(text)); }
    void SetTextDescription(std::string text) { m_Model->textDescription.Set(std::move(text)); }
    // Open uses this to hide the rows during the opening; the rest of the screen is not affected.
    void SetActiveScrollView(bool active);
    void ResetVerticalScrollPosition();

private:
    void OnClickButtonDecide();

    Ref<Common::UICommonBackButtonController> m_BackButton;
};

}  // namespace App::UI::Option

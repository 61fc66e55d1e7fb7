#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class CanvasGroup;
}

namespace App::UI::Common {

/// Says that an age is too great. Its button closes it and then calls `onClickOk`.
class UIWindowInputAgeError : public UIBase {
    REFLECT(UIWindowInputAgeError, UIBase, METHODS(OnCliclOk))

public:
    Callback<> onClickOk;

    void Open(Callback<> onOpened = {}) override;

private:
    void OnCliclOk();

    bool m_Decided = false;
};

/// A digit pad for the player's age. It starts empty at each opening, and takes keys only while it is open.
class UIWindowInputAge : public UIBase {
    REFLECT(UIWindowInputAge, UIBase, FIELDS(m_CanvasGroup, m_TextAge, m_NodeEmptyField, m_ErrorWindow),
            METHODS(OnClickButton, OnClickDelete))

public:
    static constexpr size_t LIMIT_DIGITS = 3;
    static constexpr int LIMIT_AGE = 120;

    static bool IsAvailableAge(int age) { return age <= LIMIT_AGE; }

    Callback<int> onValueChanged;

    void Open(Callback<> opened = {}) override;
    void Close(Callback<> closed = {}) override;
    /// 0 while nothing is entered.
    int age() const { return isAnyInput() ? std::stoi(m_StrAge) : 0; }
    bool isAnyInput() const { return !m_StrAge.empty(); }

private:
    void OnCreate() override;

    void OnClickButton(int num);
    void OnClickDelete();
    bool AddNumber(int num);
    bool RemoveNumber();
    void SetEntry(std::string digits);
    void OpenErrorWindow();

    bool m_IsOpened = false;
    std::string m_StrAge;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Label> m_TextAge;
    Ref<GameObject> m_NodeEmptyField;
    Ref<UIWindowInputAgeError> m_ErrorWindow;
};

}  // namespace App::UI::Common

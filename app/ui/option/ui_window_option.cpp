/*
 * Builds a scrolling window of buttons from a list of ButtonData. Initialize stores the list in
 * the model and fires a callback; the view then sets up the scroll view with the row count, and
 * the scroll view asks OnInitializeItem to fill rows. A row makes its own buttons on first use and
 * is given new contents whenever it is initialized again. The view's OnSetup must have bound the
 * callbacks before Initialize is called.
 */
#include "app/ui/option/ui_window_option.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_info.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/button.h"

namespace App::UI::Option {
namespace {

constexpr int TEXT_FRIEND_CODE = 1821;
constexpr int TEXT_VERSION = 1822;

}  // namespace

REGISTER_UI(UIOptionButton);
REGISTER_UI(UIOptionButtonRow);
REGISTER_UI(UIWindowOption);

void UIOptionButtonView::SetIcon(const std::string& name) {
    m_Icon->SetSprite(Assets::Load<Sprite>("Sprites/UI/" + name));
}

void UIOptionButtonView::SetInteractable(bool interactable) {
    m_Button->SetInteractable(interactable);
}

// Makes the first button to learn its width, then adds as many as the row's width holds. A row 700
// wide with buttons of 300 gets floor(2.33) = 2. At least one button is made, even in a narrower
// row.
const std::vector<Ref<UIOptionButtonController>>& UIOptionButtonRowController::buttons() {
    if (!m_Buttons.empty()) return m_Buttons;
    const auto add = [this] {
        const Ref<GameObject> button = m_ButtonTemplate->Instantiate(transform());
        button->SetName(fmt::format("ListItem {:02}", m_Buttons.size()));
        return m_Buttons.emplace_back(button->GetComponent<UIOptionButtonController>())->GetComponent<RectTransform>();
    };
    const float width = add()->rect().width;
    const int count = FloorToInt(GetComponent<RectTransform>()->rect().width / width);
    while (std::ssize(m_Buttons) < count) add();

    // Centres the buttons around the row's middle. Two buttons of width 300 with a margin of 20
    // start at -(320) * 1 / 2 = -160, and the next sits at 160.
    float x = -(width + m_Margin) * static_cast<float>(m_Buttons.size() - 1) / 2;
    for (const auto& button : m_Buttons) {
        button->GetComponent<RectTransform>()->SetAnchoredPosition({std::exchange(x, x + width + m_Margin), 0});
    }
    return m_Buttons;
}

void UIWindowOptionView::OnSetup() {
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    m_Model->onInitializeScrollList = Bind(this, &UIWindowOptionView::OnInitializeScrollList);
    m_UICommonScrollView->onInitializeItem = Bind(this, &UIWindowOptionView::OnInitializeItem);
}

void UIWindowOptionView::OnInitializeScrollList() {
    m_UICommonScrollView->Setup(m_Model->rowCount(), false);
    if (m_Version) m_Version->SetText(GetText(TEXT_VERSION) + AppInfo::fullVersion);
    const std::string friendId = AppSaveDataUtility::GetFriendId();
    // Without a friend id the label keeps the text it had.
    if (m_FriendCode && !friendId.empty()) m_FriendCode->SetText(GetText(TEXT_FRIEND_CODE) + friendId);
}

void UIWindowOptionView::OnInitializeItem(Ref<RectTransform> row, int, int rowIndex) {
    const auto& buttons = row->GetComponent<UIOptionButtonRowController>()->buttons();
    // The model's rowCount assumes two buttons to a row, so the row's width must yield two. Five
    // entries then give three rows, and row 2 covers indices 4 and 5, where 5 is past the end and
    // its button is hidden.
    int index = rowIndex * static_cast<int>(buttons.size());
    for (const auto& button : buttons) {
        const ButtonData* data = index >= 0 && index < m_Model->buttonCount() ? &m_Model->buttonData[index] : nullptr;
        ++index;
        button->SetActive(data != nullptr);
        if (!data) continue;
        button->SetText(data->text);
        button->SetIcon(data->icon);
        button->SetInteractable(data->interactable);
        // The entry is copied into the handler, so a click does not depend on buttonData, which
        // Initialize replaces.
        button->onClickButton = Bind(this, [entry = *data] {
            if (entry.playSeOK) PlaySound(UISound::Decide);
            entry.onClick();
        });
    }
}

void UIWindowOptionController::OnCreate() {
    UIController::OnCreate();
    m_CloseButton->onClickButton = Bind(this, &UIWindowOptionController::OnClickButtonClose);
}

void UIWindowOptionController::Initialize(std::vector<ButtonData> buttons) {
    // Stored before the callback, because the view reads the row count from the model.
    m_Model->buttonData = std::move(buttons);
    m_Model->onInitializeScrollList();
}

void UIWindowOptionController::SetWindowHeight(float height) {
    m_RectTransformWindow->SetSize(AXIS_Y, height);
}

void UIWindowOptionController::Open(Callback<> onOpened) {
    // The list stays hidden during the opening and is reset before it is shown again, so the
    // player does not see it jump.
    SetActiveScrollView(false);
    PlaySound(UISound::WindowOpen);
    UIController::Open(Bind(this, [this, onOpened] {
        ResetVerticalScrollPosition();
        SetActiveScrollView(true);
        onOpened();
    }));
}

void UIWindowOptionController::SetActiveScrollView(bool active) {
    m_View->scrollView()->gameObject()->SetActive(active);
}
void UIWindowOptionController::ResetVerticalScrollPosition() {
    m_View->scrollView()->ResetVerticalScrollPosition();
}

void UIWindowOptionController::OnClickButtonClose() {
    onClickButtonClose();
    Close(onClosed);
}

}  // namespace App::UI::Option

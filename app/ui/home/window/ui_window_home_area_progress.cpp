/*
 * Fills the blocks of the progress window, keeps its scroll position and settles which click
 * closes it. Area data goes from the window to the block with the same index, and from the block
 * to one symbol per slot, which picks its look by the kind of stage. A click travels back the
 * other way: the block sends its area id to the window, which hands it to the caller and closes.
 * The blocks have to be filled before `Open`, which decides there and then which of them take
 * taps.
 */
#include "app/ui/home/window/ui_window_home_area_progress.h"

#include "engine/canvas/button.h"
#include "framework/core/strings.h"

namespace App::UI::Home {

namespace {

constexpr int TEXT_AREA_HEADING = 1389;

}  // namespace

REGISTER(UIHomeAreaProgressSymbol);
REGISTER(UIHomeAreaProgress);
REGISTER(UIWindowHomeAreaProgress);

void UIHomeAreaProgressSymbol::Setup(const BaseSymbolData& data) {
    // A symbol is filled again by later setups, so the listed parts are hidden before the visit
    // shows those of the new kind.
    for (const Ref<GameObject>& part : m_NodeSymbols) part->SetActive(false);
    std::visit([this](const auto& kind) { Show(kind); }, data);
}

void UIHomeAreaProgressSymbol::Show(const NormalStageSymbolData& data) {
    m_NormalSetting.m_NodeOpened->SetActive(data.isOpen);
    m_NormalSetting.m_NodeUnopened->SetActive(!data.isOpen);
    // A closed stage leaves the label's text as it was.
    if (data.isOpen) m_NormalSetting.m_TextNumber->SetText(std::to_string(data.stageNumber));
}

void UIHomeAreaProgressSymbol::ShowCharacter(const CharacterSymbolSetting& setting, int characterId, bool isOpen) {
    const UnopenedCharacterSetting& unopened = setting.m_UnopenedCharacterSetting;
    setting.m_NodeOpened->SetActive(isOpen);
    unopened.SetActive(!isOpen);
    m_BossIconSetting->SetSprite(*(isOpen ? setting.m_ImageCharacter : unopened.m_ImageCharacter), characterId);
}

void UIHomeAreaProgress::Setup(const AreaProgressData& data) {
    m_AreaId = data.areaId;
    m_IsOpen = data.isOpen;
    m_NodeLocked->SetActive(!data.isOpen);
    const std::string heading = Fwk::ReplaceAll(GetText(TEXT_AREA_HEADING), "<Area_num>", std::to_string(data.areaId));
    // The number goes in first, then the name: "<Area_num>: <Area_name>" with area 3 called
    // "Coast" becomes "3: Coast".
    m_TextArea->SetText(Fwk::ReplaceAll(heading, "<Area_name>", data.areaName));

    m_OriginalSymbol->SetActive(false);
    for (size_t i = 0; i < std::min(data.symbols.size(), m_NodeSymbols.size()); ++i) {
        // Copies are made on demand and kept. With six slots, four stops make four copies; a later
        // six reuse those and add two. The index never passes the size, because each missing copy
        // is added before it is used.
        if (i == m_Symbols.size()) {
            const Ref<GameObject> copy = m_OriginalSymbol->Clone(m_NodeSymbols[i]->transform());
            copy->SetActive(true);
            m_Symbols.push_back(copy->GetComponent<UIHomeAreaProgressSymbol>());
        }
        m_Symbols[i]->Setup(data.symbols[i]);
    }
}

void UIHomeAreaProgress::SetMovable(bool movable) {
    // Uses the state from the last `Setup`; a block filled after this call keeps the button state
    // given here.
    GetComponent<Button>()->SetInteractable(movable && m_IsOpen);
}

void UIHomeAreaProgress::OnClick() {
    if (m_IsOpen) clicked(m_AreaId);
}

void UIWindowHomeAreaProgress::OnCreate() {
    UIBase::OnCreate();
    for (const Ref<UIHomeAreaProgress>& block : m_UIHomeAreaProgresses)
        block->clicked = Bind(this, &UIWindowHomeAreaProgress::OnClickArea);
}

void UIWindowHomeAreaProgress::Setup(int targetAreaId, const std::vector<AreaProgressData>& data) {
    // A fill in turn that is still running would write its older data over these blocks in later
    // ticks.
    m_SettingUp.Stop();
    m_TargetAreaId = targetAreaId;
    for (size_t i = 0; i < std::min(data.size(), m_UIHomeAreaProgresses.size()); ++i)
        m_UIHomeAreaProgresses[i]->Setup(data[i]);
}

void UIWindowHomeAreaProgress::SetupInTurn(std::vector<AreaProgressData> data) {
    m_SettingUp.Stop();
    // No target is known yet. 0 gives block -1, which `ResetScrollPosition` treats as the top.
    m_TargetAreaId = 0;
    m_SettingUp = StartTask(SetupAreas(std::move(data)));
}

// Takes the data by value because the coroutine goes on after its caller has returned; a reference
// would dangle after the first wait.
Task UIWindowHomeAreaProgress::SetupAreas(std::vector<AreaProgressData> data) {
    // From the next tick, since the window is made in a tick that builds others too.
    for (size_t i = 0; i < std::min(data.size(), m_UIHomeAreaProgresses.size()); ++i) {
        co_await NextTick();
        m_UIHomeAreaProgresses[i]->Setup(data[i]);
    }
}

void UIWindowHomeAreaProgress::Open(Callback<> onOpened) {
    for (const Ref<UIHomeAreaProgress>& block : m_UIHomeAreaProgresses) block->SetMovable(bool(onClickArea));
    ResetScrollPosition();
    m_Decided = false;
    m_IsOpeneng = true;
    UIBase::Open(Bind(this, [this, onOpened] {
        ResetScrollPosition();
        // Cleared before the caller is told, so that the window already accepts clicks when
        // `onOpened` runs.
        m_IsOpeneng = false;
        onOpened();
    }));
}

void UIWindowHomeAreaProgress::Close(Callback<> onClosed) {
    m_ScrollRect->StopMovement();
    UIBase::Close(std::move(onClosed));
}

void UIWindowHomeAreaProgress::OnClickClose() {
    // Closing and choosing an area share this guard: the first click wins, and the rest are
    // dropped until the next `Open`.
    if (m_Decided || m_IsOpeneng) return;
    m_Decided = true;
    onClickButtonClose();
    Close();
}

void UIWindowHomeAreaProgress::OnClickArea(int areaId) {
    if (m_Decided || m_IsOpeneng) return;
    m_Decided = true;
    onClickArea(areaId);
    Close();
}

void UIWindowHomeAreaProgress::OnUpdate() {
    if (m_IsOpeneng) ResetScrollPosition();
}

void UIWindowHomeAreaProgress::ResetScrollPosition() {
    m_ScrollRect->StopMovement();
    const int block = m_TargetAreaId - 1;
    const int blocks = std::ssize(m_UIHomeAreaProgresses);
    const float height = m_RectWrapContent->size().y;
    const float end = std::max(height - m_ScrollRect->viewport().size().y, 0.0f);
    // Ids count from 1 in block order. With ten blocks in a height of 3000 and a viewport of 800,
    // area 4 gives 900, while area 10 gives 2700 and is held at the end, 2200. The first area and
    // ids out of range give 0, and with no blocks the test fails before the division.
    const float y = block >= 1 && block < blocks ? std::min(height / blocks * block, end) : 0;
    m_RectWrapContent->SetAnchoredPosition({m_RectWrapContent->anchoredPosition().x, y});
}

}  // namespace App::UI::Home

/*
 * Keeps messages in a list that only grows, and shows the chosen kinds of them in a scroll list. A
 * new message or a changed kind just marks the list as stale. The next update with the console
 * shown picks the matching indices anew, and each row reads its message through them. The indices
 * stay right between updates because messages join at the end and none is removed.
 */
#include "debug/tools/ui_console.h"

#include "engine/core/encoding.h"
#include "engine/core/fault_listening.h"

namespace Fwk::UIConsole {
namespace {

// The limit counts UTF-16 units, not bytes: 15000 characters of three UTF-8 bytes each pass whole,
// as 45000 bytes.
std::string Shortened(const std::string& text) {
    return ToUtf8(ToUtf16(text).substr(0, Manager::MAX_TEXT_LENGTH));
}

Color ColorOf(LogType type) {
    if (type == LogType::Log) return COLOR_BLACK;
    return type == LogType::Warning ? COLOR_YELLOW : COLOR_RED;
}

}  // namespace

REGISTER(DetailWindow);
REGISTER(ListItem);
REGISTER(Manager);

void DetailWindow::Setup(const std::string& condition, const std::string& stackTrace, LogType type) {
    m_TextCondition->SetText(condition);
    m_TextStackTrace->SetText(stackTrace);
    m_TextType->SetText(EnumName(type));
    gameObject()->SetActive(true);
}

void ListItem::Setup(const std::string& condition, const std::string& stackTrace, LogType type) {
    // Kept because the label holds just the first letter, while the detail window needs the whole
    // type.
    m_Type = type;
    m_TextCondition->SetText(condition);
    m_TextStackTrace->SetText(stackTrace);
    m_TextType->SetText(EnumName(type).substr(0, 1));
    m_TextType->SetColor(ColorOf(type));
}

void Manager::HandleLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    m_AllLogList.push_back({Shortened(condition), Shortened(stackTrace), type});
    m_IsListStale = true;
}

void Manager::ChangeLogTypeFlag(bool value, LogType type) {
    m_LogTypeFlag.SetFlag(type, value);
    m_IsListStale = true;
}

std::vector<size_t> Manager::Pickup(const std::vector<Log>& logList, LogTypeFlag flag) {
    std::vector<size_t> picked;
    for (size_t index = 0; index < logList.size(); ++index) {
        if (flag.Test(logList[index].m_Type)) picked.push_back(index);
    }
    return picked;
}

void Manager::OnCreateSingleton() {
    SetDisplay(false);
    m_WrapContent->onInitializeItem() += Bind(this, &Manager::BindRow);
    Faults::onReported() += Bind(this, [this](const std::string& fault) {
        HandleLog(fault, fmt::format("tick {}", Time::tick()), LogType::Error);
    });
}

// The stale flag is exchanged last, so it is cleared only when the list is really rebuilt: changes
// made while hidden wait for the first update that can show them.
void Manager::OnUpdate() {
    // The list has no length, and so no end to scroll to, until it has been shown and has made its rows.
    if (!m_Root->activeSelf() || m_WrapContent->itemList().empty() || !std::exchange(m_IsListStale, false)) return;
    m_CurrentLogArray = Pickup(m_AllLogList, m_LogTypeFlag);
    m_WrapContent->Resize(static_cast<int>(m_CurrentLogArray.size()));
    m_ScrollRect->SetVerticalNormalizedPosition(0);
}

void Manager::BindRow(Ref<RectTransform> row, int, int index) {
    if (index < 0 || index >= std::ssize(m_CurrentLogArray)) return;
    // With picked indices {0, 3}, row index 1 shows message 3.
    const Log& log = m_AllLogList[m_CurrentLogArray[index]];
    row->GetComponent<ListItem>()->Setup(log.m_Condition, log.m_StackTrace, log.m_Type);
}

}  // namespace Fwk::UIConsole

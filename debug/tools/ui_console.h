#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"
#include "framework/ui_system/graphics/wrap_content.h"

namespace Fwk::UIConsole {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// One message in full.
class DetailWindow : public Component {
    REFLECT(DetailWindow, Component, FIELDS(m_TextCondition, m_TextStackTrace, m_TextType), METHODS(OnClickClose))

public:
    /// Also shows the window.
    void Setup(const std::string& condition, const std::string& stackTrace, LogType type);

private:
    void OnCreate() override { OnClickClose(); }
    void OnClickClose() { gameObject()->SetActive(false); }

    Ref<Label> m_TextCondition;
    Ref<Label> m_TextStackTrace;
    Ref<Label> m_TextType;
};

/// A row of the console.
class ListItem : public Component {
    REFLECT(ListItem, Component, FIELDS(m_TextCondition, m_TextStackTrace, m_TextType, m_DetailWindow),
            METHODS(OnClickDetail))

public:
    void Setup(const std::string& condition, const std::string& stackTrace, LogType type);

private:
    void OnClickDetail() { m_DetailWindow->Setup(m_TextCondition->text(), m_TextStackTrace->text(), m_Type); }

    Ref<Label> m_TextCondition;
    Ref<Label> m_TextStackTrace;
    Ref<Label> m_TextType;
    Ref<DetailWindow> m_DetailWindow;
    LogType m_Type = LogType::Log;
};

/// Lists the run's messages inside the game. Every fault arrives as an error, with its tick in place of a call stack.
class Manager : public SingletonBehaviour<Manager> {
    REFLECT(Manager, Component, FIELDS(m_Root, m_ScrollRect, m_WrapContent),
            METHODS(OnValueChangedError, OnValueChangedAssert, OnValueChangedWarning, OnValueChangedLog,
                    OnValueChangedException))

public:
    static inline const AssetAddress TEMPLATE_PATH = AssetAddress::Of<Template>("Prefabs/Fwk/UIConsole");
    /// In UTF-16 units; a longer text is cut off.
    static constexpr size_t MAX_TEXT_LENGTH = 15000;

    using LogTypeFlag = Flags<LogType>;

    struct Log {
        std::string m_Condition;
        std::string m_StackTrace;
        LogType m_Type = LogType::Log;
    };

    void SetDisplay(bool display) { m_Root->SetActive(display); }
    /// The list shows it from its next update.
    void HandleLog(const std::string& condition, const std::string& stackTrace, LogType type);
    void ChangeLogTypeFlag(bool value, LogType type);
    /// The places in `logList` of the messages of those kinds.
    static std::vector<size_t> Pickup(const std::vector<Log>& logList, LogTypeFlag flag);

private:
    void OnCreateSingleton() override;
    void OnUpdate() override;
    void BindRow(Ref<RectTransform> row, int wrapIndex, int index);

    void OnValueChangedError(bool value) { ChangeLogTypeFlag(value, LogType::Error); }
    void OnValueChangedAssert(bool value) { ChangeLogTypeFlag(value, LogType::Assert); }
    void OnValueChangedWarning(bool value) { ChangeLogTypeFlag(value, LogType::Warning); }
    void OnValueChangedLog(bool value) { ChangeLogTypeFlag(value, LogType::Log); }
    void OnValueChangedException(bool value) { ChangeLogTypeFlag(value, LogType::Exception); }

    Ref<GameObject> m_Root;
    Ref<ScrollView> m_ScrollRect;
    Ref<Graphics::UI::WrapContent> m_WrapContent;
    std::vector<Log> m_AllLogList;
    std::vector<size_t> m_CurrentLogArray;
    LogTypeFlag m_LogTypeFlag{LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception};
    bool m_IsListStale = false;
};

}  // namespace Fwk::UIConsole

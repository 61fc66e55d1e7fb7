#pragma once

#include <deque>

#include "framework/core/singleton.h"
#include "framework/ui_system/tween/tween_animation.h"

namespace Engine {
class Label;
}

/// The two development windows of a bout: each fighter's information panel and each fighter's log of short notices.
/// The karate page's switches open and close them; nothing in a release build makes them.
namespace App::Sports::Karinn::DebugUI {

/// One line of a notice log. It fades in, is pushed by each later line, and fades out once its time is up; the end
/// of its fade-out hands it back to its log.
class NoticeLogItem : public Component {
    REFLECT(NoticeLogItem, Component, FIELDS(m_TextMessage, m_FadeinAnimation, m_FadeoutAnimation, m_AddedAnimation))

public:
    void SetupMessage(std::string message, float displayTime, Callback<Ref<NoticeLogItem>> onFinish);
    /// Counts the line's time while it is not fading; its log calls it each frame.
    void Advance(float deltaTime);
    /// A newer line came in over this one.
    void OnAdded();
    void OnFinish();

    const std::string& message() const { return m_Message; }
    bool isFadeout() const { return m_IsFadeout; }

private:
    void OnStart() override;

    Ref<Label> m_TextMessage;
    Ref<Fwk::TweenAnimation> m_FadeinAnimation;
    Ref<Fwk::TweenAnimation> m_FadeoutAnimation;
    Ref<Fwk::TweenAnimation> m_AddedAnimation;
    std::string m_Message;
    float m_DisplayTime = 0;
    float m_ElapsedTime = 0;
    bool m_IsFadeout = false;
    Callback<Ref<NoticeLogItem>> m_OnFinish;
};

/// A log of notices under `m_Transform`. Queued messages come out one `m_IntervalTime` apart, the newest first; a
/// finished line is kept for the next message.
class NoticeLogManager {
public:
    /// What a queued entry puts on its line.
    class IRequest {
    public:
        virtual ~IRequest() = default;
        virtual void Setup(NoticeLogItem& item, float displayTime, Callback<Ref<NoticeLogItem>> onFinish) = 0;
    };
    class RequestMessage : public IRequest {
    public:
        explicit RequestMessage(std::string message) : m_Message(std::move(message)) {}
        void Setup(NoticeLogItem& item, float displayTime, Callback<Ref<NoticeLogItem>> onFinish) override;

    private:
        std::string m_Message;
    };

    NoticeLogManager() = default;
    NoticeLogManager(const NoticeLogManager&) = delete;
    NoticeLogManager& operator=(const NoticeLogManager&) = delete;

    /// The place of the lines and the line that each copies.
    void Configure(Ref<Transform> parent, Ref<GameObject> lineTemplate, Trackable& owner);
    void EnqueueMessage(std::string message);
    void Update(float deltaTime);

    const std::vector<Ref<NoticeLogItem>>& activeList() const { return m_ActiveList; }
    const std::vector<Ref<NoticeLogItem>>& deactiveList() const { return m_DeactiveList; }
    size_t queued() const { return m_RequestQueue.size(); }

    float m_DisplayTime = 2;
    float m_IntervalTime = 0.2f;

private:
    void AddLogItem(std::unique_ptr<IRequest> request);
    Ref<NoticeLogItem> CreateLogItem();
    void OnFinish(Ref<NoticeLogItem> item);

    Ref<Transform> m_Transform;
    Ref<GameObject> m_Template;
    Trackable* m_Owner = nullptr;
    std::deque<std::unique_ptr<IRequest>> m_RequestQueue;
    std::vector<Ref<NoticeLogItem>> m_ActiveList;
    std::vector<Ref<NoticeLogItem>> m_DeactiveList;
    float m_ElapsedTime = 0;
};

/// Each fighter's action, and a titled message, in a panel of its own.
class PlayerInfoManager : public Fwk::SingletonBehaviour<PlayerInfoManager> {
    REFLECT(PlayerInfoManager, Component, FIELDS(m_TextActionArray, m_TextMessageArray, m_TextTitleArray))

public:
    static inline const char* TEMPLATE_PATH = "Prefabs/UI/Debug/Sports/Karinn/PlayerInfoManager";

    /// Both do nothing while the window is closed.
    static void SetAction(int playerIndex, const std::string& action);
    static void SetMessage(int playerIndex, const std::string& title, const std::string& message);

    void _SetAction(int playerIndex, const std::string& action);
    void _SetMessage(int playerIndex, const std::string& title, const std::string& message);

private:
    std::vector<Ref<Label>> m_TextActionArray;
    std::vector<Ref<Label>> m_TextMessageArray;
    std::vector<Ref<Label>> m_TextTitleArray;
};

/// Each fighter's log of what it did: the user's on the left, the computer's on the right.
class PlayerLogManager : public Fwk::SingletonBehaviour<PlayerLogManager> {
    REFLECT(PlayerLogManager, Component,
            FIELDS(m_Log1Transform, m_Log2Transform, m_LineTemplate, m_DisplayTime, m_IntervalTime))

public:
    static inline const char* TEMPLATE_PATH = "Prefabs/UI/Debug/Sports/Karinn/PlayerLogManager";

    /// Does nothing while the window is closed.
    static void EnqueueMessage(int playerIndex, const std::string& message);
    void EnqueueMessageInternal(int playerIndex, const std::string& message);

    NoticeLogManager& log(int playerIndex) { return playerIndex == 0 ? m_NoticeLogManager1 : m_NoticeLogManager2; }

private:
    void OnCreateSingleton() override;
    void OnUpdate() override;

    Ref<Transform> m_Log1Transform;
    Ref<Transform> m_Log2Transform;
    Ref<GameObject> m_LineTemplate;
    float m_DisplayTime = 2;
    float m_IntervalTime = 0.2f;
    NoticeLogManager m_NoticeLogManager1;
    NoticeLogManager m_NoticeLogManager2;
};

}  // namespace App::Sports::Karinn::DebugUI

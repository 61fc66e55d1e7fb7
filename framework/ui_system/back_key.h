#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Camera;
class Canvas;
class Graphic;
struct Pointer;
}  // namespace Engine

namespace Fwk {

/// Something that the back key can do: click a graphic, or run a screen's own action.
class BackKeyEntry : public Trackable {
    REFLECT_RECORD(FIELDS(m_ignoreRaycast, m_onBackKey, m_ignoreSortValue, m_targetGraphic, m_targetEvent, m_eventType,
                          m_persistent))

    enum class EventType { PointerClick, None };
    using BackKeyEvent = Event<>;

    /// Fills in the targets that the template left unset.
    void Setup(Ref<GameObject> go, Ref<Graphic> graphic);
    void OnBackKey(const Pointer& eventData);

    EventType eventType() const { return m_eventType; }
    void SetEventType(EventType type) { m_eventType = type; }
    /// Such an entry acts whatever covers the screen, but only when there is no entry of the other kind.
    bool ignoreRaycast() const { return m_ignoreRaycast; }
    void SetIgnoreRaycast(bool ignore) { m_ignoreRaycast = ignore; }
    /// Among entries that ignore hit tests, the highest acts.
    int ignoreSortValue() const { return m_ignoreSortValue; }
    void SetIgnoreSortValue(int value) { m_ignoreSortValue = value; }
    /// Whether it outlasts a change of screen.
    bool persistent() const { return m_persistent; }
    void SetPersistent(bool persistent) { m_persistent = persistent; }
    BackKeyEvent& onBackKey() { return m_onBackKey; }

    Ref<GameObject> targetEventObject() const { return m_targetEvent; }
    Ref<Graphic> graphic() const { return m_targetGraphic; }
    Ref<GameObject> targetGraphicObject() const;
    Ref<Canvas> canvas() const;
    Ref<Camera> eventCamera() const;
    /// The centre of the graphic, in logical pixels.
    Vec2 screenPosition() const;
    std::string ToString() const;

private:
    bool m_ignoreRaycast = false;
    BackKeyEvent m_onBackKey;
    int m_ignoreSortValue = 0;
    Ref<Graphic> m_targetGraphic;
    Ref<GameObject> m_targetEvent;
    EventType m_eventType = EventType::PointerClick;
    bool m_persistent = false;
};

/// Lets the back key press its node while it is enabled.
class BackKey : public Component {
    REFLECT(BackKey, Component, FIELDS(m_backKeyEntry))

public:
    void AddEntry();
    void RemoveEntry();
    BackKeyEntry& entry() { return m_backKeyEntry; }
    std::string ToString() const { return name() + "\n" + m_backKeyEntry.ToString(); }

private:
    void OnCreate() override;
    void OnEnable() override { AddEntry(); }
    void OnDisable() override { RemoveEntry(); }

    BackKeyEntry m_backKeyEntry;
};

/// Everything that the back key could do now.
class BackKeyRegister : public SingletonBehaviour<BackKeyRegister> {
    REFLECT(BackKeyRegister, Component)

public:
    /// Gives the screen an action for when no button takes the key; it lasts until the screen changes.
    static void AddSequenceEntry(Callback<> onBackKey);
    /// The caller keeps the entry for as long as it is to be registered.
    static std::unique_ptr<BackKeyEntry> GetIgnoreEntry(Callback<> onBackKey, int sort, bool persistent);
    static bool IsRegister(const BackKeyEntry& target);
    /// Negative when `lhs` is in front.
    static int SortComparer(const BackKeyEntry& lhs, const BackKeyEntry& rhs);

    void AddEntry(Ref<BackKeyEntry> target);
    void RemoveEntry(Ref<BackKeyEntry> target) { std::erase(m_entryList, target); }
    /// Leaves only the persistent entries.
    void ClearList();
    /// The front-most entry, if there is any.
    Ref<BackKeyEntry> FindFirstTargetObject();

    /// While set, the key does nothing but say so.
    bool isInvalid() const { return m_isInvalid; }
    void SetIsInvalid(bool invalid) { m_isInvalid = invalid; }

private:
    void OnCreateSingleton() override;

    std::vector<Ref<BackKeyEntry>> m_entryList;
    std::vector<std::unique_ptr<BackKeyEntry>> m_SequenceEntries;
    bool m_isInvalid = false;
};

}  // namespace Fwk

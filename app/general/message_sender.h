#pragma once

#include "framework/prelude.h"

namespace App {

namespace MessageId {

inline constexpr int PreStart = 0;
inline constexpr int Start = 1;
inline constexpr int Goal = 2;
inline constexpr int LastSpurt = 3;
inline constexpr int Finish = 4;
inline constexpr int Hit = 5;
inline constexpr int Success = 6;
inline constexpr int Foul = 7;
inline constexpr int Retire = 8;
inline constexpr int HitStop = 9;
inline constexpr int SlowMotion = 10;
inline constexpr int PauseMenuEnable = 11;
inline constexpr int PauseMenuDisable = 12;
inline constexpr int ForceStopSlowMotion = 13;
inline constexpr int TutorialEvent = 50;
inline constexpr int DebugForceChangeRank = 100;
inline constexpr int DebugForceSameRank = 101;
/// Each event numbers its own messages from here.
inline constexpr int UniqueMessageStart = 1000;

}  // namespace MessageId

/// A message of a match. Messages with a payload derive from it.
struct MessageData {
    explicit MessageData(int messageId = 0) : id(messageId) {}
    virtual ~MessageData() = default;

    /// This message as a payload type, or null when it was sent without that payload.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    int id = 0;
};

struct HitStopData : MessageData {
    explicit HitStopData(float seconds) : MessageData(MessageId::HitStop), timer(seconds) {}

    float timer = 0.0f;
};

struct SlowMotionData : MessageData {
    SlowMotionData(float seconds, float scale) : MessageData(MessageId::SlowMotion), timer(seconds), timeScale(scale) {}

    float timer = 0.0f;
    float timeScale = 1.0f;
};

/// A straight stretch of the world between two points, such as a line painted on the field.
struct WorldStretch {
    Vec3 from{0}, to{0};
};

/// Something that a lesson speaks of, which its window is placed to leave in view: a node of the UI, a thing of the
/// world by what it draws, or a stretch of the world, as the main camera shows them when the window opens.
using LessonSubject = std::variant<Ref<Transform>, WorldStretch>;
using LessonSubjects = std::vector<LessonSubject>;

struct TutorialEventData : MessageData {
    explicit TutorialEventData(int tutorialId, LessonSubjects lessonSubjects = {})
        : MessageData(MessageId::TutorialEvent), eventId(tutorialId), subjects(std::move(lessonSubjects)) {}

    int eventId = 0;
    LessonSubjects subjects;
};

struct ChangeRankData : MessageData {
    explicit ChangeRankData(int forcedRank) : MessageData(MessageId::DebugForceChangeRank), rank(forcedRank) {}

    int rank = 0;
};

/// A two-axis input.
struct PadData : MessageData {
    PadData(int messageId, float padX, float padY) : MessageData(messageId), x(padX), y(padY) {}

    float x = 0.0f;
    float y = 0.0f;
};

/// Implemented by components that want the messages sent to their object.
class MessageReciever {
public:
    virtual ~MessageReciever() = default;
    virtual void RecieveMessage(MessageData& data) = 0;
};

/// The message bus of a match. Delivery is a direct call, and nothing is delivered outside `Create` and `Release`.
class MessageSender {
public:
    static void Create();
    static void Release();
    static bool isEnable() { return s_Instance.has_value(); }

    /// An object that is added twice gets each broadcast twice.
    static void AddBroadCastList(Ref<GameObject> gameObject);

    /// Delivers to the enabled receivers on `target`, in component order.
    static void Send(Ref<GameObject> target, MessageData& data);
    static void Send(Ref<GameObject> target, MessageData&& data) { Send(target, data); }
    static void Send(Ref<GameObject> target, int messageId) { Send(target, MessageData(messageId)); }

    static void Broadcast(MessageData& data);
    static void Broadcast(MessageData&& data) { Broadcast(data); }
    static void Broadcast(int messageId) { Broadcast(MessageData(messageId)); }

private:
    struct Instance {
        std::vector<Ref<GameObject>> broadCastList;
    };

    static std::optional<Instance> s_Instance;
};

}  // namespace App

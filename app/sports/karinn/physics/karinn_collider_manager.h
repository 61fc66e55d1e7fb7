#pragma once

#include "app/sports/karinn/karinn_constants.h"
#include "app/sports/karinn/karinn_parameter.h"
#include "framework/core/singleton.h"

namespace Engine {
class Collider;
}

namespace App::Sports::Karinn::Player {
class KarinnPlayer;
}

namespace App::Sports::Karinn::Physics {

class KarinnColliderSetting;

/// What a lent collider stands for: a hit box or a hurt box.
class KarinnColliderOption {
public:
    virtual ~KarinnColliderOption() = default;
};

/// A fighter's body, which strikes (type None) or grabs (type Grab) can reach.
class KarinnPlayerHurtBox final : public KarinnColliderOption {
public:
    enum class Type { None, Grab };
    explicit KarinnPlayerHurtBox(Type type) : type(type) {}
    Type type;
};

class KarinnPlayerHitBox;

/// The attacker's answers to what its box did: it caught, its catch was undone, it struck.
class KarinnAttackHitEventListener {
public:
    using Action = std::function<void(Player::KarinnPlayer&)>;
    KarinnAttackHitEventListener(Ref<Player::KarinnPlayer> player, Action onCaptured, Action onCapturedCancel,
                                 Action onHit)
        : m_Player(player),
          m_OnCaptured(std::move(onCaptured)),
          m_OnCapturedCancel(std::move(onCapturedCancel)),
          m_OnHit(std::move(onHit)) {}
    void OnCaptured() const { Call(m_OnCaptured); }
    void OnCapturedCancel() const { Call(m_OnCapturedCancel); }
    void OnHit() const { Call(m_OnHit); }

private:
    void Call(const Action& action) const {
        if (action && m_Player) action(*m_Player);
    }

    Ref<Player::KarinnPlayer> m_Player;
    Action m_OnCaptured, m_OnCapturedCancel, m_OnHit;
};

/// Credits the attacker with a blow's points and score, once the defender has taken it.
class KarinnAttackSuccessEventListener {
public:
    using Action = std::function<void(Player::KarinnPlayer&, int point, int score)>;
    KarinnAttackSuccessEventListener(Ref<Player::KarinnPlayer> player, int point, int score, Action onSucceeded)
        : m_Player(player), m_Point(point), m_Score(score), m_OnSucceeded(std::move(onSucceeded)) {}
    void OnSucceeded() const {
        if (m_OnSucceeded && m_Player) m_OnSucceeded(*m_Player, m_Point, m_Score);
    }

private:
    Ref<Player::KarinnPlayer> m_Player;
    int m_Point = 0;
    int m_Score = 0;
    Action m_OnSucceeded;
};

/// An attack volume with the values of the blow it carries. Each arming gives it a new id, so that one arming lands
/// at most once on a fighter.
class KarinnPlayerHitBox final : public KarinnColliderOption {
public:
    enum class Type { None, Grab };
    static constexpr int InvalidId = 0;

    KarinnPlayerHitBox(Ref<Player::KarinnPlayer> player, Type type) : player(player), type(type) {}

    void Initialize(Parameters::Attack attack, int blockLevel, int damageLevel, float blockStunTime, float hitStunTime,
                    int point, int score, int stunValue, bool stunCheck,
                    KarinnAttackHitEventListener::Action onCaptured,
                    KarinnAttackHitEventListener::Action onCapturedCancel, KarinnAttackHitEventListener::Action onHit,
                    KarinnAttackSuccessEventListener::Action onSucceeded);

    int id = InvalidId;
    Parameters::Attack attack = Parameters::Attack::None;
    int blockLevel = 0;
    float blockStunTime = 0;
    int damageLevel = 0;
    float hitStunTime = 0;
    int point = 0;
    bool stunCheck = false;
    int stunValue = 0;
    std::shared_ptr<KarinnAttackHitEventListener> attackHitEventListener;
    std::shared_ptr<KarinnAttackSuccessEventListener> attackSuccessEventListener;
    Ref<Player::KarinnPlayer> player;
    Type type;

private:
    static inline int s_Counter = 0;
};

/// A collider description: where the volume hangs, its shape and layer, and what it stands for.
struct KarinnColliderParameter {
    using TriggerEvent = std::function<void(Ref<GameObject>, Ref<Engine::Collider>)>;

    KarinnColliderParameter(std::string name, int layer, Ref<Transform> parent, ColliderType colliderType,
                            Vec3 position, Quat rotation, Vec3 center, Vec3 size)
        : name(std::move(name)),
          layer(layer),
          parent(parent),
          colliderType(colliderType),
          position(position),
          rotation(rotation),
          center(center),
          size(size) {}

    float radius() const { return size.x; }
    float height() const { return size.y; }

    TriggerEvent onTriggerEnterEvent;
    TriggerEvent onTriggerStayEvent;
    TriggerEvent onTriggerExitEvent;
    std::shared_ptr<KarinnColliderOption> option;
    std::string name;
    int layer = 0;
    Ref<Transform> parent;
    ColliderType colliderType = ColliderType::Sphere;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 center{0};
    /// x the radius, y a capsule's height.
    Vec3 size{0};
};

/// On every pooled collider: what it stands for while lent. It keeps its volume in the bout's plane, z = 0.
class KarinnColliderSetting : public Component {
    REFLECT(KarinnColliderSetting, Component)

public:
    std::shared_ptr<KarinnColliderOption> option;

private:
    void OnLateUpdate() override;
};

/// The pool of the fighters' short-lived volumes: descriptions are registered by id, and a pooled collider is lent
/// to an id while its action has it switched on. Nothing is made or destroyed during the bout.
class KarinnColliderManager : public Fwk::SingletonBehaviour<KarinnColliderManager> {
    REFLECT(KarinnColliderManager, Component, FIELDS(m_Counter))

public:
    static void Create();
    static void Destroy();
    /// The option of the collider's setting, or null.
    static std::shared_ptr<KarinnColliderOption> GetColliderSettingOption(const Ref<GameObject>& object);

    void AddCache(ColliderType colliderType, int count);
    /// A new id, from 1; nothing is switched on.
    int AddCollider(KarinnColliderParameter parameter);
    void RemoveCollider(int& id);
    /// Lends a pooled collider to the id unless it has one; the option of the collider it has, or null.
    std::shared_ptr<KarinnColliderOption> ActivateCollider(int id);
    void DeactivateCollider(int id);
    size_t pooledCount(ColliderType colliderType) const;

private:
    void OnDestroySingleton() override;
    Ref<KarinnColliderSetting> CreateCollider(ColliderType colliderType);
    void SetColliderParameter(KarinnColliderSetting& setting, const KarinnColliderParameter& parameter);
    void ResetColliderParameter(KarinnColliderSetting& setting);

    std::map<int, KarinnColliderParameter> m_ParameterDictonary;
    std::map<int, Ref<KarinnColliderSetting>> m_ActiveDictonary;
    std::map<ColliderType, std::deque<Ref<KarinnColliderSetting>>> m_DeactiveDictonary;
    int m_Counter = 0;
};

}  // namespace App::Sports::Karinn::Physics

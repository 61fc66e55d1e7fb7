#pragma once

#include "app/sports/fenein/fenein_constants.h"

namespace Engine {
class Collider;
class CapsuleCollider;
}  // namespace Engine

namespace App::Sports::Fenein {

class FeneinWork;

namespace Player {
class FeneinPlayer;
}

/// The kinds of volume that the organizer makes for a fencer.
enum class ColliderType { None, Hurt, Space, Guard };

/// Marks a fencing volume with its fencer and its id; the marker's class is the volume's kind.
class FeneinColliderOption : public Component {
    REFLECT(FeneinColliderOption, Component, FIELDS(m_ColliderId))

public:
    void Initialize(Ref<Player::FeneinPlayer> player, int colliderId);
    Ref<Player::FeneinPlayer> ownerPlayer() const { return m_OwnerPlayer; }
    int ownerPlayerIndex() const;
    int colliderId() const { return m_ColliderId; }
    virtual ColliderType kind() const { return ColliderType::None; }

private:
    Ref<Player::FeneinPlayer> m_OwnerPlayer;
    int m_ColliderId = -1;
};

/// The foil's striking volume.
class FeneinHurtBox : public FeneinColliderOption {
    REFLECT(FeneinHurtBox, FeneinColliderOption)

public:
    ColliderType kind() const override { return ColliderType::Hurt; }
};

/// A body volume that can be struck, placed on the character model.
class FeneinHitBox : public FeneinColliderOption {
    REFLECT(FeneinHitBox, FeneinColliderOption)
};

/// The guard in front of a fencer.
class FeneinGuardBox : public FeneinColliderOption {
    REFLECT(FeneinGuardBox, FeneinColliderOption)

public:
    ColliderType kind() const override { return ColliderType::Guard; }
};

/// The room that a fencer's body takes on the piste.
class FeneinSpaceBox : public FeneinColliderOption {
    REFLECT(FeneinSpaceBox, FeneinColliderOption)

public:
    ColliderType kind() const override { return ColliderType::Space; }
};

struct ColliderEventInfo {
    virtual ~ColliderEventInfo() = default;
    virtual void Clear() { priority = -1; }

    /// -1 for nothing; clash 0, riposte 1, attack 2, guard 3.
    int priority = -1;
};

struct ClashEventInfo : ColliderEventInfo {
    void Clear() override {
        ColliderEventInfo::Clear();
        isDraw = false;
        winPlayerIndex = losePlayerIndex = -1;
    }

    bool isDraw = false;
    int winPlayerIndex = -1;
    int losePlayerIndex = -1;
};

struct HitEventInfo : ColliderEventInfo {
    void Clear() override {
        ColliderEventInfo::Clear();
        getPointPlayerIndex = colliderId = messageId = -1;
        isHighAttack = false;
        pointType = ActionEfficacyType::None;
    }

    int getPointPlayerIndex = -1;
    int colliderId = -1;
    int messageId = -1;
    bool isHighAttack = false;
    bool isGuardBreak = false;
    ActionEfficacyType pointType = ActionEfficacyType::None;
};

struct GuardEventInfo : ColliderEventInfo {
    void Clear() override {
        ColliderEventInfo::Clear();
        winPlayerIndex = losePlayerIndex = -1;
    }

    int winPlayerIndex = -1;
    int losePlayerIndex = -1;
};

/// What a fencer's foil may be doing when it meets something: whether it is in a window, and its state.
struct FeneinContactFacts {
    int playerIndex = 0;
    bool isRepost = false;
    bool isAttack = false;
    bool isJump = false;
    bool isHighOrStep = false;
    bool isHigh = false;
    bool isGuard = false;
    bool inHitFrame = false;
    bool inClashFrame = false;
    int power = 0;
    /// The game clock when its attack began (seconds).
    float attackStartTime = 0;
};

/// Builds the fencers' volumes, collects what they touch in a frame, and fires at most one event a frame: a clash
/// of foils, a guarded blow or a touch, of which a guard beats a touch, a touch a riposte, any of them a clash.
class FeneinColliderOrganizer {
public:
    void Initialize(FeneinWork& work);
    void Release();

    void SetupHitCollider(Ref<GameObject> object, Ref<Player::FeneinPlayer> player);
    Ref<Engine::CapsuleCollider> CreateCollider(Ref<GameObject> object, Ref<Player::FeneinPlayer> player,
                                                ColliderType colliderType);
    int RegisterCollider(Ref<Engine::Collider> collider);
    Ref<Engine::Collider> GetCollider(int id) const;
    int GetColliderId(const Ref<Engine::Collider>& collider) const;
    static Ref<FeneinColliderOption> GetColliderSettingOption(const Ref<GameObject>& object);

    /// Called once a frame by the user's fencer, after both fencers have moved.
    void MightFireColliderEvents();
    void ClearColliderEvents();

    /// The choice among one frame's contacts, for the facts of attacker and defender.
    void CheckClash(const FeneinContactFacts& a, const FeneinContactFacts& b, bool forceClash);
    void CheckGuard(const FeneinContactFacts& attacker, const FeneinContactFacts& defender);
    /// A touch is written only once its checks pass, so a later contact that fails them cannot undo one that landed.
    /// When both fencers touch in one frame the attack begun first scores, and one begun in the same frame as the
    /// other's is drawn for, so that neither side wins a double touch by the order in which contacts are reported.
    void CheckHit(const FeneinContactFacts& attacker, const FeneinContactFacts& defender, int colliderId);
    const ColliderEventInfo* chosenEvent() const { return m_ColliderEventInfo; }
    const HitEventInfo& hitEvent() const { return m_HitEventInfo; }
    const ClashEventInfo& clashEvent() const { return m_ClashEventInfo; }
    const GuardEventInfo& guardEvent() const { return m_GuardEventInfo; }

private:
    void OnEnter(Ref<GameObject> hit, Ref<Engine::Collider> other);
    void CheckColliderEvent(const Ref<GameObject>& hit, const Ref<Engine::Collider>& other);
    void Choose(ColliderEventInfo& info);
    bool HasRightOfWay(const FeneinContactFacts& attacker) const;
    void FireGuard();
    void FireHit();
    void FireClash();
    void PlayImpactBetweenFencers() const;

    FeneinWork* m_Work = nullptr;
    std::map<int, Ref<Engine::Collider>> m_ColliderTable;
    std::vector<std::pair<Ref<GameObject>, Ref<Engine::Collider>>> m_Contacts;
    int m_CacheCount = 0;
    ColliderEventInfo m_NoEvent;
    ColliderEventInfo* m_ColliderEventInfo = &m_NoEvent;
    ClashEventInfo m_ClashEventInfo;
    HitEventInfo m_HitEventInfo;
    GuardEventInfo m_GuardEventInfo;
    float m_HitAttackStartTime = 0;
};

}  // namespace App::Sports::Fenein

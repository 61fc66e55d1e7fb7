/*
 * Lends trigger colliders to registered descriptions, and fills in the values that an attack
 * volume carries. A description is stored under an id first. Activating the id takes an idle
 * collider of the right shape from the pool, dresses it with the description and returns its
 * option; deactivating strips it and puts it back. The parameter, active and idle maps must agree,
 * because the way back to the pool is found through the description's shape.
 */
#include "app/sports/karinn/physics/karinn_collider_manager.h"

#include "app/sports/common/sports_debug_page.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/karinn/physics/debug_system/karinn_collider_recorder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/physics/collider_relays.h"

namespace App::Sports::Karinn::Physics {

REGISTER(KarinnColliderSetting);
REGISTER(KarinnColliderManager);

// Arms the box for one blow. The score is not kept on the box itself but goes into the success
// listener, while the points go to both.
void KarinnPlayerHitBox::Initialize(Parameters::Attack attack_, int blockLevel_, int damageLevel_, float blockStunTime_,
                                    float hitStunTime_, int point_, int score, int stunValue_, bool stunCheck_,
                                    KarinnAttackHitEventListener::Action onCaptured,
                                    KarinnAttackHitEventListener::Action onCapturedCancel,
                                    KarinnAttackHitEventListener::Action onHit,
                                    KarinnAttackSuccessEventListener::Action onSucceeded) {
    // The counter is shared by all boxes and raised before use, so the first arming gets 1, never
    // InvalidId, and two boxes do not share an id.
    id = ++s_Counter;
    attack = attack_;
    blockLevel = blockLevel_;
    damageLevel = damageLevel_;
    blockStunTime = blockStunTime_;
    hitStunTime = hitStunTime_;
    point = point_;
    stunValue = stunValue_;
    stunCheck = stunCheck_;
    // New listener objects are made at each arming rather than changed in place, so anyone still
    // holding the earlier ones keeps the callbacks and score of the earlier blow.
    attackHitEventListener = std::make_shared<KarinnAttackHitEventListener>(
        player, std::move(onCaptured), std::move(onCapturedCancel), std::move(onHit));
    attackSuccessEventListener =
        std::make_shared<KarinnAttackSuccessEventListener>(player, point_, score, std::move(onSucceeded));
}

void KarinnColliderSetting::OnLateUpdate() {
    const Vec3 position = transform()->position();
    // Works on the world position, so a parent that swings out of the plane does not take the
    // volume with it: (1.2, 0.9, 0.03) becomes (1.2, 0.9, 0). The transform is written only when z
    // has strayed.
    if (position.z != 0) transform()->SetPosition({position.x, position.y, 0});
}

// A second call does nothing while an instance exists. The object hangs under the sports world
// root when there is one, and otherwise has no parent.
void KarinnColliderManager::Create() {
    if (isExistInstance()) return;
    const Ref<GameObject> object = GameObject::Create(
        "KarinnColliderManager", SportsInformation::isInstance() && SportsInformation::sportsWorldRoot()
                                     ? SportsInformation::sportsWorldRoot()->transform()
                                     : Ref<Transform>());
    object->AddComponent<KarinnColliderManager>();
}

void KarinnColliderManager::Destroy() {
    if (isExistInstance()) Engine::Destroy(instance().gameObject());
}

// Null for a null object, for one without a setting, and for a collider lying idle, since its
// option is cleared when it is given back.
std::shared_ptr<KarinnColliderOption> KarinnColliderManager::GetColliderSettingOption(const Ref<GameObject>& object) {
    const Ref<KarinnColliderSetting> setting = object ? object->GetComponent<KarinnColliderSetting>() : nullptr;
    return setting ? setting->option : nullptr;
}

// Adds to what is already pooled: 4 and then 2 capsules leave 6 idle. A count of zero or less
// makes none.
void KarinnColliderManager::AddCache(ColliderType colliderType, int count) {
    auto& pool = m_DeactiveDictonary[colliderType];
    for (int index = 0; index < count; ++index) pool.push_back(CreateCollider(colliderType));
}

int KarinnColliderManager::AddCollider(KarinnColliderParameter parameter) {
    // Ids still in use are skipped, and so is 0, which RemoveCollider writes to mean no collider.
    // A freed id is not handed out next: with 1 to 3 given and 2 removed, the next is 4.
    do ++m_Counter;
    while (m_ParameterDictonary.contains(m_Counter) || m_Counter == 0);
    m_ParameterDictonary.emplace(m_Counter, std::move(parameter));
    return m_Counter;
}

void KarinnColliderManager::RemoveCollider(int& id) {
    // Must come before the erase, because the deactivation reads the shape from the description to
    // find the right pool.
    DeactivateCollider(id);
    m_ParameterDictonary.erase(id);
    id = 0;
}

std::shared_ptr<KarinnColliderOption> KarinnColliderManager::ActivateCollider(int id) {
    // An id that already holds a collider keeps it as it is; the description is not applied again.
    if (const auto active = m_ActiveDictonary.find(id); active != m_ActiveDictonary.end())
        return active->second ? active->second->option : nullptr;
    const auto parameter = m_ParameterDictonary.find(id);
    if (parameter == m_ParameterDictonary.end()) return nullptr;
    auto& pool = m_DeactiveDictonary[parameter->second.colliderType];
    if (pool.empty()) {
        // The pool is sized from the action data; a shortfall is made good, and said.
        ReportFault("karate's pool of colliders ran out at id {}", id);
        pool.push_back(CreateCollider(parameter->second.colliderType));
    }
    // Taken from the front and given back at the back, so the collider that has been idle longest
    // goes out first.
    const Ref<KarinnColliderSetting> setting = pool.front();
    pool.pop_front();
    // An empty entry has already left the pool here, and the id stays inactive.
    if (!setting) return nullptr;
    m_ActiveDictonary[id] = setting;
    SetColliderParameter(*setting, parameter->second);
    return setting->option;
}

// Does nothing for an id that holds no collider, so it may be called twice.
void KarinnColliderManager::DeactivateCollider(int id) {
    const auto active = m_ActiveDictonary.find(id);
    if (active == m_ActiveDictonary.end()) return;
    // Copied out before the erase, which ends the life of the map entry that the iterator points
    // to.
    const Ref<KarinnColliderSetting> setting = active->second;
    m_ActiveDictonary.erase(active);
    if (!setting) return;
    setting->option = nullptr;
    const auto parameter = m_ParameterDictonary.find(id);
    if (parameter == m_ParameterDictonary.end()) return;
    m_DeactiveDictonary[parameter->second.colliderType].push_back(setting);
    ResetColliderParameter(*setting);
}

// Counts idle colliders, not lent ones. It uses find so that asking about a shape does not add an
// empty pool.
size_t KarinnColliderManager::pooledCount(ColliderType colliderType) const {
    const auto pool = m_DeactiveDictonary.find(colliderType);
    return pool == m_DeactiveDictonary.end() ? 0 : pool->second.size();
}

// Builds an idle collider under the manager. Any shape other than Capsule becomes a sphere.
Ref<KarinnColliderSetting> KarinnColliderManager::CreateCollider(ColliderType colliderType) {
    const bool capsule = colliderType == ColliderType::Capsule;
    const Ref<GameObject> object = GameObject::Create(capsule ? "Capsule" : "Sphere", transform());
    Ref<Collider> collider;
    if (capsule) {
        collider = object->AddComponent<CapsuleCollider>();
    } else {
        collider = object->AddComponent<SphereCollider>();
    }
    collider->SetIsTrigger(true);
    // Stays off until SetColliderParameter has given it a shape, so an idle volume touches
    // nothing.
    collider->SetEnabled(false);
    // A development build's recorder keeps every volume, and records it whenever it is in play.
    if (IsDebugPageBuild()) DebugSystem::ColliderRecord::ColliderRecorder::AddCollider(collider);
    const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    // Kinematic and without gravity, so the volume goes where its parent carries it and is not
    // moved by forces.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    object->AddComponent<Fwk::ColliderTrigger>();
    return object->AddComponent<KarinnColliderSetting>();
}

void KarinnColliderManager::SetColliderParameter(KarinnColliderSetting& setting,
                                                 const KarinnColliderParameter& parameter) {
    const Ref<GameObject> object = setting.gameObject();
    object->SetLayer(parameter.layer);
    // The parent is set before the local pose, which is measured from it. Without a parent in the
    // description the volume hangs under the manager.
    object->transform()->SetParent(parameter.parent ? parameter.parent : transform(), Keep::LocalPose);
    object->transform()->SetLocalPosition(parameter.position);
    object->transform()->SetLocalRotation(parameter.rotation);
    if (const Ref<CapsuleCollider> capsule = object->GetComponent<CapsuleCollider>()) {
        capsule->SetCenter(parameter.center);
        capsule->SetRadius(parameter.radius());
        capsule->SetHeight(parameter.height());
        // Switched on after centre, radius and height are in place, so that it does not appear
        // with the size of its last use.
        capsule->SetEnabled(true);
    } else if (const Ref<SphereCollider> sphere = object->GetComponent<SphereCollider>()) {
        sphere->SetCenter(parameter.center);
        sphere->SetRadius(parameter.radius());
        sphere->SetEnabled(true);
    }
    const Ref<Fwk::ColliderTrigger> trigger = object->GetOrAddComponent<Fwk::ColliderTrigger>();
    const auto forward =
        [](const KarinnColliderParameter::TriggerEvent& event) -> Callback<Ref<GameObject>, Ref<Collider>> {
        // An absent event becomes an empty callback. Wrapping it would give a callback that looks
        // set and throws when the empty function is called.
        if (!event) return {};
        return Unowned([event](Ref<GameObject> self, Ref<Collider> other) { event(self, other); });
    };
    trigger->onTriggerEnterEvent = forward(parameter.onTriggerEnterEvent);
    trigger->onTriggerStayEvent = forward(parameter.onTriggerStayEvent);
    trigger->onTriggerExitEvent = forward(parameter.onTriggerExitEvent);
    setting.option = parameter.option;
}

// Undoes the lending, apart from layer, local pose and size, which the next SetColliderParameter
// writes again.
void KarinnColliderManager::ResetColliderParameter(KarinnColliderSetting& setting) {
    const Ref<GameObject> object = setting.gameObject();
    if (const Ref<Collider> collider = object->GetComponent<Collider>()) collider->SetEnabled(false);
    if (const Ref<Fwk::ColliderTrigger> trigger = object->GetComponent<Fwk::ColliderTrigger>()) {
        trigger->onTriggerEnterEvent = {};
        trigger->onTriggerStayEvent = {};
        trigger->onTriggerExitEvent = {};
    }
    // Back under the manager, so that an idle collider no longer depends on the transform it was
    // lent to.
    object->transform()->SetParent(transform(), Keep::LocalPose);
    setting.option = nullptr;
}

void KarinnColliderManager::OnDestroySingleton() {
    for (auto& [id, setting] : m_ActiveDictonary) {
        // Lent colliders may hang under other parents, so they are destroyed one by one rather
        // than left to go with the manager's own object.
        if (setting) Engine::Destroy(setting->gameObject());
    }
    m_ActiveDictonary.clear();
    for (auto& [type, pool] : m_DeactiveDictonary) {
        for (const auto& setting : pool)
            if (setting) Engine::Destroy(setting->gameObject());
    }
    m_DeactiveDictonary.clear();
}

}  // namespace App::Sports::Karinn::Physics

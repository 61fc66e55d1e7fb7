#pragma once

// The flyer's rings, air-dash rings and lasers, and the scenery that touches nobody.

#include "app/quest/jump_hopper/structure_bumpers.h"

namespace App::Sequence::QuestJumpHopper::Structure {

/// Raises the flyer's base speed once, then vanishes.
class Ring : public StructureOf<DataModels::RingData, DataModels::TemplateRingData> {
    REFLECT(Ring, StructureOf)

public:
    bool isAvailable() const { return m_IsAvailable; }
    void OnCollided(Ref<GameObject> /*by*/) { m_IsAvailable = false; }
    void SaveToStructureData() override { SavePosition(false); }
    /// The ring turns its model no way.
    void UpdateTransform() override;

private:
    void OnModelArrived() override { MakeTriggers(); }
    void OnUpdate() override;

    bool m_IsAvailable = true;
};

/// Flings the flyer from its jump point along its up axis and locks its steering for a while, then vanishes.
class AirDashRing : public StructureOf<DataModels::AirDashRingData, DataModels::TemplateAirDashRingData> {
    REFLECT(AirDashRing, StructureOf)

public:
    Vec3 GetPower() const { return LaunchPower(*this); }
    float GetAdditionalSpeed() const { return record() ? record()->addtionalSpeed() : 0; }
    Vec3 GetJumpPoint() const { return JumpPoint(*this); }
    bool isAvailable() const { return m_IsAvailable; }
    void OnCollided(Ref<GameObject> /*by*/) { m_IsAvailable = false; }
    void SaveToStructureData() override;

private:
    /// A model without a collider gets a box trigger on its root.
    void Initialize() override;
    void UpdateOwnTransform() override;
    void OnUpdate() override;

    bool m_IsAvailable = true;
};

/// Two emitters facing each other with a beam between them; always on.
class Laser : public StructureOf<DataModels::LaserData, DataModels::TemplateLaserData> {
    REFLECT(Laser, StructureOf)

public:
    /// The beam's collider is on this object; the emitters' colliders are solid spheres.
    static constexpr const char* BEAM_NAME = "laser_effect";
    static constexpr const char* MUZZLE_NAME = "eff_muzzle";

    void Load(Callback<> onFinish) override;
    void UpdateTransform() override;
    void SaveToStructureData() override { SavePosition(false); }
    const Ref<Transform>& laserObject() const { return m_LaserObject; }
    const Ref<GameObject>& otherSideLaser() const { return m_OtherSideLaser; }

private:
    void OnModelArrived() override { MakeTriggers(); }
    void Initialize() override;

    Ref<Transform> m_LaserObject;
    Ref<GameObject> m_OtherSideLaser;
    /// The holder "StructureModel" of both emitters; the loaded model is the emitter at the origin.
    Ref<GameObject> m_Holder;
};

class Ornament : public StructureOf<DataModels::OrnamentData, DataModels::TemplateOrnamentData> {
    REFLECT(Ornament, StructureOf)

public:
    void SaveToStructureData() override;

private:
    void UpdateOwnTransform() override;
};

}  // namespace App::Sequence::QuestJumpHopper::Structure

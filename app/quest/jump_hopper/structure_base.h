#pragma once

// What every structure of a climb's stage shares: a component on its own object that owns one model instance, keeps
// its placed record and answers the player characters. The kinds add their own preparation and behaviour.

#include "app/quest/jump_hopper/jump_hopper_contacts.h"
#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Animator;
class ClipPlayer;
}  // namespace Engine

namespace App::Sequence::QuestJumpHopper::Structure {

class BaseStructure : public Component {
    REFLECT(BaseStructure, Component)

public:
    /// Keeps a copy of the record when it is of the kind's record type, else none.
    virtual void Setup(const DataModels::BaseStructureData& record) = 0;
    /// Loads the model and whatever the kind needs; `onFinish` runs once, when the structure is ready.
    virtual void Load(Callback<> onFinish);
    /// Writes the placement back into the record, for the stage editor.
    virtual void SaveToStructureData() {}
    virtual const DataModels::BaseStructureData* structureData() const = 0;
    bool ready() const { return m_Ready; }

    const DataModels::BaseTemplate* structureTemplate() const;
    /// The template's kind; `Foothold` when there is no template.
    StructureType structureType() const;
    const Ref<GameObject>& structureModel() const { return m_StructureModel; }

    /// Applies the record and the template to the transforms, writing only what differs.
    virtual void UpdateTransform();

protected:
    void OnDestroy() override;

    /// Loads (again) the template's model below `parent` (none: the own transform), then prepares it.
    void LoadModel(Callback<> onArrived, Ref<Transform> parent = {});
    /// The kind's preparation of a model that has just arrived.
    virtual void OnModelArrived() {}
    /// The kind's completion once the model is there; the default places it.
    virtual void Initialize() { UpdateTransform(); }
    /// The kind's rule for its own transform, between the position and the model.
    virtual void UpdateOwnTransform() {}
    /// Ready, not paused and no stage editor open: whether a moving or hiding kind steps this frame.
    bool enableUpdate() const;
    /// World Euler z takes `degrees` when it differs.
    void ApplyRotationZ(float degrees);
    /// Every active collider in the model becomes a trigger.
    void MakeTriggers() const;

    Fwk::ResourceHandlePtr m_ModelHandle;
    bool m_Ready = false;
    Ref<GameObject> m_StructureModel;
};

/// The record and template of one kind.
template <class TStructureData, class TTemplate>
class StructureOf : public BaseStructure {
public:
    void Setup(const DataModels::BaseStructureData& record) override {
        const auto* typed = dynamic_cast<const TStructureData*>(&record);
        m_StructureData = typed ? std::make_unique<TStructureData>(*typed) : nullptr;
    }
    const DataModels::BaseStructureData* structureData() const override { return m_StructureData.get(); }
    const TStructureData* record() const { return m_StructureData.get(); }
    /// None without a record or template.
    const TTemplate* templateObject() const { return m_StructureData ? m_StructureData->templateObject() : nullptr; }

protected:
    /// The position into the record, with z forced to 0 when `flat`.
    void SavePosition(bool flat) {
        if (!m_StructureData) return;
        Vec3 position = transform()->localPosition();
        if (flat) position.z = 0;
        m_StructureData->SetPosition(position);
    }

    std::unique_ptr<TStructureData> m_StructureData;
};

/// Writes a transform value only when it differs.
void SetLocalPositionIfChanged(Transform& transform, Vec3 value);
void SetLocalScaleIfChanged(Transform& transform, Vec3 value);
void SetLocalEulerIfChanged(Transform& transform, Vec3 degrees);

}  // namespace App::Sequence::QuestJumpHopper::Structure

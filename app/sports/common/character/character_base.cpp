/*
 * Prepares a character's model, then drives its face, glow and neck frame by frame. `Initialize`
 * finds the bones first, because the items and the neck controller are attached to them, and ends
 * with the event's own set-up. The face and the glow advance in the update and the neck in the
 * late update, each before the event's hook of that stage. The glow is a small state machine of
 * `m_EmitState` and `m_EmitTimer`, and its level is written to the renderers of the normal and the
 * special model alike.
 */
#include "app/sports/common/character/character_base.h"

#include "app/data/character_data_utility.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/sports/common/character/character_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"

namespace App::Sports {
namespace {

constexpr float SP_ACTION_EMIT_SECONDS = 0.2f;

std::vector<Ref<SkinnedMeshRenderer>> FindGlowingRenderers(const GameObject& model) {
    auto renderers = model.GetComponentsInChildren<SkinnedMeshRenderer>();
    // A renderer without a material, or whose material lacks the glow property, has nothing to
    // drive.
    std::erase_if(renderers, [](const auto& renderer) {
        return !renderer->sharedMaterial() ||
               !renderer->sharedMaterial()->HasProperty(CharacterBase::ShaderPropertyNameIDs::RimOn);
    });
    return renderers;
}

template <class RendererClass>
void SetShadows(const GameObject& model, bool enable) {
    // Inactive objects are included, so an item that is hidden now has the right setting when it
    // is shown again.
    for (const auto& renderer : model.GetComponentsInChildren<RendererClass>(Inactive::Include)) {
        renderer->SetCastShadows(enable);
        renderer->SetReceiveShadows(enable);
    }
}

}  // namespace

REGISTER(CharacterBase);

Task CharacterBase::Initialize(SetupParameter setupParameter) {
    m_CharacterId = setupParameter.characterId;
    FindNodes();
    m_Height = CharacterHeight::Get(m_CharacterId);
    SetShadowBaseOffsetY(0.0f);
    // A model that is not shown still gets its bones, its height and the event's set-up.
    if (!setupParameter.isNoDispCharacterModel) SetUpShownModel();
    co_await OnInitialize();
}

Task CharacterBase::OnInitialize() {
    co_await NextTick();
}

void CharacterBase::FindNodes() {
    std::vector<Ref<Transform>> nodes;
    Fwk::TransformExtensions::ToListRecursively(transform(), nodes);
    for (size_t type = 0; type < m_NodeObject.size(); ++type) {
        for (const Ref<Transform>& node : nodes) {
            // The search does not stop at a match, so the last of several nodes with the same name
            // is the one kept.
            if (node->name() == CharacterConstants::GetCharacterNodeName(NodeType(type)))
                m_NodeObject[type] = node->gameObject();
        }
    }
}

void CharacterBase::SetUpShownModel() {
    const auto& settings = PerformanceSettingsData::SharedInstance();
    for (const ItemInfo& item : m_ItemInfo) {
        if (item.setupInfo.nodeType == NodeType::Max) continue;
        // Keeping the local pose makes the item's own offset count from the bone instead of from
        // its former parent. The bone named in the set-up has to exist on the model.
        item.gameObject->transform()->SetParent(GetNodeObject(item.setupInfo.nodeType)->transform(), Keep::LocalPose);
    }

    // With the neck turned off in the settings, an empty controller takes its place, so a shown
    // model has a controller object either way.
    m_NeckController = settings.AllowNeck() ? std::make_unique<CharacterNeckController>()
                                            : std::make_unique<EmptyCharacterNeckController>();
    m_NeckController->Initialize(
        GetNodeObject(m_CharacterId == CharacterAlias::Id::Squonk ? NodeType::Spine : NodeType::Head), true);

    if (CharacterDataUtility::IsAthlete(m_CharacterId)) {
        m_FacialController = std::make_unique<CharacterFacialController>();
        m_FacialController->Initialize(this);
    }
    SetUpSpActionModel();
    if (settings.GetShadows() == PerformanceSettingsData::ShadowType::HardNormalAndCircle) ShadowmapOff();

    m_MeshRenderers = FindGlowingRenderers(*gameObject());
    m_EmitTimer.Stop();
    m_EmitState = EmitState::None;
    m_EmitLevelCurrent = 0.0f;
}

void CharacterBase::SetUpSpActionModel() {
    const Ref<Transform> mesh = transform()->Find("mesh");
    // Needs both a special form and a child called "mesh" to swap it with; otherwise neither is
    // stored or switched here.
    if (!IsChangeSpActionModel() || !mesh) return;
    m_MeshObject = mesh->gameObject();
    m_SpMeshRenderers = FindGlowingRenderers(*m_SpActionModel);
    // Starts in the normal form. `StopEmit` does nothing while the glow state is `None`, so a
    // first set-up begins no fade.
    ChangeSpActionModel(false);
}

void CharacterBase::ChangeSpActionModel(bool enable) {
    if (!IsChangeSpActionModel()) return;
    enable ? StartEmit(SP_ACTION_EMIT_SECONDS) : StopEmit(SP_ACTION_EMIT_SECONDS);
    // The models swap at once while the glow fades over its own time. `UpdateMaterial` writes to
    // both models, so the glow carries over the swap.
    m_SpActionModel->SetActive(enable);
    if (m_MeshObject) m_MeshObject->SetActive(!enable);
}

bool CharacterBase::IsRunning() const {
    return m_UpdateStart && !Fwk::TimeManager::instance().IsPause();
}

void CharacterBase::OnUpdate() {
    if (!IsRunning()) return;
    if (m_FacialController) m_FacialController->Update();
    UpdateEmit();
    OnCharacterUpdate();
}

void CharacterBase::OnLateUpdate() {
    if (!IsRunning()) return;
    if (m_NeckController) m_NeckController->LateUpdate();
    OnCharacterLateUpdate();
}

Fwk::CRI::AudioHandlePtr CharacterBase::PlayVoice(VoiceAlias::Id id) {
    return CharacterUtility::PlayCharacterVoice(id, m_CharacterId);
}

Ref<GameObject> CharacterBase::GetNodeObject(NodeType nodeType) const {
    return nodeType == NodeType::Max ? nullptr : m_NodeObject.at(size_t(nodeType));
}

void CharacterBase::SetItemsActive(bool active) {
    for (const ItemInfo& item : m_ItemInfo) item.gameObject->SetActive(active);
}

void CharacterBase::SetShadowmap(bool enable) {
    SetShadows<SkinnedMeshRenderer>(*gameObject(), enable);
    // Items are walked one by one because one without a bone is not attached below this object by
    // the set-up.
    for (const ItemInfo& item : m_ItemInfo) SetShadows<MeshRenderer>(*item.gameObject, enable);
}

void CharacterBase::SetShadowBaseOffsetY(float y) {
    if (const auto shadow = GetComponent<CharacterShadow>()) shadow->SetShadowBaseOffsetY(y);
}

// The fade out begins at a level of 1, whatever level the fade in had reached. Without a glow
// there is nothing to end, and the state stays `None`.
void CharacterBase::StopEmit(float outTimer) {
    if (m_EmitState != EmitState::None) BeginEmit(EmitState::End, outTimer, 1.0f);
}

// The level drops to 0 here, while the state goes through `End` until `UpdateEmit` finds the timer
// out and sets `None`.
void CharacterBase::StopImmediateEmit() {
    if (m_EmitState != EmitState::None) BeginEmit(EmitState::End, 0.0f, 0.0f);
}

void CharacterBase::BeginEmit(EmitState state, float seconds, float level) {
    m_EmitTimer.SetStartTime(seconds);
    m_EmitState = state;
    // Writes the first level now instead of leaving it to `UpdateEmit`, which does not run while
    // the game is paused.
    UpdateMaterial(level);
}

void CharacterBase::UpdateEmit() {
    // On time-out the exact end level, 1 or 0, is written once and the state moves on. `Update`
    // and `None` write nothing, so the level then holds.
    const bool isOver = m_EmitTimer.IsTimeOut();
    if (m_EmitState == EmitState::Start) {
        UpdateMaterial(isOver ? 1.0f : m_EmitTimer.GetAddTimeRate());
        if (isOver) m_EmitState = EmitState::Update;
    } else if (m_EmitState == EmitState::End) {
        UpdateMaterial(isOver ? 0.0f : m_EmitTimer.GetDecTimeRate());
        if (isOver) m_EmitState = EmitState::None;
    }
    // The timer advances last, so the level written above belongs to the time before this step.
    m_EmitTimer.Update();
}

void CharacterBase::UpdateMaterial(float value) {
    m_EmitLevelCurrent = value;
    // The second list stays empty for a character without a special form.
    for (const auto* renderers : {&m_MeshRenderers, &m_SpMeshRenderers}) {
        for (const auto& renderer : *renderers) {
            if (renderer) renderer->overrides().SetFloat(ShaderPropertyNameIDs::RimOn, value);
        }
    }
}

}  // namespace App::Sports

#pragma once

#include "app/data/character_constants.h"
#include "app/sound/character_voice.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/character/character_neck_controller.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace App::Sports {

class CharacterSpringBoneController;

/// On the model of every player and official of a match: its bones, items, face, head turn, glow and voice.
class CharacterBase : public Component {
    REFLECT(CharacterBase, Component, FIELDS(m_CharacterId, m_UpdateStart))

public:
    using NodeType = CharacterConstants::NodeType;

    struct SetupItemInfo {
        /// The bone that holds the item; `Max` for none.
        NodeType nodeType = NodeType::Max;
        std::string fileName{};
        /// Empty for an item without a controller of its own.
        std::string animatorFileName{};
    };
    struct ItemInfo {
        SetupItemInfo setupInfo;
        Ref<GameObject> gameObject;
    };
    struct SetupParameter {
        CharacterAlias::Id characterId = CharacterAlias::Id::None;
        /// The model is not shown: it gets no items, head turn, face, special form or glow.
        bool isNoDispCharacterModel = false;
    };
    enum class EmitState { None, Start, End, Update };
    struct ShaderPropertyNameIDs {
        static constexpr std::string_view RimOn = "_RimOn";
    };

    /// Give it its items and special-action model first. Ends with `OnInitialize`.
    Task Initialize(SetupParameter setupParameter);
    virtual void Release() { OnRelease(); }
    virtual Fwk::CRI::AudioHandlePtr PlayVoice(VoiceAlias::Id id);

    /// Empty when the model has no such bone.
    Ref<GameObject> GetNodeObject(NodeType nodeType) const;
    void ActiveItem() { SetItemsActive(true); }
    void DeactiveItem() { SetItemsActive(false); }
    void ShadowmapOn() { SetShadowmap(true); }
    void ShadowmapOff() { SetShadowmap(false); }
    void SetShadowBaseOffsetY(float y);

    /// The glow fades in and out over these seconds.
    void StartEmit(float inTimer) { BeginEmit(EmitState::Start, inTimer, 0.0f); }
    void StopEmit(float outTimer);
    void StartImmediateEmit() { BeginEmit(EmitState::Start, 0.0f, 1.0f); }
    void StopImmediateEmit();

    /// Swaps the model for the special form and back; nothing for a character that has none.
    void ChangeSpActionModel(bool enable);
    bool IsChangeSpActionModel() const { return m_CharacterId == CharacterAlias::Id::Tavrin && m_SpActionModel; }

    float height() const { return m_Height; }
    CharacterAlias::Id characterId() const { return m_CharacterId; }
    const std::vector<ItemInfo>& itemInfo() const { return m_ItemInfo; }
    void SetItemInfo(std::vector<ItemInfo> items) { m_ItemInfo = std::move(items); }
    Ref<GameObject> spActionModel() const { return m_SpActionModel; }
    void SetSpActionModel(Ref<GameObject> model) { m_SpActionModel = model; }
    /// Nothing happens per frame until this is set.
    bool updateStart() const { return m_UpdateStart; }
    void SetUpdateStart(bool start) { m_UpdateStart = start; }
    /// Both are empty for a model that is not shown, and the face also for a character that is no athlete.
    Ref<CharacterFacialController> facialController() const { return m_FacialController.get(); }
    Ref<CharacterNeckController> neckController() const { return m_NeckController.get(); }
    Ref<CharacterSpringBoneController> springBoneController() const { return m_SpringBoneController; }
    void SetSpringBoneController(Ref<CharacterSpringBoneController> controller) { m_SpringBoneController = controller; }

protected:
    /// An event's own set-up. This one waits a frame.
    virtual Task OnInitialize();
    virtual void OnRelease() {}
    /// An event's update and late update: they run once `updateStart` is set, and not while the game is paused.
    virtual void OnCharacterUpdate() {}
    virtual void OnCharacterLateUpdate() {}

private:
    void OnUpdate() final;
    void OnLateUpdate() final;

    bool IsRunning() const;
    void FindNodes();
    void SetUpShownModel();
    void SetUpSpActionModel();
    void SetItemsActive(bool active);
    void SetShadowmap(bool enable);
    void BeginEmit(EmitState state, float seconds, float level);
    void UpdateEmit();
    void UpdateMaterial(float value);

    float m_Height = 0.0f;
    CharacterAlias::Id m_CharacterId = CharacterAlias::Id::None;
    std::vector<ItemInfo> m_ItemInfo;
    Ref<GameObject> m_SpActionModel;
    bool m_UpdateStart = false;
    Ref<CharacterSpringBoneController> m_SpringBoneController;
    Ref<GameObject> m_MeshObject;
    std::array<Ref<GameObject>, size_t(NodeType::Max)> m_NodeObject;
    std::unique_ptr<CharacterFacialController> m_FacialController;
    std::unique_ptr<CharacterNeckController> m_NeckController;
    Timer m_EmitTimer;
    EmitState m_EmitState = EmitState::None;
    std::vector<Ref<SkinnedMeshRenderer>> m_MeshRenderers;
    std::vector<Ref<SkinnedMeshRenderer>> m_SpMeshRenderers;
    float m_EmitLevelCurrent = 0.0f;
};

}  // namespace App::Sports

#pragma once

#include "app/sports/common/effect/sports_effect_organizer_base.h"
#include "app/sports/common/sports_physics_setup.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/sports/fenein/fenein_meta_data.h"
#include "app/sports/fenein/fenein_ui_organizer.h"
#include "app/sports/fenein/physics/fenein_collider_organizer.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Fenein {

class FeneinCameraOrganizer;
class FeneinParameter;

/// Fencing needs nothing before its stadium.
class FeneinSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(FeneinSequenceInitializer, SportsSequenceInitializerBase)
};

/// The pool of the bout's effects. Each fencer has an instance of its own of what both use.
class FeneinEffectOrganizer : public SportsEffectOrganizerBase {
public:
    static EffectTable::ID ConvertSPEffectID(CharacterAlias::Id characterId);
    /// The special effect of the fencer at `playerIndex`.
    Ref<Fwk::EffectComponent> GetSPEffect(CharacterAlias::Id characterId, int playerIndex) const;

private:
    void OnRegisterEffects() override;
};

/// What a fencing bout shares: the two fencers (the user's at index 0 on the left, facing +x, the computer's at 1),
/// the tuning, the bout's data, the contacts, the effects, the rank score, the crowd, the cameras and the HUD.
class FeneinWork : public WorkBase {
    REFLECT(FeneinWork, WorkBase)

public:
    /// Empty outside a fencing bout.
    static Ref<FeneinWork> instance() { return s_Instance; }

    /// Makes the organizers and finds the layers.
    void Initialize();
    Task InitializeEffect();
    /// In a development build, puts the drawing aids on the bout.
    void InitializeDebug();

    Ref<Player::FeneinPlayer> user() const { return player.size() > 0 ? player[0] : nullptr; }
    Ref<Player::FeneinPlayer> com() const { return player.size() > 1 ? player[1] : nullptr; }
    static bool IsUser(int playerIndex) { return playerIndex == 0; }
    Ref<Player::FeneinPlayer> GetPlayerByPlayerIndex(int playerIndex) const;
    Ref<Player::FeneinPlayer> GetPlayerByNotEqualPlayerIndex(int playerIndex) const;
    /// The user's character has its fencing special action.
    bool usableSpecial() const;
    static RankScoreActionType Convert(int getPointPlayerIndex, ActionEfficacyType pointType) {
        return FeneinRankScoreOrganizer::Convert(getPointPlayerIndex, pointType);
    }

    Ref<FeneinCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }
    FeneinUIOrganizer& uiOrganizer() { return *m_UIOrganizer; }

    static constexpr int ItemIndex = 0;

    std::vector<Ref<Player::FeneinPlayer>> player;
    std::array<int, 2> hitBoxLayer{0, 0};
    std::array<int, 2> hurtBoxLayers{0, 0};
    int spaceBoxLyer = 0;
    std::array<int, 2> guardBoxLayer{0, 0};
    Ref<FeneinParameter> parameter;
    std::unique_ptr<FeneinMetaDataManager> metaDataManager;
    std::unique_ptr<FeneinColliderOrganizer> colliderOrganizer;
    std::unique_ptr<FeneinEffectOrganizer> effectOrganizer;
    std::unique_ptr<FeneinRankScoreOrganizer> rankScoreOrganizer;
    Ref<Sound::AisacController> aisacController;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitializeLayer();

    static inline Ref<FeneinWork> s_Instance;

    Ref<FeneinCameraOrganizer> m_CameraOrganizer;
    std::unique_ptr<FeneinUIOrganizer> m_UIOrganizer = std::make_unique<FeneinUIOrganizer>();
    /// The seven layers meet only across the fencers: a foil meets the other's foil, body and guard.
    SportsPhysicsSetup m_Physics;
};

}  // namespace App::Sports::Fenein

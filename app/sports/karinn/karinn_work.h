#pragma once

#include "app/sports/common/sports_physics_setup.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/sports/karinn/judgement/karinn_judgement.h"
#include "app/sports/karinn/karinn_constants.h"
#include "app/sports/karinn/karinn_ui_organizer.h"
#include "app/sports/karinn/player/character_space/karinn_player_character_space.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports {
class RefereeGlimbo;
}

namespace App::Sports::Karinn {

class KarinnParameter;
namespace Player {
class KarinnPlayer;
}
namespace Camera {
class KarinnCameraOrganizer;
}

/// Karate needs nothing before its stadium.
class KarinnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(KarinnSequenceInitializer, SportsSequenceInitializerBase)
};

/// The hub of a bout, on the sports world root; every karate class reaches the others through it.
class KarinnWork : public EventWork<KarinnWork> {
    REFLECT(KarinnWork, WorkBase)

public:
    /// Null outside a bout.
    static KarinnWork* current() { return s_Instance; }

    /// True once the bout is decided.
    bool Judge() { return m_JudgementReferee && m_JudgementReferee->Judge(); }
    /// Whether `player`'s points with `additionalPoint` more would win.
    bool JudgeInSimulation(const Judgement::IKarinnPointHolder& player, int additionalPoint) const {
        return m_JudgementReferee && m_JudgementReferee->JudgeInSimulation(player, additionalPoint);
    }
    /// The judge's winner, or -1 on level points. Unless `ignoreChallenge`, the user who won on points loses a
    /// challenge letter's bout with a score below the challenger's.
    int GetWinnerIndex(bool ignoreChallenge, int userScore) const;
    void SetJudgementReferee(std::unique_ptr<Judgement::KarinnJudgementReferee> referee) {
        m_JudgementReferee = std::move(referee);
    }

    /// A pending shake, taken up by the Play or Finish camera. Requests are dropped while shakes are disabled.
    std::optional<Camera::CameraShake> cameraShake() const { return m_CameraShake; }
    void SetCameraShake(std::optional<Camera::CameraShake> shake) {
        m_CameraShake = cameraShakeEnabled ? shake : std::nullopt;
    }

    /// The collision layers of either player's boxes.
    const KarinnLayers& layers() const { return m_Layers; }

    Player::CharacterSpace::KarinnPlayerCharacterSpaceManager characterSpaceManager;
    bool cameraShakeEnabled = true;
    /// The challenger's score in a challenge letter's bout, else -1.
    int challengeScore = -1;
    /// The fighter hit first in the bout, or -1.
    int firstAttackPlayerIndex = -1;
    /// Seconds of play, pauses and hit stops left out.
    float gameElapsedTime = 0;
    Ref<Sound::AisacController> crowd;
    Ref<KarinnParameter> parameter;
    /// Index 0 is the user.
    std::vector<Ref<Player::KarinnPlayer>> players;
    Ref<RefereeGlimbo> npcReferee;
    KarinnUIOrganizer uiOrganizer;
    Ref<Camera::KarinnCameraOrganizer> cameraOrganizer;
    /// Each player's hit boxes meet only the other's hurt boxes, and the body spheres only each other.
    SportsPhysicsSetup physics;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline KarinnWork* s_Instance = nullptr;

    std::optional<Camera::CameraShake> m_CameraShake;
    std::unique_ptr<Judgement::KarinnJudgementReferee> m_JudgementReferee;
    KarinnLayers m_Layers = KarinnLayers::Named();
};

}  // namespace App::Sports::Karinn

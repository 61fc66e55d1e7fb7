#pragma once

#include "app/data/timer.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
}

namespace App::Sports {

class CharacterBase;

/// Plays a character's expression on the animator's face layer, at a speed that changes so that blinks are uneven.
class CharacterFacialController : public Trackable {
public:
    enum class FacialType { None, Normal, Fight, Laugh, Anger, Sad, Tired, Damage };

    static inline bool isCaptureMode = false;

    void Initialize(Ref<CharacterBase> characterBase);
    void Update();
    /// Does nothing when that expression is already shown.
    void ChangeFacial(FacialType type, float normalizeTime = 0.0f);
    /// Holds the expression at that time, for a second at most.
    void FreezeFacial(FacialType type, float normalizeTime = 0.0f);
    void Rewind() { Play(m_CurrentFacialType, 0.0f); }

    Ref<CharacterBase> character() const { return m_Character; }

private:
    void Play(FacialType type, float normalizeTime);

    Ref<CharacterBase> m_Character;
    Timer m_FaceTimer;
    FacialType m_CurrentFacialType = FacialType::None;
    Ref<Animator> m_Animator;
};

using FacialType = CharacterFacialController::FacialType;

}  // namespace App::Sports

/*
 * Plays one animator state per facial type on a layer of its own, and gives that layer's speed
 * parameter a new random value whenever a one-second timer runs out. ChangeFacial skips the
 * expression that is already current, while FreezeFacial and Rewind go to Play regardless. Without
 * an animator, Play only records the type.
 */
#include "app/sports/common/character/character_facial_controller.h"

#include "app/sports/common/character/character_base.h"
#include "engine/animation/animator.h"

namespace App::Sports {
namespace {

constexpr int FACE_LAYER = 1;
constexpr std::string_view FACIAL_SPEED = "FacialSpeed";
constexpr float SPEED_CHANGE_SECONDS = 1.0f;
// Indexed by the value of FacialType, so the order must follow the enum: Damage is 7 and takes the
// last entry.
constexpr std::array<std::string_view, 8> m_Table = {
    "tav_nml1_khn_loop_face", "tav_nml1_khn_loop_face", "tav_fit1_khn_loop_face", "tav_lau1_khn_loop_face",
    "tav_ang1_khn_loop_face", "tav_sad1_khn_loop_face", "tav_tir2_khn_loop_face", "tav_dmg2_st_face"};

}  // namespace

void CharacterFacialController::Initialize(Ref<CharacterBase> characterBase) {
    m_Character = characterBase;
    m_Animator = characterBase->GetComponent<Animator>();
    ChangeFacial(FacialType::Fight);
}

void CharacterFacialController::Update() {
    if (!m_Animator) return;
    if (m_FaceTimer.IsTimeOut()) {
        m_FaceTimer.SetStartTime(SPEED_CHANGE_SECONDS);
        // The speed falls between 0.5 and 3.0.
        m_Animator->SetFloat(FACIAL_SPEED, 1.0f + Random::looks().Range(-0.5f, 2.0f));
    }
    m_FaceTimer.Update();
}

void CharacterFacialController::ChangeFacial(FacialType type, float normalizeTime) {
    if (type != m_CurrentFacialType) Play(type, normalizeTime);
}

void CharacterFacialController::FreezeFacial(FacialType type, float normalizeTime) {
    if (m_Animator) m_Animator->SetFloat(FACIAL_SPEED, 0.0f);
    Play(type, normalizeTime);
}

void CharacterFacialController::Play(FacialType type, float normalizeTime) {
    m_CurrentFacialType = type;
    // A type beyond the table makes at() throw.
    if (m_Animator) m_Animator->Play(m_Table.at(size_t(type)), normalizeTime, FACE_LAYER);
}

}  // namespace App::Sports

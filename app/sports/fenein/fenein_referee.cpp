#include "app/sports/fenein/fenein_referee.h"

#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"

namespace App::Sports::Fenein::NonPlayer {
namespace {

/// Behind the piste's far edge, on the floor.
constexpr Vec3 PLACE{0, 0, 0.2f};

}  // namespace

REGISTER(FeneinReferee);

Task FeneinReferee::Create(Callback<Ref<FeneinReferee>> onCreated) {
    co_await NonPlayerCharacter::Create<FeneinReferee>(
        CharacterAlias::Id::Glimbo, std::string(modelFilePath), std::string(animationFilePath),
        Unowned([onCreated](Ref<FeneinReferee> referee) {
            referee->m_CachedTransform = referee->transform();
            referee->m_CachedTransform->SetPosition(PLACE);
            referee->m_CachedTransform->SetRotation(Quat(Vec3(0, glm::radians(180.0f), 0)));
            referee->m_Freeze = false;
            referee->WaitLoop();
            onCreated(referee);
        }));
}

float FeneinReferee::PlaceX() const {
    const Ref<FeneinWork> work = FeneinWork::instance();
    if (!work || !work->user() || !work->com()) return m_CachedTransform->position().x;
    const float user = work->user()->transform()->position().x;
    const float com = work->com()->transform()->position().x;
    const float closing = (CLOSING_FROM - std::abs(com - user)) / (CLOSING_FROM - CLOSED_AT);
    return SmoothStep((user + com) / 2, com + ASIDE, closing);
}

void FeneinReferee::ResetPositionX() {
    if (!m_CachedTransform) return;
    Vec3 position = m_CachedTransform->position();
    position.x = PlaceX();
    m_CachedTransform->SetPosition(position);
}

void FeneinReferee::OnCharacterUpdate() {
    if (!m_Freeze) FollowFencers();
}

void FeneinReferee::FollowFencers() {
    if (!m_CachedTransform) return;
    Vec3 position = m_CachedTransform->position();
    position.x = Lerp(position.x, PlaceX(), FOLLOW_RATE);
    m_CachedTransform->SetPosition(position);
}

}  // namespace App::Sports::Fenein::NonPlayer

/*
 * Creates the referee and lets him follow the fighters along x on each character update.
 */
#include "app/sports/karinn/non_player/karinn_referee.h"

#include "app/sports/karinn/karinn_work.h"
#include "app/sports/karinn/player/karinn_player.h"

namespace App::Sports::Karinn::NonPlayer {

REGISTER(KarinnReferee);

Task KarinnReferee::Create(Callback<Ref<KarinnReferee>> onCreated) {
    co_await NonPlayerCharacter::Create<KarinnReferee>(CharacterAlias::Id::Glimbo, std::move(onCreated));
}

void KarinnReferee::OnCharacterUpdate() {
    const KarinnWork* work = KarinnWork::current();
    // The midpoint needs both fighters, so he stays put until both exist.
    if (!work || work->players.size() < 2 || !work->players[0] || !work->players[1]) return;
    Vec3 position = transform()->position();
    // Only x changes. From 0, with the fighters at 1 and 3, one update moves him to 0.1 and the
    // next to 0.195.
    position.x = MoveBetweenPlayers(position.x, work->players[0]->transform()->position().x,
                                    work->players[1]->transform()->position().x);
    transform()->SetPosition(position);
}

}  // namespace App::Sports::Karinn::NonPlayer

/*
 * Puts a starting block where its runner stands and shifts the base and pedals by a table of
 * offsets per character. `SetPlayer` does the placing, and `SetActive` shows or hides the block
 * with its parts.
 */
#include "app/sports/common/object/start_block.h"

#include "app/sports/common/player/player_base.h"

namespace App::Sports {
namespace {

using Character = CharacterAlias::Id;

/// Along the block's z; the pedals from the base.
struct Offset {
    Character characterId = Character::None;
    float basePosition = 0.0f;
    float leftPosition = 0.0f;
    float rightPosition = 0.0f;
};

/// The first row also serves anyone who has none.
constexpr Offset m_OffsetTable[] = {
    {Character::Tavrin, -0.086f, 0, -0.02f},  {Character::Brugo, -0.1f, 0, -0.015f},
    {Character::Dastro, -0.099f, 0, -0.015f}, {Character::Korrin, -0.086f, 0, -0.015f},
    {Character::Stelvix, -0.08f, 0, -0.02f},  {Character::Harlo, -0.086f, 0, -0.02f},
    {Character::Ostrel, -0.086f, 0, -0.02f},
};

const Offset& OffsetOf(Character characterId) {
    const auto found = std::ranges::find(m_OffsetTable, characterId, &Offset::characterId);
    return found == std::end(m_OffsetTable) ? m_OffsetTable[0] : *found;
}

}  // namespace

REGISTER(StartBlock);

void StartBlock::SetPlayer(Ref<PlayerBase> player) {
    m_Player = player;
    // Multiplying by (1, 0, 1) drops the height: a runner at (3, 1.2, 5) gets a block at (3, 0,
    // 5).
    transform()->SetPosition(player->transform()->position() * Vec3(1, 0, 1));
    transform()->SetRotation(player->transform()->rotation());
    // Only these two pedals may be unassigned; the other parts are used below without a check.
    for (const Ref<GameObject>& pedal : {m_ObjectLeftL, m_ObjectRightL}) {
        if (pedal) pedal->SetActive(false);
    }
    // The base's offset is added to both pedals. Brugo's base and left pedal go to -0.1, the right
    // one to -0.1 - 0.015 = -0.115.
    const Offset& offset = OffsetOf(player->characterId());
    m_ObjectLeft->transform()->SetLocalPosition({0, 0, offset.basePosition + offset.leftPosition});
    m_ObjectRight->transform()->SetLocalPosition({0, 0, offset.basePosition + offset.rightPosition});
    m_ObjectBase->transform()->SetLocalPosition({0, 0, offset.basePosition});
}

void StartBlock::SetActive(bool active) {
    // The larger pedals are left out, so showing the block does not bring them back.
    for (const Ref<GameObject>& part : {gameObject(), m_ObjectLeft, m_ObjectRight, m_ObjectBase})
        part->SetActive(active);
}

}  // namespace App::Sports

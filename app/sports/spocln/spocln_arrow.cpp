/*
 * Draws the aiming line of the climber with one of two line objects, plain or special, that hang
 * under a common object. Initialize makes both and leaves them hidden; Play picks one by index and
 * shows it alone, and position and width then go to that one only. Since a line may fail to load,
 * each use tests it first. Release must be called to give the objects back.
 */
#include "app/sports/spocln/spocln_arrow.h"

#include "app/sports/common/effect/effect_table.h"
#include "engine/canvas/world_graphics.h"
#include "engine/render/line_renderer.h"

namespace App::Sports::Spocln {
namespace {

// The order is the meaning: Play selects index 0 for the plain line and 1 for the special one, and
// IsSpAction relies on the same numbers.
constexpr std::array LINE_EFFECTS{EffectTable::ID::SPOCLN_LINE, EffectTable::ID::SPOCLN_LINE_SP};
/// Seconds that loading waits for each arrow before it goes on without it.
constexpr float LOAD_LIMIT = 10;

}  // namespace

REGISTER(SpoclnCharacterIcon);

Task SpoclnArrow::Initialize(Ref<GameObject> parent) {
    m_ObjectHandle = Fwk::GameObjectOrganizer::CreateGameObject({}, parent);
    co_await m_ObjectHandle->CreateWait();
    m_Object = m_ObjectHandle->gameObject();
    m_Object->SetName("Arrow");
    for (size_t index = 0; index < LINE_EFFECTS.size(); ++index) {
        m_LineObjectHandle[index] =
            Fwk::GameObjectOrganizer::CreateGameObject(EffectTable::GetFilePath(LINE_EFFECTS[index]), m_Object);
        // An arrow that is not made in time is left out: the climber aims without it.
        co_await m_LineObjectHandle[index]->CreateWait(LOAD_LIMIT);
        // The place in m_Line stays null here, and the other line is still tried.
        if (!m_LineObjectHandle[index]->gameObject()) continue;
        m_Line[index] = m_LineObjectHandle[index]->gameObject()->GetComponentInChildren<LineRenderer>();
        if (m_Line[index]) {
            // SetPosition hands over exactly two points, the start and the end.
            m_Line[index]->SetPositionCount(2);
            m_Line[index]->gameObject()->SetActive(false);
        }
    }
}

void SpoclnArrow::Play(bool special) {
    m_ArrowIndex = special ? 1 : 0;
    for (size_t index = 0; index < m_Line.size(); ++index) {
        if (m_Line[index]) m_Line[index]->gameObject()->SetActive(static_cast<int>(index) == m_ArrowIndex);
    }
}

void SpoclnArrow::Stop() {
    for (const Ref<LineRenderer>& line : m_Line) {
        if (line) line->gameObject()->SetActive(false);
    }
}

bool SpoclnArrow::IsPlay() const {
    return current() && current()->gameObject()->activeSelf();
}

// Call Play first when the style changes: the points reach only the selected line, and Play does
// not copy them to the other.
void SpoclnArrow::SetPosition(Vec3 startPosition, Vec3 endPosition) {
    m_Positions = {startPosition, endPosition};
    if (current()) current()->SetPositions(m_Positions);
}

void SpoclnArrow::SetWidth(float width) {
    if (!current()) return;
    current()->SetStartWidth(width);
    current()->SetEndWidth(width);
}

void SpoclnArrow::SetEdit(bool edit) {
    // Switching the parent hides both lines without touching the style that Play chose.
    if (m_Object) m_Object->SetActive(!edit);
}

void SpoclnArrow::Release() {
    // The lines go before the object that they hang under, in the reverse of the order they were
    // made.
    for (size_t index = m_LineObjectHandle.size(); index-- > 0;) {
        Fwk::GameObjectOrganizer::RemoveGameObject(m_LineObjectHandle[index]);
        m_Line[index] = {};
    }
    Fwk::GameObjectOrganizer::RemoveGameObject(m_ObjectHandle);
    m_Object = {};
}

void SpoclnCharacterIcon::SetCharacterIcon(CharacterAlias::Id characterId) {
    if (m_IconChrSetting && m_SpriteRenderer) m_IconChrSetting->SetSprite(*m_SpriteRenderer, ToInt(characterId));
}

}  // namespace App::Sports::Spocln

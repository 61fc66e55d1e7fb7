#pragma once

namespace masterData {
class characterRecord;
}

namespace App::UI::Collection::SpAction {

/// One row of the character list.
struct CollectionSpActionData {
    const masterData::characterRecord* m_CharacterRecord = nullptr;
    bool m_Unlocked = false;
    /// One of the character's special actions can be mastered now.
    bool m_EnableMaster = false;
    int m_MasteredSpActionCount = -1;
    int m_MaxSpActionCount = -1;

    int characterId() const;
};

/// One special action of one character.
struct SpActionDetailData {
    int m_SportsId = -1;
    int m_SpActionId = -1;
    int m_CharacterId = -1;
    bool m_IsMastered = false;
    bool m_EnableMaster = false;
};

}  // namespace App::UI::Collection::SpAction

#pragma once

#include "framework/prelude.h"

namespace masterData {
class storyScriptRecord;
}

namespace App::TalkEvent {

enum class SETiming { Start, End };

/// One entry of a story's log.
struct BaseDialogData {
    virtual ~BaseDialogData() = default;

    /// Null for an entry of another kind.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    /// 0 for none.
    int se = 0;
    SETiming seTiming = SETiming::Start;
};

/// An entry that comes from a character.
struct SpokenDialogData : BaseDialogData {
    bool hasVoice() const { return characterId != 0 && voice != 0; }

    int characterId = 0;
    /// The expression; 0 shows no face.
    int faicialId = 0;
    /// True on the right.
    bool position = false;
    int voice = 0;
};

struct CharacterDialogData : SpokenDialogData {
    std::string name;
    std::string iconId;
    std::string line;
};

struct StampDialogData : SpokenDialogData {
    int stampId = 0;
    int emotionId = 0;
};

/// A caption, such as a sound word, in the frame numbered `effectType`.
struct EffectDialogData : BaseDialogData {
    std::string line;
    int effectType = 0;
};

using DialogDataPtr = std::shared_ptr<const BaseDialogData>;
using Dialogs = std::vector<DialogDataPtr>;

/// Turns the rows of the table `storyScript` into entries, in the current language.
namespace DataAnalyzer {

/// In the order of the rows' ids.
Dialogs Analyse(int storyId);
/// Null for a row of an unknown speaker type.
DialogDataPtr Convert(const masterData::storyScriptRecord& row);
CharacterDialogData ToCharacterDialogData(const masterData::storyScriptRecord& row);
StampDialogData ToStampDialogData(const masterData::storyScriptRecord& row);
EffectDialogData ToEffectDialogData(const masterData::storyScriptRecord& row);

}  // namespace DataAnalyzer
}  // namespace App::TalkEvent

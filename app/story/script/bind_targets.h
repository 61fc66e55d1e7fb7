#pragma once

#include "app/data/alias/se_alias.h"
#include "app/data/alias/voice_alias.h"
#include "app/story/dialog_data.h"
#include "app/story/script/lua_binder.h"

namespace App::TalkEvent {

enum class Position { Left, Right };
enum class MotionType { Default, ShakeAll };

struct CharacterWork {
    std::string id;
    std::string name;
};

namespace Constants {

/// The cast that a script can name, by id.
std::map<std::string, CharacterWork> GetCharacterDictionary();

}  // namespace Constants

/// The global `story`. It accepts a script's lines and captions, and shows none of them: scenes come from the tables.
class StoryBindTarget final : public LuaBinder::BindTarget<StoryBindTarget> {
public:
    std::string bindName() const override { return "story"; }
    std::vector<std::string> coroutineFunctions() const override { return {"Talk", "Effect"}; }
    Fwk::LuaMethods luaMethods();

    void SetPosition(const std::string& character, Position position) { m_PositionDictionary[character] = position; }
    /// A script may leave out everything after the text, and those arguments arrive empty. True for a known speaker.
    bool Talk(const std::string& character, const std::string& characterDesignId, const std::string& lineTextId,
              const std::string& emotion, const std::string& motion, const std::string& frame, VoiceAlias::Id voice,
              SeAlias::Id se, SETiming seTiming);
    void Effect(const std::string& /*lineTextId*/, const std::string& /*frameType*/, MotionType, SeAlias::Id,
                SETiming) {}
    /// Shows an entry, and ends when it has been read.
    Task AddDialogCoroutine(DialogDataPtr data);

private:
    void OnSetup() override { m_CharacterDictionary = Constants::GetCharacterDictionary(); }

    std::map<std::string, Position> m_PositionDictionary;
    std::map<std::string, CharacterWork> m_CharacterDictionary;
};

/// The global `system`, whose `Wait` returns at once.
class SystemBindTarget final : public LuaBinder::BindTarget<SystemBindTarget> {
public:
    std::string bindName() const override { return "system"; }
    std::vector<std::string> coroutineFunctions() const override { return {}; }
    Fwk::LuaMethods luaMethods() { return {{"Wait", Fwk::LuaMethod(*this, &SystemBindTarget::Wait)}}; }

    void Wait(float /*time*/) {}
};

}  // namespace App::TalkEvent

/*
 * Gives scripts the functions of the `story` global and the cast that their lines may name.
 */
#include "app/story/script/bind_targets.h"

#include "app/story/talk_event_controller.h"
#include "engine/core/awaited.h"

namespace App::TalkEvent {

std::map<std::string, CharacterWork> Constants::GetCharacterDictionary() {
    std::map<std::string, CharacterWork> cast{{"Mob1", {"Mob1", "街の人"}}};
    // These characters use one string as both id and display name, unlike the entry above.
    for (const char* name :
         {"Tavrin", "Corvy",   "Brugo", "Lisse",   "Gravon", "Jexon",  "Dastro", "Korrin", "Vorlune", "Quenth", "Pimbo",
          "Mordax", "Stelvix", "Harlo", "Tessaly", "Tazzle", "Glimbo", "Squonk", "Wendle", "Nibbit",  "Tovvit"}) {
        cast[name] = {name, name};
    }
    return cast;
}

Fwk::LuaMethods StoryBindTarget::luaMethods() {
    return {
        {"SetPosition", Fwk::LuaMethod(*this, &StoryBindTarget::SetPosition)},
        {"Talk", Fwk::LuaMethod(*this, &StoryBindTarget::Talk)},
        {"Effect", Fwk::LuaMethod(*this, &StoryBindTarget::Effect)},
    };
}

bool StoryBindTarget::Talk(const std::string& character, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&, VoiceAlias::Id, SeAlias::Id, SETiming) {
    // Looks only at the cast that OnSetup filled in; an unknown speaker gives false and raises no
    // error.
    return m_CharacterDictionary.contains(character);
}

Task StoryBindTarget::AddDialogCoroutine(DialogDataPtr data) {
    // A local of the coroutine, so it stays alive while the task is suspended and the controller
    // still holds its callback.
    Awaited<> read;
    bindable().controller->AddDialog(data, read.callback());
    co_await read;
}

}  // namespace App::TalkEvent

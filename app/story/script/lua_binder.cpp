/*
 * Creates the objects and enumerations that a script can use, and registers or unregisters them
 * together. Setup only builds them; Bind publishes them to the runner.
 */
#include "app/story/script/lua_binder.h"

#include "app/data/alias/character_alias.h"
#include "app/story/script/bind_targets.h"

namespace App::TalkEvent {

void LuaBinder::Setup(LuaBindable bindable) {
    // Must be stored before the first AddBindTarget, which passes it to the new target at once.
    m_Bindable = bindable;
    AddBindTarget<StoryBindTarget>();
    AddBindTarget<SystemBindTarget>();
    AddEnumBindTarget<VoiceAlias::Id>("Voice");
    AddEnumBindTarget<SeAlias::Id>("SE");
    AddEnumBindTarget<CharacterAlias::Id>("Character");
    AddEnumBindTarget<MotionType>("Motion");
    AddEnumBindTarget<SETiming>("SETiming");
    AddEnumBindTarget<Position>("Position");
}

void LuaBinder::Bind() {
    for (const auto& target : m_Instances) target->Bind();
    for (const auto& target : m_Enums) target->Bind();
}

void LuaBinder::Unbind() {
    for (const auto& target : m_Instances) target->Unbind();
    for (const auto& target : m_Enums) target->Unbind();
}

std::vector<std::string> LuaBinder::coroutineFuntions() const {
    std::vector<std::string> names;
    // With the targets from Setup this gives "story.Talk" and "story.Effect", since `system` lists
    // none.
    for (const auto& target : m_Instances) {
        for (const std::string& name : target->coroutineFunctions()) names.push_back(target->bindName() + "." + name);
    }
    return names;
}

}  // namespace App::TalkEvent

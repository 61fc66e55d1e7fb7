/*
 * Creates the global objects that carry the debug components of a development run. Setup makes
 * them in one go and ends with the atlas snapshot, which CreateAtlasSnapshot also makes on its own
 * for other callers. That snapshot gets a SequenceName to ask for its name, put together from the
 * current sequence and, in a match, the current sport.
 */
#include "debug/tools/debug_system_initializer.h"

#include "app/sports/common/sports_information.h"
#include "debug/kit/primitive_render_organizer.h"
#include "framework/core/game_object_organizer.h"
#include "framework/sequence/sequence_manager.h"

namespace App {
namespace {

Ref<GameObject> CreateLasting(const char* name) {
    using Fwk::GameObjectOrganizer;
    const auto handle = GameObjectOrganizer::CreateGameObject("", {}, {}, GameObjectOrganizer::MANAGED_LEVEL::GLOBAL);
    handle->gameObject()->SetName(name);
    return handle->gameObject();
}

}  // namespace

std::string DebugSystemInitializer::SequenceName::GetName() const {
    const std::string name = Fwk::SequenceManager::instance().sequenceName();
    return name == "SportsSequence" ? name + "-" + SportsAlias::Name(Sports::SportsInformation::sportsId()) : name;
}

void DebugSystemInitializer::Setup() {
    // An existing system object is reused; one is made only when the search finds nothing.
    Ref<GameObject> system = GameObject::Find("/System");
    if (!system) system = CreateLasting("System");
    system->AddComponent<Fwk::PrimitiveRenderOrganizer>()->SetLineColor(COLOR_RED);
    CreateLasting("CaptureScreenshot")->AddComponent<Fwk::CaptureScreenshot>();
    CreateLasting("ResourcesDump")->AddComponent<Fwk::ResourcesDump>();
    CreateAtlasSnapshot();
}

Ref<Fwk::SpriteAtlasTexture::Snapshot> DebugSystemInitializer::CreateAtlasSnapshot() {
    const auto snapshot =
        CreateLasting("SpriteAtlasTextureSnapshot")->AddComponent<Fwk::SpriteAtlasTexture::Snapshot>();
    snapshot->Initialize(std::make_unique<SequenceName>());
    return snapshot;
}

}  // namespace App

/*
 * Shows the test scripts as rows, loads the one tapped and hands over to `AutoSportsOrganizer`,
 * which holds the state of the run. With no run on, `OnStart` builds the rows and gives the
 * organizer a host, and `OnUpdate` then polls until a script is loaded. With a run on, there are
 * no rows and `OnUpdate` continues it directly. Either way `CheckSequence` is requested once per
 * visit.
 */
#include "debug/tools/screens/test_auto_sports.h"

#include "app/general/app_fade.h"
#include "debug/kit/auto_sports_organizer.h"
#include "debug/tools/auto_sports_host.h"
#include "debug/tools/profiling/profile_manager.h"
#include "engine/canvas/event_trigger.h"
#include "engine/canvas/label.h"
#include "engine/core/asset_requests.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sequence {
namespace {

AutoSportsOrganizer& Run() {
    return AutoSportsOrganizer::instance();
}

std::vector<AssetRequest> ListScripts() {
    std::vector<AssetRequest> scripts;
    for (const char* name : TestAutoSports::PermitScriptNamesOnDevice) {
        scripts.push_back(AssetRequest::Of<TextAsset>(fmt::format("Lua/AutoTest/{}", name)));
    }
    return scripts;
}

// The initialiser is here for its call: the scripts are declared without a screen having to be
// created.
const bool REQUESTED = AssetRequests::Declare(ListScripts);

}  // namespace

REGISTER(TestAutoSports);

bool TestAutoSports::hasBeenBootedSequence() {
    return Run().enable();
}

bool TestAutoSports::hasBeenLoadedScript() {
    return Run().isLoaded();
}

std::vector<std::string> TestAutoSports::GetResourceFileList() {
    return {PermitScriptNamesOnDevice.begin(), PermitScriptNamesOnDevice.end()};
}

void TestAutoSports::OnCreate() {
    const Ref<GameObject> organizer = Fwk::GameObjectOrganizer::instance().gameObject();
    // The component sits on the organizer's object rather than on this screen, so a later visit
    // may find it there already and must not add a second.
    if (!organizer->GetComponent<Fwk::ProfileManager>()) organizer->AddComponent<Fwk::ProfileManager>();
}

void TestAutoSports::OnStart() {
    if (!hasBeenBootedSequence()) {
        for (const std::string& name : GetResourceFileList()) AddRow(name);
        // Done only when no run is on, so coming back from a match leaves the run's own set-up
        // alone.
        Run().SetupScript(std::make_unique<AutoSportsHost>());
    }
    // The template is hidden even when no list is built; `AddRow` activates each copy itself.
    m_ListItemPrefab->SetActive(false);
    m_Initialized = true;
}

void TestAutoSports::AddRow(const std::string& name) {
    const Ref<GameObject> row = m_ListItemPrefab->Clone(m_Content);
    row->SetActive(true);
    row->SetName(name);
    row->transform()->Find("Text")->GetComponent<Label>()->SetText(name);
    const Ref<EventTrigger> trigger = row->GetComponent<EventTrigger>();
    // A finger that has scrolled the list chooses nothing when it lifts.
    trigger->Add(EventTriggerType::PointerClick, Bind(this, [this, name](const Pointer&) {
                     if (!m_IsDragged) Run().Load(name);
                 }));
    // The row keeps drags from the list, so it hands them on.
    trigger->Add(EventTriggerType::PointerDown, Bind(this, [this](const Pointer& pointer) {
                     // Each new touch starts as a tap. Down, drag and lift leaves the flag set, so
                     // that click is ignored; the next touch clears it.
                     m_IsDragged = false;
                     m_ScrollRect->OnInitializePotentialDrag(pointer);
                 }));
    trigger->Add(EventTriggerType::BeginDrag, Bind(this, [this](const Pointer& pointer) {
                     m_IsDragged = true;
                     m_ScrollRect->OnBeginDrag(pointer);
                 }));
    trigger->Add(EventTriggerType::Drag, Bind(this, [this](const Pointer& pointer) { m_ScrollRect->OnDrag(pointer); }));
    trigger->Add(EventTriggerType::EndDrag,
                 Bind(this, [this](const Pointer& pointer) { m_ScrollRect->OnEndDrag(pointer); }));
}

void TestAutoSports::OnUpdate() {
    if (m_IsDecided || !hasBeenLoadedScript()) return;
    // Set before the request, since `OnUpdate` keeps being called while the fade runs.
    m_IsDecided = true;
    // A run under way goes on at once; only the first match of a newly chosen script fades out
    // picture and music.
    if (hasBeenBootedSequence()) return Run().CheckSequence();
    AppFade::OutWithBgmFade(Bind(this, [] { Run().CheckSequence(); }));
}

}  // namespace App::Sequence

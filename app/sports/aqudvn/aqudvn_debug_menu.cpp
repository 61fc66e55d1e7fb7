/*
 * Builds a debug page whose switches act directly on the scene's objects, and keeps test rings and
 * springs in two lists shared by the whole page. The sliders hand a list and a wanted count to
 * SetTestObjects, which adds or removes at the list's end until the count fits. ReleaseTestObjects
 * empties both lists, so the next slider change starts from none.
 */
#include "app/sports/aqudvn/aqudvn_debug_menu.h"

#include "app/sports/aqudvn/aqudvn_camera.h"
#include "app/sports/aqudvn/aqudvn_stage.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "engine/animation/animator.h"

namespace App::Sports::Aqudvn {
namespace {

// Constant initialization makes the page ready before any dynamic initializer runs.
constinit AqudvnDebugMenu s_Page("Aqudvn");
std::vector<Fwk::GameObjectOrganizer::HandlePtr> s_Rings, s_Springs;

void SetTagged(std::initializer_list<std::string_view> tags, bool active) {
    for (const std::string_view tag : tags) {
        // Inactive objects are searched too, or a group switched off could not be found again to
        // switch it on.
        for (const Ref<GameObject>& object : GameObject::FindAllWithTag(tag, Inactive::Include))
            object->SetActive(active);
    }
}

}  // namespace

AqudvnDebugMenu& AqudvnDebugMenu::instance() {
    return s_Page;
}

void AqudvnDebugMenu::SetTestObjects(std::vector<Fwk::GameObjectOrganizer::HandlePtr>& list, std::string_view path,
                                     int count, float height) {
    const Ref<AqudvnWork> work = AqudvnWork::current();
    // Without a running work nothing is added, but the list can still shrink below.
    while (work && std::ssize(list) < count) {
        // The size before the push sets the place: the first object stands at z 5.5, the 101st at
        // 5.3.
        const float z = 5.5f - 0.002f * static_cast<float>(list.size());
        list.push_back(Fwk::GameObjectOrganizer::CreateGameObject(
            std::string(path), SportsInformation::sportsWorldRoot(),
            Unowned([z, height](Fwk::GameObjectOrganizer::HandlePtr handle) {
                handle->gameObject()->transform()->SetPosition({-0.9f, height, z});
            })));
    }
    // Taking from the end keeps the size equal to the next free place, so the remaining objects
    // need not move.
    while (std::ssize(list) > count) {
        Fwk::GameObjectOrganizer::RemoveGameObject(list.back());
        list.pop_back();
    }
}

void AqudvnDebugMenu::ReleaseTestObjects() {
    for (auto* list : {&s_Rings, &s_Springs}) {
        for (const Fwk::GameObjectOrganizer::HandlePtr& handle : *list)
            Fwk::GameObjectOrganizer::RemoveGameObject(handle);
        // Drops the removed handles, so that a second release does not remove them again.
        list->clear();
    }
}

void AqudvnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("プレイヤーキャラオンオフ", true, Unowned([](bool on) { SetTagged({"Player"}, on); }));
    page.Toggle("アニメーションオンオフ", true, Unowned([](bool on) {
                    for (const Ref<GameObject>& object : GameObject::FindAllWithTag("Player")) {
                        if (const Ref<Animator> animator = object->GetComponentInChildren<Animator>())
                            animator->SetEnabled(on);
                    }
                }));
    page.Toggle("水面オンオフ", true, Unowned([](bool on) { SetTagged({"MainWater", "SubWater"}, on); }));
    page.Toggle("カメラ切り替え", true, Unowned([](bool on) {
                    const Ref<AqudvnWork> work = AqudvnWork::current();
                    // The work can exist without its cameras, so both are checked.
                    if (work && work->cameras)
                        work->cameras->Change(on ? AqudvnCameraType::Start : AqudvnCameraType::StartInput, 0);
                }));
    // The cast cuts off the fraction, so 2.9 asks for two rings.
    page.Slider("リング数", 0, 0, 300, true, Unowned([](float n) {
                    AqudvnDebugMenu::SetTestObjects(s_Rings, AqudvnRing::ASSET_PATH, static_cast<int>(n), 0.3f);
                }));
    page.Slider("スプリング数", 0, 0, 20, true, Unowned([](float n) {
                    AqudvnDebugMenu::SetTestObjects(s_Springs, AqudvnSpring::ASSET_PATH, static_cast<int>(n), 0.5f);
                }));
}

}  // namespace App::Sports::Aqudvn

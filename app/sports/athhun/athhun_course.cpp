/*
 * Creates, places and removes the hurdles of each lane and the guide marks of the user's lane.
 * Creation asks for all the objects first and waits for them afterwards, so no request is held up
 * by an earlier object. Handles and components are kept by the same slot and running order, which
 * lets one pair of indices reach both. The result object runs the same course code without a
 * tuning.
 */
#include "app/sports/athhun/athhun_course.h"

#include "app/sports/athhun/athhun_work.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::Athhun {
namespace {

Fwk::GameObjectHandlePtr Create(const char* address) {
    return Fwk::GameObjectOrganizer::CreateGameObject(address, SportsInformation::sportsWorldRoot());
}

}  // namespace

Task AthhunCourse::CreateHurdleObject(Ref<TrackLanes> lanes, Ref<AthhunParameter> parameter) {
    const AthhunHurdleParameter::HurdleObject& course = AthhunHurdleParameter::course();
    const int slots = SportsInformation::bootParameter().playableCount;
    // Expects empty lists: resize keeps lanes that are already there, and the loops below would
    // append to them.
    hurdleHandle.resize(slots);
    hurdleComponent.resize(slots);
    for (auto& lane : hurdleHandle) {
        for (int i = 0; i < course.GetHurdleCount(); ++i)
            lane.push_back(Create(AthhunHurdle::GetHurdleResource(course.Info[i].Type)));
    }
    for (int slot = 0; slot < slots; ++slot) {
        for (int i = 0; i < course.GetHurdleCount(); ++i) {
            co_await hurdleHandle[slot][i]->CreateWait();
            const Ref<AthhunHurdle> hurdle = hurdleHandle[slot][i]->gameObject()->GetOrAddComponent<AthhunHurdle>();
            hurdle->Initialize(parameter);
            // The index has to be set before ReflectParameter, which uses it to look up the
            // hurdle's place.
            hurdle->SetIndex(slot, i);
            hurdle->ReflectParameter(course, *lanes);
            hurdleComponent[slot].push_back(hurdle);
        }
    }
}

Task AthhunCourse::CreateHurdleMark(Ref<TrackLanes> lanes) {
    const AthhunHurdleParameter::HurdleObject& course = AthhunHurdleParameter::course();
    for (int i = 0; i < course.GetHurdleCount(); ++i) hurdleMark.push_back(Create(AthhunHurdle::GetMarkResource()));
    for (int i = 0; i < course.GetHurdleCount(); ++i) {
        co_await hurdleMark[i]->CreateWait();
        // Counted back from the finish. In a race of 400 units, a hurdle with Distance 500 stands
        // 50 from the start and so 350 before the finish; a mark distance of 20 tenths puts the
        // mark at 352, nearer the start. A negative result is raised to 0.
        const float beforeFinish =
            AthhunWork::RaceDistance - FromTenths(course.Info[i].Distance) + course.GetMarkDistance(i);
        const PathDataParam place = lanes->GetPathDataParam(0, 0, std::max(beforeFinish, 0.0f), true, true);
        GameObject& mark = *hurdleMark[i]->gameObject();
        mark.SetName(fmt::format("HurdleMark{:02}", i));
        mark.SetActive(i == 0);
        // The rotation is set first because right() follows it. A positive shift is subtracted
        // here, so it moves the mark to its left, whereas a hurdle's shift is added.
        mark.transform()->SetRotation(place.Rotate);
        mark.transform()->SetPosition(place.Position - mark.transform()->right() * course.GetAdjustMark(i));
    }
}

void AthhunCourse::ReleaseHurdleObject() {
    ReleaseHurdleMark();
    hurdleComponent.clear();
    // The member is emptied before the removals begin, so a second release finds nothing to
    // remove.
    for (const auto& lane : std::exchange(hurdleHandle, {})) {
        for (const auto& handle : lane) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    }
}

void AthhunCourse::ReleaseHurdleMark() {
    for (const auto& handle : std::exchange(hurdleMark, {})) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
}

void AthhunCourse::ShowMark(int hurdleIndex) const {
    if (hurdleIndex < std::ssize(hurdleMark)) hurdleMark[hurdleIndex]->gameObject()->SetActive(true);
}

// Each lane stops at its first hurdle beyond the path time, which relies on path times rising in
// running order. With times 0.1, 0.2 and 0.3, a count of 3 and a path time of 0.2, the first two
// are hidden. The count must not exceed the hurdles created, or the lookup throws.
void AthhunCourse::HideUpTo(int count, float pathTime) const {
    const AthhunHurdleParameter::HurdleObject& course = AthhunHurdleParameter::course();
    for (int slot = 0; slot < std::ssize(hurdleComponent); ++slot) {
        for (int i = 0; i < count && course.GetHurdleTransform(slot, i).pathTime <= pathTime; ++i)
            GetHurdle(slot, i).Hide();
    }
}

REGISTER(AthhunResultObject);

// The lanes are initialized first because placing the hurdles reads them; Release goes the other
// way round.
Task AthhunResultObject::Initialize() {
    co_await m_TrackLaneController.Initialize();
    co_await m_Course.CreateHurdleObject(&m_TrackLaneController, nullptr);
    co_await NextTick();
}

void AthhunResultObject::Release() {
    m_Course.ReleaseHurdleObject();
    m_TrackLaneController.Release();
}

}  // namespace App::Sports::Athhun

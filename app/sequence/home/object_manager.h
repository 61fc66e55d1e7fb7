/*
 * Declares the owner of the map's drifting objects, whose life runs in a fixed order: Initialize,
 * Create, the setters as the map scrolls or its occupation changes, then Destroy. Roots and
 * objects are held apart, so several objects can share one priority.
 */
#pragma once

#include "app/ui/home/home_work.h"
#include "app/ui/home/ui_home_airship.h"
#include "framework/core/game_object_organizer.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Home {

/// The things that drift over the current area's map, and the sea breeze.
class ObjectManager : public Trackable {
public:
    // The values index OBJECT_KINDS, so a new type needs its row at the same position, ahead of
    // Max, which gives the table its size.
    enum class ObjectType {
        Airship0,
        Airship1,
        Balloon0,
        Balloon1,
        Balloon2,
        Balloon3,
        Helicopter,
        HelicopterN,
        Flitvane00,
        Flitvane01,
        Flitvane02,
        Kite0,
        Kite1,
        Kite2,
        Kite3,
        Pigeon0,
        Pigeon1,
        Kamotsusen0,
        WarningLight00,
        WarningLight01,
        WarningLight02,
        WarningLight03,
        Skulkor00,
        Skulkor01,
        Skulkor02,
        Kamotsusen1,
        Kamotsusen2,
        Airship2,
        Max,
    };
    using PatternType = UI::Home::UIHomeAirshipController::PatternType;
    using OccupationType = UI::Home::UIHomeAirshipController::OccupationType;

    ObjectManager();
    ~ObjectManager() override;

    // Must run before Create, which reads the area's objects through this reference.
    void Initialize(HomeWork& homeWork) { m_ObjectParameter = homeWork.objectParameter(); }
    Task Create(Ref<GameObject> objectRoot);
    void Destroy();
    bool IsLoadComplete() const;

    void SetActiveAll(bool active);
    /// Airships fly over a free area, and tin toys over an occupied one.
    void ChangeOccupationTypeFromSaveData();
    void SetUIScrollPosition(Vec3 position);
    void ChangeUIScale(float scale);

private:
    struct SideMoveObject;

    /// The number of drawing orders.
    static constexpr int m_ObjectRootMax = 31;

    Task CreateSideMoveObject();
    void CreateObject(int index);
    void CreateEffect();
    void DestroySideMoveObject();
    void DestroyEffect();

    Ref<HomeObjectParameter> m_ObjectParameter;
    std::array<Fwk::GameObjectHandlePtr, m_ObjectRootMax> m_RootSubHandle;
    // Empty before Create and after Destroy, so the calls that walk it do nothing then.
    std::vector<SideMoveObject> m_SideMoveObject;
    // Null until the effect is about to play, and in areas without the breeze.
    Ref<Fwk::EffectComponent> m_EffectSeaBleeze;
};

}  // namespace App::Home

#pragma once

#include "framework/core/game_object_organizer.h"
#include "framework/prelude.h"

namespace App::Sports::Arcinn {

class ArcinnParameter;
class ArcinnWindsock;

/// The wind of the current end: a speed of 0 to 9 and one of eight directions. It pushes the arrow and the balloon,
/// and is shown by the HUD, the windsocks and the trees.
class ArcinnWind : public Trackable {
public:
    static constexpr int WindsockNum = 2;
    static constexpr std::array<float, 8> DIRECTION_ANGLES{180, 225, 270, 315, 0, 45, 90, 135};
    static constexpr const char* WindsockResourceAddress = "Prefabs/Objects/o_qzb_windsock";

    void Initialize();
    Task CreateWindsock();
    /// Draws the end's wind from `min` to `max` (both included), and `direction` unless it is below 0.
    void CreateWindSetting(int min, int max, int direction);
    /// 0 stills the trees, 1 bends them most.
    void ApplyWoodProperty(float windPower);
    void Release();

    int windSpeed() const { return m_Speed; }
    int windDirection() const { return m_Direction; }
    float windDirectionAngle() const { return m_Angle; }
    /// The arrow's acceleration, in units a second squared.
    Vec3 windDirectionPower() const { return m_DirectionPower; }
    /// The same without the factor of a head or tail wind, for the balloon.
    Vec3 windDirectionPowerDisableRate() const { return m_DirectionPowerDisableRate; }

    /// The unit direction in which a wind of that index blows.
    static Vec3 DirectionOf(int index);

private:
    int m_Speed = 0;
    int m_Direction = 0;
    Vec3 m_DirectionPower{0};
    Vec3 m_DirectionPowerDisableRate{0};
    float m_Angle = 0;
    Ref<ArcinnParameter> m_Parameter;
    std::array<Fwk::GameObjectHandlePtr, WindsockNum> m_WindsockHandle;
    std::array<Ref<ArcinnWindsock>, WindsockNum> m_WindsockScript;
};

}  // namespace App::Sports::Arcinn

#pragma once

#include "app/sports/badsin/badsin_constants.h"
#include "engine/scene/layer.h"

namespace App::Sports::Badsin {

class BadsinParameter;
class BadsinStadiumRoot;

/// The court's geometry and the places on it. Areas are stored for the user's half (z >= 0) as level rectangles,
/// x across and "y" along z; the computer's half is their reflection through the origin.
class BadsinCourt {
public:
    enum class Area { Movable, Court, LeftService, RightService, MissShot, LeftOutShot, RightOutShot, Smash };

    /// A level rectangle: x from `xMin` to `xMax`, z from `yMin` to `yMax`, edges included.
    struct Rect {
        float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

        static Rect Span(Vec3 a, Vec3 b);
        float width() const { return xMax - xMin; }
        float height() const { return yMax - yMin; }
        Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
        bool Contains(Vec3 position) const;
        Vec3 Clamp(Vec3 position) const;
    };

    /// Builds the net's collider ("NetCollider", on the "Default" layer) and the areas from the locators of a venue
    /// that `BadsinStadiumRoot::Require` has passed. The collider goes under `netParent`, so that it lasts as long as
    /// the play.
    void Initialize(const BadsinStadiumRoot& root, LayerMask layerMaskForNet, float missShotRate, float outShotRate,
                    float smashRate, Ref<Transform> netParent = {});
    /// The same from bare positions, for a court without a scene.
    void InitializeAreas(Vec3 receiveArea01, Vec3 receiveArea02, Vec3 pointArea01, Vec3 pointArea02, Vec3 courtCenter,
                         Vec3 start, Vec3 startForward, float missShotRate, float outShotRate, float smashRate);
    void SetParameter(const BadsinParameter* parameter) { m_Parameter = parameter; }

    Rect GetAreaRect(Area area) const;
    static Rect Mirror(Rect rect);
    static bool IsMirrorSide(Vec3 position) { return position.z < 0; }
    bool Inbounds(Area area, bool isMirror, Vec3 position) const;
    bool Inbounds(Vec3 position, bool isMirror) const { return Inbounds(Area::Court, isMirror, position); }
    bool InboundsMovableArea(Vec3 position, bool isMirror) const { return Inbounds(Area::Movable, isMirror, position); }
    bool InboundsLeftOutReceivableArea(Vec3 position, bool isMirror) const {
        return Inbounds(Area::LeftOutShot, isMirror, position);
    }
    bool InboundsRightOutReceivableArea(Vec3 position, bool isMirror) const {
        return Inbounds(Area::RightOutShot, isMirror, position);
    }
    /// Whether the level track from `from` to `to` crosses the front line of the miss-shot area.
    bool IsMissShotFrontLineIntersection(Vec3& intersect, Vec3 from, Vec3 to, bool isMirror) const;
    /// Whether the straight flight from `from` to `to` touches the net.
    bool IsHitNet(Vec3 from, Vec3 to) const;

    /// Puts the object on the serve spot of a service court, facing the net.
    void ApplyServePosition(Transform& applyTo, bool isLeft, bool isMirror) const;
    /// The serve spot and facing, as `ApplyServePosition` sets them.
    void GetServePosition(Vec3& position, Vec3& forward, bool isLeft, bool isMirror) const;
    /// The point that a direction of -1 to 1 on each axis names, as the player of that half sees it.
    Vec3 CalculatePosition(Vec2 direction, bool isMirror) const;
    Vec3 CalculatePositionOnOutShot(Vec2 direction, bool isMirror) const;
    Vec3 ClampPositionByMovableArea(Vec3 to, bool isMirror) const;
    Vec3 ClampPositionByMissShot(Vec3 to, bool isMirror) const;
    Vec3 GetCenterPosition(bool isMirrorX = false) const;

    /// The aim point of a grid cell, as the hitter sees it.
    Vec3 CalculateReceiveOrigin(Area area, bool isMirror, BadsinShotDirection direction,
                                BadsinShotDistance distance) const;
    Vec3 GetReceiveOriginOffset(Area area, BadsinShotDirection direction, BadsinShotDistance distance) const;
    float GetReceiveOriginRadius(Area area, BadsinShotDirection direction, BadsinShotDistance distance) const;
    /// Within the cell's square of scatter unless `disableBlur`.
    Vec3 CalculateShotPointByComAi(Area area, bool isMirror, BadsinShotDirection direction, BadsinShotDistance distance,
                                   bool disableBlur) const;
    /// From a flick: straight aims at the centre column, one turned by the limit angle at a side one.
    Vec3 CalculateShotPointByUser(Area area, bool isMirror, CharacterAlias::Id characterId, Vec3 playerPosition,
                                  Vec2 direction, BadsinShotDistance distance, bool serve) const;
    Vec3 CalculateServePoint(Area area, bool isMirror, CharacterAlias::Id characterId, Vec3 playerPosition,
                             Vec2 direction, BadsinShotDirection shotDirection, BadsinShotDistance distance,
                             bool isUser) const;
    Vec3 CalculateReceivePoint(Area area, bool isMirror, CharacterAlias::Id characterId, Vec3 playerPosition,
                               Vec2 direction, BadsinShotDirection shotDirection, BadsinShotDistance distance,
                               bool isUser) const;
    float GetBoomerangXOffset(bool isMirrorX) const;
    void GetBoomerangMinMaxXOffset(float& minX, float& maxX, bool isMirrorX) const;

    float missShotRate() const { return m_MissShotRate; }
    void SetMissShotRate(float rate);
    float outShotRate() const { return m_OutShotRate; }
    void SetOutShotRate(float rate);
    float smashRate() const { return m_SmashRate; }
    void SetSmashRate(float rate);
    float netHeight() const { return m_NetHeight; }

    /// The development drawings of the debug page: the areas of both halves, and the aim points of one area.
    void DebugDraw() const;

private:
    Rect BackArea(float rate) const;
    const BadsinParameter& parameter() const;

    Rect m_MovableRect;
    Rect m_CourtRect;
    Rect m_LeftServiceRect;
    Rect m_RightServiceRect;
    Rect m_MissShotRect;
    Rect m_LeftOutShotRect;
    Rect m_RightOutShotRect;
    Rect m_SmashRect;
    Vec3 m_PlayerPosition{0};
    Vec3 m_PlayerForward{0, 0, -1};
    float m_NetHeight = 0;
    LayerMask m_LayerMaskForNet;
    float m_MissShotRate = 0.3f;
    float m_OutShotRate = 0.3f;
    float m_SmashRate = 0.3f;
    /// The x of the two corner locators, by which the user's aim narrows.
    float m_PointArea01X = 1;
    float m_PointArea02X = -1;
    const BadsinParameter* m_Parameter = nullptr;
};

}  // namespace App::Sports::Badsin

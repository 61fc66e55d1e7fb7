#pragma once

#include "framework/prelude.h"

namespace Engine {
class Label;
}

namespace App::Sports::Fenein {
class FeneinWork;
}

/// Drawing aids for tuning the bout: the fencers' volumes, the reach of the user's lunge and the computer's readout.
/// Only a development build makes them, through `FeneinDebugOrganizer`.
namespace App::Sports::Fenein::Gizmo {

/// Draws every enabled volume on its object, in its colour, as wire shapes each frame.
class VisibleCollider : public Component {
    REFLECT(VisibleCollider, Component, FIELDS(color))

public:
    Color color{1, 0, 0, 0.2f};

private:
    void OnLateUpdate() override;
};

/// A view of the bout. It draws only once initialised and while both fencers and their controls exist.
class FeneinDebugBase : public Component {
    REFLECT(FeneinDebugBase, Component, FIELDS(isInitialized))

public:
    void Initialize(Ref<FeneinWork> work);

    Ref<FeneinWork> work;
    bool isInitialized = false;

protected:
    virtual void OnInitialize() {}
    /// Shapes in the world, each frame.
    virtual void OnGizmos() {}
    /// Text over the screen, each frame.
    virtual void OnUpdateGUI() {}

private:
    void OnLateUpdate() override;
    bool CanDraw() const;
};

/// Each fencer's foil, body space and guard, while the page's "コライダー表示" is on: the foil turns green in its hit
/// window and blue in its clash window.
class FeneinColliderView : public FeneinDebugBase {
    REFLECT(FeneinColliderView, FeneinDebugBase)

private:
    void OnGizmos() override;
    bool Init();
    /// Takes the outlines away, for the switch that turned them off.
    void Clear();

    std::array<Ref<VisibleCollider>, 2> m_HurtCollider, m_SpaceCollider, m_GuardCollider;
    Color m_HurtBaseColor{1, 0, 0, 0.6f};
    Color m_SpaceBaseColor{1, 1, 1, 0.6f};
    Color m_GuardBaseColor{0, 1, 0, 0.6f};
    Color m_HurtHitActiveColor{0, 1, 0, 0};
    Color m_HurtClashActiveColor{0, 0, 1, 0};
    bool m_Init = false;
};

/// A line from the computer to the end of the user's reach, while "コライダー表示" is on: red while the user can lunge
/// home, blue otherwise.
class FeneinAttackRangeView : public FeneinDebugBase {
    REFLECT(FeneinAttackRangeView, FeneinDebugBase)

private:
    void OnGizmos() override;
};

/// The fencers' distance over the lower right of the screen, while the page's switch asks for it.
class FeneinAIParameterView : public FeneinDebugBase {
    REFLECT(FeneinAIParameterView, FeneinDebugBase)

public:
    const std::string& text() const { return m_StringBuilder; }

private:
    /// On a screen 1334 high.
    static constexpr float FONT_SIZE = 35;

    void OnInitialize() override;
    void OnUpdateGUI() override;

    /// Under the view's own object, and goes with it.
    Ref<GameObject> m_Canvas;
    Ref<Label> m_Style;
    std::string m_StringBuilder;
};

/// Draws nothing: a place for a readout of the distance between the fencers.
class FeneinPlayerDistanceView : public FeneinDebugBase {
    REFLECT(FeneinPlayerDistanceView, FeneinDebugBase)

public:
    float offsetY = 0.05f;
    float labelOffsetY = 0.01f;
};

/// Puts the views on the bout: the volumes on its own object, the computer's readout and the reach on `parameter`.
class FeneinDebugOrganizer : public Component {
    REFLECT(FeneinDebugOrganizer, Component)

public:
    void Initialize(Ref<FeneinWork> work, Ref<GameObject> parameter);
};

}  // namespace App::Sports::Fenein::Gizmo

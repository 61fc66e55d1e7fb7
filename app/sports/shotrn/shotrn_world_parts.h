#pragma once

// The clay-shooting HUD's marks over the 3D scene: the points of a hit, the lock-on of the special, the launch lines
// and the UFO's power-up. The first three are pools made at the start and reused.

#include "app/ui/common/ui_element.h"
#include "app/ui/sports/parts/launch_line.h"

namespace Engine {
class CanvasGroup;
}

namespace App::Sports::Shotrn {
class ShotrnTargetBase;
class ShotrnUFO;
}  // namespace App::Sports::Shotrn

namespace App::UI::Sports::Parts {

/// Makes a pool's nodes from one template on UI layer 1, and tells when all have come.
template <class Node>
class UISportsShotrnNodePool {
public:
    /// Loads `requireCount` nodes; `owner` is the controller whose pool it is.
    Task CreateNode(Trackable& owner, std::string path, int requireCount);
    bool isInitialized() const { return m_IsItinialized; }
    const std::vector<Ref<Node>>& nodes() const { return m_Nodes; }
    /// Unloads the nodes, which stand on the UI layer rather than under their pool.
    void Release();

private:
    std::vector<Ref<Node>> m_Nodes;
    std::vector<Fwk::ResourceHandlePtr> m_Handles;
    bool m_IsItinialized = false;
};

UI_PLAIN_PARTS(UISportsShotrnPointNode);

/// The points of one hit, floating up from a place beside the sight, green for a gain, with the bonus of an early
/// hit under it. Not at the clay: it broke inside the sight, where the pop would cover the next aim.
class UISportsShotrnPointNodeController
    : public UIController<UISportsShotrnPointNodeModel, UISportsShotrnPointNodeView> {
    REFLECT(UISportsShotrnPointNodeController, UIBase,
            FIELDS(m_UpTweenGroup, m_DownTweenGroup, m_BonusTimeCanvasGroup, m_ScoreText, m_UpColor, m_DownColor,
                   m_TextBonusTime))

public:
    void Initialize();
    bool isIdle() const;
    /// Begins the pop of `point` at `place`, in the canvas of the layer that the marks follow; `slot` tells it from
    /// the others that float at once.
    void BeginTween(int point, Vec2 place, int slot);
    void SetBonusTime(float bonusTime);
    /// The place among the pops that float at once, -1 when idle.
    int slot() const { return isIdle() ? -1 : m_Slot; }

private:
    void Finish();

    Ref<Fwk::TweenGroup> m_UpTweenGroup, m_DownTweenGroup;
    Ref<CanvasGroup> m_BonusTimeCanvasGroup;
    Ref<Label> m_ScoreText;
    Color m_UpColor{0, 1, 0, 1};
    Color m_DownColor{0, 0, 1, 1};
    Ref<Label> m_TextBonusTime;
    std::vector<Ref<Fwk::TweenAnimation>> m_TweenArray;
    std::string m_StringBuilder;
    int m_Slot = -1;
    bool m_IsInitialized = false;
};

UI_PLAIN_PARTS(UISportsShotrnPoint);

/// The pool of score pops. They stand above the sight and to either side of it, clear of its ring, of the shells on
/// its right and of the clays, which rise through the sight from the traps below it.
class UISportsShotrnPointController : public UIController<UISportsShotrnPointModel, UISportsShotrnPointView> {
    REFLECT(UISportsShotrnPointController, UIBase)

public:
    static constexpr const char* NODE_RESOUCE_PATH = "Prefabs/UI/Sports/Parts/UISportsShotrnPointNode";
    static constexpr int NODE_COUNT = 8;

    Task Initialize();
    /// The sight's area, whose place and size the pops keep clear of.
    void SetSight(Ref<RectTransform> sight) { m_Sight = std::move(sight); }
    void SpawnPointUI(int score);
    void SpawnPointUI(int score, float bonusTime);
    /// Where a pop in `slot` begins, in canvas units from the middle of a sight of `radius`: the first pop of a
    /// volley above and left of the ring, a second to the right, further ones a row higher.
    static Vec2 SlotOffset(int slot, float radius);

private:
    void OnDestroy() override { m_Pool.Release(); }
    Ref<UISportsShotrnPointNodeController> Idle() const;
    void Spawn(const Ref<UISportsShotrnPointNodeController>& node, int score);

    UISportsShotrnNodePool<UISportsShotrnPointNodeController> m_Pool;
    Ref<RectTransform> m_Sight;
};

UI_PLAIN_PARTS(UISportsShotrnTargetNode);

/// The lock-on ring on a target marked in the special; it lets go once the target is no longer markable.
class UISportsShotrnTargetNodeController
    : public UIController<UISportsShotrnTargetNodeModel, UISportsShotrnTargetNodeView> {
    REFLECT(UISportsShotrnTargetNodeController, UIBase, FIELDS(m_TweenGroup, isIdle))

public:
    void Initialize();
    void BeginTween(Ref<App::Sports::Shotrn::ShotrnTargetBase> target);
    void Follow();
    void Drop();

    bool isIdle = true;

private:
    Ref<Fwk::TweenGroup> m_TweenGroup;
    Ref<App::Sports::Shotrn::ShotrnTargetBase> m_Target;
    bool m_IsInitialized = false;
};

UI_PLAIN_PARTS(UISportsShotrnTarget);

class UISportsShotrnTargetController : public UIController<UISportsShotrnTargetModel, UISportsShotrnTargetView> {
    REFLECT(UISportsShotrnTargetController, UIBase)

public:
    static constexpr const char* NODE_RESOUCE_PATH = "Prefabs/UI/Sports/Parts/UISportsShotrnTargetNode";
    static constexpr int NODE_COUNT = 6;

    Task Initialize();
    void Reset();
    void SpawnTargetUI(Ref<App::Sports::Shotrn::ShotrnTargetBase> target);

private:
    void OnUpdate() override;
    void OnDestroy() override { m_Pool.Release(); }

    UISportsShotrnNodePool<UISportsShotrnTargetNodeController> m_Pool;
};

UI_PLAIN_PARTS(UISportsShotrnSimulateLine);

/// The pool of launch lines.
class UISportsShotrnSimulateLineController
    : public UIController<UISportsShotrnSimulateLineModel, UISportsShotrnSimulateLineView> {
    REFLECT(UISportsShotrnSimulateLineController, UIBase)

public:
    static constexpr int NODE_COUNT = 3;

    Task Initalize();
    /// The first idle line, begun at the point and turned by `angleZ`; none when all are busy.
    Ref<UISportsShotrnSimulateLineNodeController> Pop(Vec3 worldPoint, float angleZ);

private:
    void OnUpdate() override;
    void OnDestroy() override { m_Pool.Release(); }

    UISportsShotrnNodePool<UISportsShotrnSimulateLineNodeController> m_Pool;
};

UI_PLAIN_PARTS(UISportsShotrnUFOEfficacyIconNode);

/// The icon of the power-up that the flying UFO carries, which follows its head.
class UISportsShotrnUFOEfficacyIconNodeController
    : public UIController<UISportsShotrnUFOEfficacyIconNodeModel, UISportsShotrnUFOEfficacyIconNodeView> {
    REFLECT(UISportsShotrnUFOEfficacyIconNodeController, UIBase, FIELDS(m_CavasGroup, m_Image))

public:
    void Initialize(Ref<App::Sports::Shotrn::ShotrnUFO> ufo);
    /// Shows the sprite and stands at the UFO's head at once.
    void Setup(std::shared_ptr<Sprite> sprite);
    /// Through its alpha alone.
    void SetActive(bool active);

private:
    void OnUpdate() override;
    void Follow();

    Ref<CanvasGroup> m_CavasGroup;
    Ref<Image> m_Image;
    Ref<App::Sports::Shotrn::ShotrnUFO> m_UFO;
    Ref<Transform> m_ChaseTargetTransform;
};

UI_PLAIN_ELEMENT(UISportsShotrnUFOEfficacyNode);

}  // namespace App::UI::Sports::Parts

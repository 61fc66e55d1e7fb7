#pragma once

#include "app/sports/cycbmn/cycbmn_constants.h"
#include "framework/core/game_object_organizer.h"
#include "framework/resource/parameter_data_file.h"
#include "framework/resource/resource_organizer.h"

namespace Engine {
class AnimatorController;
}

namespace App::Sports::Cycbmn {

class CycbmnJumpRamp;
class CycbmnMovePath;
class CycbmnMud;
class CycbmnStageObject;
class CycbmnWork;

/// One course's placement, "Parameter/Cycbmn/Position/CycbmnPosition<variation>": its ramps, rings, mud and robots,
/// and how the stadium's fixed jump spots are set. It places them under "PlacementRoot" and builds the computer riders'
/// waypoints from the ramps and the mud. In edit mode it also puts objects down and takes them away by touch.
class CycbmnPositionParameter : public Fwk::ParameterDataFile {
public:
    /// One placed object. Its position is relative to its group at set-up and in the world at every reset, which is
    /// the same while the placement root stands at the origin.
    struct Output {
        REFLECT_RECORD(FIELDS(parentName, isOverride, position, rotation, objectType, endPosition, moveSpeed,
                              defaultMoveRatio, angle, velocity, drag, antiGravity))
        std::string parentName;
        bool isOverride = false;
        Vec3 position{0};
        /// All four zero means no rotation.
        Vec4 rotation{0};
        int objectType = static_cast<int>(ObjectType::Ring);
        Vec3 endPosition{0};
        float moveSpeed = 0;
        float defaultMoveRatio = 0;
        float angle = 0;
        float velocity = 0;
        float drag = 0;
        float antiGravity = 0;

        Quat Rotation() const;
    };

    /// How one of the stadium's jump spots is set.
    struct OutputJumpSpot {
        REFLECT_RECORD(FIELDS(isOverride, jumpType, angle, velocity, drag, antiGravity))
        bool isOverride = false;
        int jumpType = static_cast<int>(JumpPointType::None);
        float angle = 0;
        float velocity = 0;
        float drag = 0;
        float antiGravity = 0;
    };

    /// The template of each kind, and its lighter form for the lowest quality.
    struct ObjectTable {
        std::string_view fullPassName;
        std::string_view lowFullPassName;
    };
    static const std::array<ObjectTable, OBJECT_TYPE_COUNT>& ObjectDataTable();
    static std::string MakeFullPassName(const std::string& fileName);
    static constexpr std::string_view m_TrundlorAnimationPath =
        "Prefabs/Characters/Animators/Cycbmn/cycbmn_trundlor_animation";

    CycbmnPositionParameter();
    ~CycbmnPositionParameter() override;

    /// Places the variation's objects and sets the spots; the play phase waits for it.
    Task InitializePlay();
    /// Places the variation's course again behind the result: ramps, rings and mud, without robots or the computer's
    /// waypoints. `ReleasePlay` takes it away.
    Task InitializeResult();
    Task LoadAll(std::string fileName, bool debugLog);
    /// Puts every placed object back where it began, rings and robots included.
    void ResetObjects();
    void ReleaseLoadedResources();
    void ReleasePlay();
    /// The game never writes a placement.
    void SaveAll(const std::string& /*fileName*/) {}

    bool isEditMode() const;
    void SetIsEditMode(bool edit);
    /// Edit mode: puts an object of `editObjectType` on the ground under a touch, with `RepeatCount` copies.
    Task AddEditGameObjectInternal(Vec2 touchPosition);
    void RemoveEditGameObject(Vec2 touchPosition);
    void RemoveEditGameObjectAll();
    static bool IsIgnoreVolume(Ref<CycbmnStageObject> object);
    /// The layers of the placed objects that a touch of the editor can take away.
    LayerMask selectableLayerMask() const { return m_SelectableLayerMask; }

    CycbmnMovePath& MovePath() const { return *m_MovePath; }
    const std::vector<Ref<CycbmnJumpRamp>>& jumpRamps() const { return m_JumpRamps; }
    const std::vector<Ref<CycbmnMud>>& muds() const { return m_Muds; }

    bool isResourceLoad = false;
    /// The file placed a robot.
    bool existEnemy = false;
    ObjectType editObjectType = ObjectType::Ring;
    std::string currentFileName = "No Read File";
    std::string readFileName;
    std::string writeFileName;
    Ref<CycbmnWork> work;
    Ref<GameObject> placementRoot;
    bool isPutEdit = false;
    Ref<GameObject> rootObject;
    /// Editor settings: tenths above the ground, and copies spaced by `RepeatOffset` tenths.
    float HeightOffset = 0;
    int RepeatCount = 0;
    Vec3 RepeatOffset{0, 0, 1};

    std::vector<Output> m_OutputList;
    float AddMaxSpeedByRing = 1;
    float TotalAddMaxSpeedByRing = 10;
    std::vector<OutputJumpSpot> m_JumpPointList;

    REFLECT(CycbmnPositionParameter, ParameterDataFile,
            FIELDS(m_OutputList, AddMaxSpeedByRing, TotalAddMaxSpeedByRing, m_JumpPointList, existEnemy,
                   currentFileName))

private:
    Task CreatePlacementRoot();
    Task MightLoadTrundlorResources();
    void PreSetupTrundlor(Ref<GameObject> root) const;
    void OnLoaded(const Fwk::GameObjectHandlePtr& handle, const Output& record);
    void SetupJumpSpots(const std::vector<OutputJumpSpot>& records);
    void BuildMovePath();
    Task AddEditGameObject(Vec2 touchPosition, Vec3 worldOffset);
    void OnEditLoaded(const Fwk::GameObjectHandlePtr& handle, Vec3 point, Vec3 normal, Vec3 worldOffset);
    void OnRemoveStageObject(Ref<GameObject> object);
    std::string_view TemplateOf(int objectType) const;

    std::shared_ptr<AnimatorController> m_TrundlorController;
    Fwk::ResourceHandlePtr m_TrundlorHandle;
    /// The layers of placed objects that the editor picks.
    LayerMask m_SelectableLayerMask;
    std::vector<Ref<CycbmnJumpRamp>> m_JumpRamps;
    std::vector<Ref<CycbmnMud>> m_Muds;
    std::unique_ptr<CycbmnMovePath> m_MovePath;
    bool m_IsLowQuality = false;
    bool m_IsResultMode = false;
};

}  // namespace App::Sports::Cycbmn

#pragma once

#include "app/sports/athjan/athjan_stage_object.h"
#include "framework/core/game_object_organizer.h"
#include "framework/resource/parameter_data_file.h"

namespace App::Sports::Athjan {

class AthjanWork;

/// One end of a variation: its wind and the objects over its field.
class AthjanEndDataModel : public DataAsset {
    REFLECT(AthjanEndDataModel, DataAsset,
            FIELDS(Environment, Rings, MiniAirDashRings, AirDashRings, Enemies, RedRings))

public:
    /// The wind's power is drawn from [min, max), whole numbers; equal bounds give that power.
    struct EnvironmentData {
        REFLECT_RECORD(FIELDS(windPowerMin, windPowerMax, windDirection))
        int windPowerMin = 0;
        int windPowerMax = 0;
        Vec3 windDirection{-1, 0, 0};
    };

    /// The five lists in their loading order.
    std::array<const std::vector<PlacementData>*, 5> Lists() const {
        return {&Rings, &MiniAirDashRings, &AirDashRings, &Enemies, &RedRings};
    }

    EnvironmentData Environment;
    std::vector<PlacementData> Rings, MiniAirDashRings, AirDashRings, Enemies, RedRings;
};

/// The ends of a match, in throwing order.
class AthjanVariationDataModel : public DataAsset {
    REFLECT(AthjanVariationDataModel, DataAsset, FIELDS(EndList))

public:
    std::vector<std::shared_ptr<AthjanEndDataModel>> EndList;
};

/// The course of the match: loads the variation, makes the objects that two ends in a row need at once, places each
/// end's objects in turn, and hands the previous end's back to the pool at the next reset. It also keeps the dormant
/// course editor's state.
class AthjanPositionParameter : public Fwk::ParameterDataFile {
    REFLECT(AthjanPositionParameter, ParameterDataFile,
            FIELDS(isResourceLoad, editObjectType, currentFileName, readFileName, writeFileName, isEditModeOld,
                   HeightOffset, RepeatCount, RepeatOffset))

public:
    static constexpr std::string_view ResourcePath = "Assets/AddressableResources/InApp/Resources/";
    static constexpr std::string_view VariationDirectoryPath = "Parameter/Athjan/VariationData/";
    static constexpr std::string_view VariationFilePath = "AthjanVariation";
    static constexpr std::string_view EndDirectoryPath = "Parameter/Athjan/EndData/";
    static constexpr std::string_view EndFilePath = "AthjanEnd";

    static std::string MakeVariationFileName(int variationId) { return std::to_string(variationId); }
    static std::string MakeVariationPath(const std::string& fileName);
    static std::string MakeEndFileName(int variationId, int endIndex);
    static std::string MakeEndPath(const std::string& fileName);
    static std::string MakeEndFullPathName(const std::string& fileName);
    static std::string TemplatePath(ObjectType type);
    /// Adds the course-object behaviour of `type` unless the object has one; the base class for an unknown kind.
    static Ref<AthjanStageObject> AddBehaviour(Ref<GameObject> object, ObjectType type);
    /// How many objects of each kind two ends in a row need at once, in the order of `ObjectType`.
    static std::array<int, 5> PoolSizes(const AthjanVariationDataModel& variation);

    /// Makes the placement root and loads the variation with its pool. Throws when the variation cannot be played.
    Task InitializePlay();
    Task LoadEndInternal(int endIndex);
    void LoadEnd(int endIndex);
    /// Hands the last end back, and shows the present one reset.
    void ResetObjects();
    void ReleasePlay();

    int maxEndCount() const { return m_Variation ? int(m_Variation->EndList.size()) : 0; }
    Ref<AthjanWork> work() const { return m_Work; }
    Ref<GameObject> placementRoot() const { return m_PlacementRoot; }
    Vec3 playerPosition() const { return m_PlayerPosition; }
    const AthjanEndDataModel::EnvironmentData& endSettings() const { return m_EndSettings; }
    const std::vector<Ref<AthjanStageObject>>& activeStageObjects() const { return m_ActiveStageObjects; }

    // The course editor, which a development tool drives through the work's edit flag.
    bool isEditMode() const;
    void SetIsEditMode(bool edit);
    bool UpdateEdit() const { return isEditMode(); }
    bool isPutEdit() const { return m_IsPutEdit; }
    Ref<GameObject> rootObject() const { return m_RootObject; }
    /// One add where the screen was touched, with `RepeatCount` copies after it.
    Task AddEditGameObjectInternal(Vec2 touchPosition);
    Task AddEditGameObject(Vec2 touchPosition, Vec3 worldOffset);
    void RemoveEditGameObject(Vec2 touchPosition);
    void RemoveEditGameObjectAll();
    void RefreshObjects();
    Task LoadAll(std::string fileName, bool debugLog);
    /// Saving is the tool's own; this hook does nothing.
    void SaveAll(const std::string& /*fileName*/) {}
    static bool IsIgnoreVolume(Ref<GameObject> object);

    bool isResourceLoad = false;
    ObjectType editObjectType = ObjectType::Ring;
    std::string currentFileName, readFileName, writeFileName;
    bool isEditModeOld = false;
    /// Tenths.
    float HeightOffset = 0;
    int RepeatCount = 0;
    /// Tenths.
    Vec3 RepeatOffset{0, 0, 1};

private:
    Task LoadVariation(int variation);
    Task Load(std::shared_ptr<AthjanEndDataModel> end);
    void TakeParent(const std::string& name);
    void TakeObject(const PlacementData& record);
    Ref<GameObject> FindActiveParent(std::string_view name) const;
    Vec2 ToViewport(Vec2 touchPosition) const;

    Ref<AthjanWork> m_Work;
    Ref<GameObject> m_PlacementRoot;
    Vec3 m_PlayerPosition{0};
    bool m_IsPutEdit = false;
    Ref<GameObject> m_RootObject;
    AthjanEndDataModel::EnvironmentData m_EndSettings;
    std::shared_ptr<AthjanVariationDataModel> m_Variation;
    Fwk::ResourceHandlePtr m_VariationHandle, m_EndHandle;
    int m_SelectableLayerMask = 0;
    std::map<std::string, Fwk::GameObjectHandlePtr> m_LoadingParents;
    std::map<const PlacementData*, Fwk::GameObjectHandlePtr> m_LoadingObjects;
    std::vector<Ref<GameObject>> m_ActiveParents;
    std::vector<Ref<AthjanStageObject>> m_ActiveStageObjects;
    std::vector<std::pair<const PlacementData*, Ref<AthjanStageObject>>> m_StandbyStageObjects;
    std::vector<Ref<GameObject>> m_LastParents;
    std::vector<Ref<AthjanStageObject>> m_LastStageObjects;
    std::vector<Fwk::GameObjectHandlePtr> m_PoolHandles;
};

}  // namespace App::Sports::Athjan

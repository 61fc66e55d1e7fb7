#pragma once

#include "app/sports/spocln/spocln_object.h"
#include "framework/core/game_object_organizer.h"
#include "framework/resource/parameter_data_file.h"

namespace App::Sports::Spocln {

/// The wall of a stage variation: reads its layout file "Parameter/Spocln/Position/SpoclnPosition<variation>",
/// makes its objects, keeps exactly one start hold and one goal, and shows the wall of its height. The result scene
/// builds the same wall without its robots, and the development build's layout editor works on it.
class SpoclnPositionParameter : public Fwk::ParameterDataFile {
    REFLECT(SpoclnPositionParameter, ParameterDataFile, FIELDS(wallType, m_OutputList))

public:
    using Output = SpoclnPositionOutput;

    static std::string MakeFullPassName(const std::string& fileName);
    /// The template of a kind, or empty for a number that is no kind.
    static std::string GetObjectTemplate(int objectType);

    /// Takes the race's work, and loads the variation's wall.
    Task InitializePlay();
    Task InitializeResult();
    Task InitializeCommon();
    Task LoadAll(std::string fileName, bool debugLog);
    /// Forgets the objects, which go with the screen, and the stadium's start and goal.
    void ReleaseCommon();
    void ReleasePlay() { ReleaseCommon(); }
    void ReleaseResult() { ReleaseCommon(); }

    Task CheckStartAndGoalObject();
    Task AddForceStartObject();
    Task AddForceGoalObject();
    Task CreateRailObjectImmediateLoad(Ref<GameObject> parent, ObjectType objectType);
    /// Shows the wall of that height and puts the goal at its top.
    void ChangeWallType(WallType type);
    /// In the result scene the robots are not shown.
    void CheckResultObject();

    // The layout editor of a development build.
    /// Puts an object of `editObjectType` where the screen was touched.
    Task AddEditGameObject(Vec2 touchPosition);
    /// Removes the object under the touch, unless it is the start or the goal.
    void RemoveEditGameObject(Vec2 touchPosition);
    void RemoveEditGameObjectAll();
    /// The layout is written with `Save`; this hook of the event's own does nothing.
    void SaveAll(const std::string& /*fileName*/) {}
    bool isEditMode() const;
    void SetIsEditMode(bool edit);
    bool UpdateEdit() const { return isEditMode(); }

    bool isResourceLoad() const { return m_IsResourceLoad; }
    bool isResultMode() const { return m_IsResultMode; }
    void SetIsResultMode(bool result) { m_IsResultMode = result; }
    const std::string& currentFileName() const { return m_CurrentFileName; }
    const std::string& readFileName() const { return m_ReadFileName; }
    const std::string& writeFileName() const { return m_WriteFileName; }

    WallType wallType = WallType::H025;
    /// Every object made, in the order made.
    std::vector<Ref<SpoclnObjectBase>> objectList;
    ObjectType editObjectType = ObjectType::Big;
    MoveType editMoveType = MoveType::None;
    float defaultMoveRatio = 0;
    OpacityParameter editOpacityParameter;
    bool isEditModeOld = false;

private:
    struct LoadObjectData {
        Fwk::GameObjectHandlePtr objectHandle;
        Fwk::GameObjectHandlePtr lineHandle;
        Fwk::GameObjectHandlePtr circleHandle;
        Output output;
    };

    void OnCreate() override {}
    void OnLoadedObject(const Output& output, Ref<GameObject> object);
    Ref<SpoclnObjectBase> AddObjectComponent(Ref<GameObject> object, ObjectType type) const;
    Task AddForceObject(Output output);

    bool m_IsResourceLoad = false;
    bool m_IsResultMode = false;
    bool m_IsPutEdit = false;
    Ref<SpoclnWork> m_Work;
    std::string m_CurrentFileName = "No Read File";
    std::string m_ReadFileName;
    std::string m_WriteFileName;
    std::vector<Output> m_OutputList;
};

}  // namespace App::Sports::Spocln

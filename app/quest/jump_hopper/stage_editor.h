#pragma once

// A development tool for laying out a climb inside the running quest: while it is open the quest stands still, a touch
// places a structure of the chosen template on a snapping grid over the stage plane, and saving writes the placed
// structures' transforms back into their records. Nothing in the game opens it, so in play the climb never stands
// still for it.

#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "framework/core/singleton.h"

namespace App::Sequence::QuestJumpHopper::Edit {

class StageEditor : public Fwk::SingletonBehaviour<StageEditor> {
    REFLECT(StageEditor, Component)

public:
    struct Line {
        Vec3 v0{0, 0, 0}, v1{0, 0, 0};
    };
    /// The grid's lines over the stage plane, and the rectangle round them.
    struct GridRenderer {
        void Clear();
        void Add(Line line);

        bool visible = true, enable = true;
        Color lineColor{1, 1, 1, 1}, bgColor{0, 0, 0, 1};
        Vec3 m_RectMax{-2147483648.0f, -2147483648.0f, 0}, m_RectMin{2147483648.0f, 2147483648.0f, 0};
        std::vector<Line> m_Lines;
    };
    /// Where clicks place, and whether they snap to the grid or go on while held.
    struct ObjectController {
        bool enableLocateOnGrid = false, enableContinuousLocate = false;
    };

    /// An editor exists and is open.
    static bool isActive() { return isExistInstance() && instance().m_IsActive; }
    static void Create(Ref<Transform> parent);
    static void Destroy();
    /// Opens an existing editor: the quest's cameras give way and the main camera stands where it was.
    static void BeginEdit();
    static void EndEdit();
    static void SetTargetTemplate(std::shared_ptr<DataModels::BaseTemplate> target);

    void SetupObjectController();
    void SetupGridLines();
    void ClearGridLines() { m_GridRenderer.Clear(); }
    /// Moves each root structure onto its grid cell, the first come keeping a shared cell and the others taking the
    /// nearest free one of the row, right before left.
    void AdjustStructuresToGrid();
    /// The position's cell point; `alreadyExsit` tells whether a root structure stands in that cell.
    Vec3 AdjustToGrid(Vec3 position, bool& alreadyExsit) const;
    /// The position's cell point, or the nearest free one of its row.
    Vec3 AdjustToGridForcibly(Vec3 position) const;
    /// Every root structure writes its placement back into its record.
    void SaveStageData();
    /// Places a structure of the target template where a screen point meets the stage plane; not below height 0, and
    /// on the grid not in a taken cell. The record is not added to the stage data.
    void Place(Vec2 screenPoint);

    bool enableLocateOnGrid() const { return m_ObjectController.enableLocateOnGrid; }
    void SetEnableLocateOnGrid(bool value);
    float gridSize() const;
    /// Clamped to 0.01..1; a change rebuilds the grid.
    void SetGridSize(float value);
    bool enableContinuousLocate() const { return m_ObjectController.enableContinuousLocate; }
    void SetEnableContinuousLocate(bool value) { m_ObjectController.enableContinuousLocate = value; }
    const GridRenderer& gridRenderer() const { return m_GridRenderer; }
    const std::shared_ptr<DataModels::BaseTemplate>& targetTemplate() const { return m_TargetTemplate; }

private:
    void OnLateUpdate() override;
    DataModels::EditData* editData() const;
    /// The cell of a position: x and y over the grid size, each rounded half away from zero.
    glm::ivec2 Cell(Vec3 position) const;
    std::set<std::pair<int, int>> TakenCells() const;

    std::shared_ptr<DataModels::BaseTemplate> m_TargetTemplate;
    bool m_IsActive = false;
    ObjectController m_ObjectController;
    GridRenderer m_GridRenderer;
    Vec3 m_OriginalPosition{0, 0, 0};
};

}  // namespace App::Sequence::QuestJumpHopper::Edit

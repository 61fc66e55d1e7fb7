/*
 * Drives a single editor component through static calls in the order Create, BeginEdit, EndEdit
 * (which gives the cameras back), Destroy. While it is open, a late update turns the first touch
 * into a call to Place, which meets the camera's ray with the stage plane, snaps the point to a
 * cell and loads the target template there. Grid settings live in the work's edit data and are
 * copied into the object controller and the grid renderer, so a change has to reach all of them.
 * Cell occupancy is not stored: it is worked out again from the root structures' local positions.
 */
#include "app/quest/jump_hopper/stage_editor.h"

#include "app/quest/jump_hopper/jump_hopper_flyer.h"
#include "app/quest/jump_hopper/jump_hopper_work.h"
#include "app/quest/jump_hopper/jump_hopper_world.h"
#include "app/quest/jump_hopper/resource_manager.h"
#include "app/quest/jump_hopper/structure_base.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"
#include "framework/input/input_organizer.h"

namespace App::Sequence::QuestJumpHopper::Edit {

REGISTER(StageEditor);

namespace {
constexpr float GRID_HALF_WIDTH = 5, GRID_HEIGHT = 90;

Ref<Fwk::MainCamera> MainCamera() {
    return Fwk::WorldRoot::isExistInstance() ? Fwk::WorldRoot::instance().mainCamera() : Ref<Fwk::MainCamera>();
}

std::vector<Ref<Structure::BaseStructure>> RootStructures() {
    if (!ResourceManagement::ResourceManager::isExistInstance()) return {};
    return ResourceManagement::ResourceManager::instance().GetRootStructures();
}

/// 0, +1, -1, +2, -2, ...: the order in which a row's cells are tried.
int RowStep(int index) {
    return index % 2 == 1 ? (index + 1) / 2 : -(index / 2);
}
}  // namespace

// The rectangle starts inside out, maximum far below minimum, so the first line added replaces
// both x and y bounds. Its z starts at 0 on both sides.
void StageEditor::GridRenderer::Clear() {
    m_Lines.clear();
    m_RectMax = {-2147483648.0f, -2147483648.0f, 0};
    m_RectMin = {2147483648.0f, 2147483648.0f, 0};
}

void StageEditor::GridRenderer::Add(Line line) {
    m_Lines.push_back(line);
    m_RectMax = glm::max(m_RectMax, glm::max(line.v0, line.v1));
    m_RectMin = glm::min(m_RectMin, glm::min(line.v0, line.v1));
}

void StageEditor::Create(Ref<Transform> parent) {
    if (isExistInstance()) return;
    const Ref<GameObject> object = GameObject::Create("StageEditor");
    object->transform()->SetParent(parent, Keep::LocalPose);
    object->AddComponent<StageEditor>();
}

void StageEditor::Destroy() {
    if (isExistInstance()) Engine::Destroy(instance().gameObject());
}

// A second call while open does nothing; otherwise it would overwrite the remembered camera
// position with one from the editing session. Setting the active flag also makes
// BaseStructure::enableUpdate answer false.
void StageEditor::BeginEdit() {
    if (!isExistInstance() || instance().m_IsActive) return;
    StageEditor& editor = instance();
    editor.m_IsActive = true;
    if (Stage::StageRoot::isExistInstance() && Stage::StageRoot::instance().cameraOrganizer())
        Stage::StageRoot::instance().cameraOrganizer()->gameObject()->SetActive(false);
    if (const Ref<Fwk::MainCamera> main = MainCamera()) {
        main->SetEnabled(false);
        editor.m_OriginalPosition = main->transform()->position();
    }
    editor.SetupObjectController();
    editor.SetupGridLines();
}

void StageEditor::EndEdit() {
    if (!isExistInstance() || !instance().m_IsActive) return;
    StageEditor& editor = instance();
    editor.m_IsActive = false;
    // Puts the main camera back where BeginEdit found it before the quest's cameras and the main
    // camera are switched on again.
    if (const Ref<Fwk::MainCamera> main = MainCamera()) main->transform()->SetPosition(editor.m_OriginalPosition);
    if (Stage::StageRoot::isExistInstance() && Stage::StageRoot::instance().cameraOrganizer())
        Stage::StageRoot::instance().cameraOrganizer()->gameObject()->SetActive(true);
    if (const Ref<Fwk::MainCamera> main = MainCamera()) main->SetEnabled(true);
}

void StageEditor::SetTargetTemplate(std::shared_ptr<DataModels::BaseTemplate> target) {
    if (isExistInstance()) instance().m_TargetTemplate = std::move(target);
}

// Null until the work exists and is ready, so callers check it and fall back to default settings
// or skip the write.
DataModels::EditData* StageEditor::editData() const {
    const JumpHopperWork* work = JumpHopperWork::instance();
    return work && work->ready() ? work->stageData().mutableEditData() : nullptr;
}

float StageEditor::gridSize() const {
    const DataModels::EditData* data = editData();
    return data ? data->gridSize() : DataModels::EditData().gridSize();
}

void StageEditor::SetGridSize(float value) {
    DataModels::EditData* data = editData();
    if (!data) return;
    const float before = data->gridSize();
    data->setGridSize(value);
    // Compares the stored value, not the argument, because the setter clamps: at size 1, asking
    // for 5 leaves 1 and the lines are not rebuilt.
    if (data->gridSize() != before) SetupGridLines();
}

// The edit data keeps the choice, the controller's copy decides how Place behaves, and the
// renderer's copy goes with the lines. Without edit data the two copies still change.
void StageEditor::SetEnableLocateOnGrid(bool value) {
    if (DataModels::EditData* data = editData()) data->setEnableLocateOnGrid(value);
    m_ObjectController.enableLocateOnGrid = value;
    m_GridRenderer.enable = value;
}

void StageEditor::SetupObjectController() {
    if (const DataModels::EditData* data = editData())
        m_ObjectController.enableLocateOnGrid = data->enableLocateOnGrid();
}

// Rebuilds from nothing, with default settings when there is no edit data. The size must be above
// zero or the loops would not end. At size 1 it adds 90 horizontal lines, at heights 0 to 89, and
// column positions from 0 to 4 on both sides; the limits 90 and 5 themselves get no line.
void StageEditor::SetupGridLines() {
    m_GridRenderer.Clear();
    const DataModels::EditData* data = editData();
    const DataModels::EditData defaults;
    const DataModels::EditData& edit = data ? *data : defaults;
    m_GridRenderer.lineColor = edit.gridColor();
    m_GridRenderer.bgColor = edit.gridBgColor();
    m_GridRenderer.visible = edit.visibleGrid();
    m_GridRenderer.enable = edit.enableLocateOnGrid();
    const float size = edit.gridSize();
    for (int row = 0; row * size < GRID_HEIGHT; ++row)
        m_GridRenderer.Add({{-GRID_HALF_WIDTH, row * size, 0}, {GRID_HALF_WIDTH, row * size, 0}});
    for (int column = 0; column * size < GRID_HALF_WIDTH; ++column) {
        const float x = column * size;
        m_GridRenderer.Add({{x, 0, 0}, {x, GRID_HEIGHT, 0}});
        m_GridRenderer.Add({{-x, 0, 0}, {-x, GRID_HEIGHT, 0}});
    }
}

glm::ivec2 StageEditor::Cell(Vec3 position) const {
    const float size = gridSize();
    return {int(std::round(position.x / size)), int(std::round(position.y / size))};
}

std::set<std::pair<int, int>> StageEditor::TakenCells() const {
    std::set<std::pair<int, int>> taken;
    for (const Ref<Structure::BaseStructure>& structure : RootStructures()) {
        const glm::ivec2 cell = Cell(structure->transform()->localPosition());
        taken.emplace(cell.x, cell.y);
    }
    return taken;
}

// Returns the cell point even when the cell is taken, leaving the decision to the caller. At size
// 0.5, (0.8, 1.2) becomes cell (2, 2) and the point (1, 1, 0).
Vec3 StageEditor::AdjustToGrid(Vec3 position, bool& alreadyExsit) const {
    const glm::ivec2 cell = Cell(position);
    alreadyExsit = TakenCells().contains({cell.x, cell.y});
    return {cell.x * gridSize(), cell.y * gridSize(), 0};
}

Vec3 StageEditor::AdjustToGridForcibly(Vec3 position) const {
    const glm::ivec2 cell = Cell(position);
    const std::set<std::pair<int, int>> taken = TakenCells();
    int x = cell.x;
    // Ends because the taken set is finite. With columns 3 and 4 taken and a start at 3, it tries
    // 4, then 2, and stops there.
    for (int index = 0; taken.contains({x, cell.y}); ++index) x = cell.x + RowStep(index + 1);
    return {x * gridSize(), cell.y * gridSize(), 0};
}

void StageEditor::AdjustStructuresToGrid() {
    // Starts empty instead of using TakenCells, where each structure would find its own cell
    // occupied. Structures wanting columns 2, 2 and 3 of one row end in 2, 3 and 4, so the order
    // of the root structures matters.
    std::set<std::pair<int, int>> taken;
    const float size = gridSize();
    for (const Ref<Structure::BaseStructure>& structure : RootStructures()) {
        Transform& transform = *structure->transform();
        const glm::ivec2 cell = Cell(transform.localPosition());
        int x = cell.x;
        for (int index = 0; taken.contains({x, cell.y}); ++index) x = cell.x + RowStep(index + 1);
        taken.emplace(x, cell.y);
        // Keeps the structure's depth, unlike the two position queries, which return z 0. The
        // record is left alone until SaveStageData.
        transform.SetLocalPosition({x * size, cell.y * size, transform.localPosition().z});
    }
}

void StageEditor::SaveStageData() {
    for (const Ref<Structure::BaseStructure>& structure : RootStructures()) structure->SaveToStructureData();
}

void StageEditor::Place(Vec2 screenPoint) {
    const Ref<Fwk::MainCamera> main = MainCamera();
    if (!m_TargetTemplate || !main || !main->camera()) return;
    Vec3 point = SlideGesture2::OnStagePlane(main->camera()->ScreenPointToRay(screenPoint));
    // Tested before snapping, since a point slightly below 0 would otherwise round up into row 0.
    if (point.y < 0) return;
    if (m_ObjectController.enableLocateOnGrid) {
        bool taken = false;
        point = AdjustToGrid(point, taken);
        if (taken) return;
    }
    const std::shared_ptr<DataModels::BaseStructureData> record =
        DataModels::BaseTemplate::CreateStructureData(m_TargetTemplate, point);
    const Ref<Transform> parent = ResourceManagement::ResourceManager::isExistInstance()
                                      ? ResourceManagement::ResourceManager::instance().transform()
                                      : Ref<Transform>();
    m_TargetTemplate->Load(parent, *record, {});
}

void StageEditor::OnLateUpdate() {
    if (!m_IsActive || !Fwk::InputOrganizer::isExistInstance()) return;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    using Type = Fwk::InputOrganizer::Type;
    // TouchDown places once per press; with continuous placing on, a held touch calls Place on
    // every late update.
    const bool press =
        input.Is(Type::TouchDown, 0) || (m_ObjectController.enableContinuousLocate && input.Is(Type::Touch, 0));
    if (press) Place(input.GetTouchPosition(0));
}

}  // namespace App::Sequence::QuestJumpHopper::Edit

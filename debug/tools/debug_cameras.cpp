/*
 * Provides a free camera and an orbiting one for debugging, each steered by an on-screen pad. A
 * controller makes its camera, then asks for the pad, and does nothing until the pad arrives. From
 * then on each update turns stick input into speeds that fade out and hands them to the camera.
 * The free camera's moves and both cameras' turns are gathered there until `Step` applies and
 * clears them.
 */
#include "debug/tools/debug_cameras.h"

#include "framework/camera/world_root.h"
#include "framework/ui_system/ui_root.h"

namespace Fwk {
namespace {

constexpr float MIN_GAZE_ZOOM = 0.01f;
constexpr float MAX_GAZE_ZOOM = 300.0f;
constexpr float FIRST_GAZE_ZOOM = 3.0f;
// The share of the remaining way covered in each step, whatever the frame time: a gap of 10
// shrinks to 9, then 8.1.
constexpr float GAZE_FOLLOW_RATE = 0.1f;

}  // namespace

REGISTER(FreeCamera);
REGISTER(GazeCamera);
REGISTER(DebugFreeCameraController);
REGISTER(DebugGazeCameraController);

void TurningCamera::Rotate(float x, float y) {
    m_VecYaw += x;
    m_VecPitch -= y;
}

void TurningCamera::TakeView(const Camera& mainCamera) {
    const Vec3 angles = mainCamera.transform()->eulerAngles();
    m_Yaw = angles.y;
    // Turns an angle such as 350 into -10. Left as it was, it would be taken for a steep pitch and
    // clamped to the limit by `GazeCamera::Step`.
    m_Pitch = DeltaAngle(0, angles.x);
    SetFov(mainCamera.fieldOfView());
}

void TurningCamera::ApplyTurn() {
    // The exchange empties the pending turn, so input gathered between two steps is applied just
    // once.
    m_Yaw += std::exchange(m_VecYaw, 0.0f);
    m_Pitch += std::exchange(m_VecPitch, 0.0f);
}

void FreeCamera::FitToMainCamera(Camera& mainCamera) {
    TakeView(mainCamera);
    SetPosition(mainCamera.transform()->position());
    SetZoom(0);
    Step();
}

void FreeCamera::SetRotation(float pitch, float yaw) {
    m_Pitch = pitch;
    m_Yaw = yaw;
    // A turn still pending would otherwise be added to the new angles at the next step.
    m_VecPitch = m_VecYaw = 0.0f;
}

// The order matters: the transform must have its new rotation before `forward()` and `up()` are
// read, and the position must be moved before the look-at point is set one unit ahead of it.
void FreeCamera::Step() {
    ApplyTurn();
    transform()->SetRotation(rotation());
    SetPosition(position() + std::exchange(m_Velocity, VEC3_ZERO));
    SetAt(position() + transform()->forward());
    SetUp(transform()->up());
}

void GazeCamera::FitToMainCamera(Camera& mainCamera) {
    TakeView(mainCamera);
    SetZoom(FIRST_GAZE_ZOOM);
    // The main camera stands back from the orbit by the zoom once more, and so stays where it is.
    const Transform& view = *mainCamera.transform();
    // With the first zoom of 3 the target lies 6 ahead and the orbit position 3 ahead. Setting
    // both targets alike keeps the first step from gliding in from an old place.
    m_TargetPosition = m_TwTargetPosition = view.position() + view.forward() * (zoom() * 2);
    Step();
}

void GazeCamera::SetZoom(float distance) {
    SubCamera::SetZoom(Clamp(distance, MIN_GAZE_ZOOM, MAX_GAZE_ZOOM));
}

// A followed object overrides the target in each step. The pitch is clamped after the turn and
// before the position is worked out from it, so the orbit can't pass the limit even for one step.
void GazeCamera::Step() {
    if (atGo()) m_TargetPosition = atGo()->transform()->position();
    m_TwTargetPosition = Lerp(m_TwTargetPosition, m_TargetPosition, GAZE_FOLLOW_RATE);
    ApplyTurn();
    m_Pitch = Clamp(m_Pitch, -LIMIT_PITCH, LIMIT_PITCH);
    SetPosition(m_TwTargetPosition - rotation() * VEC3_FORWARD * zoom());
    SetAt(m_TwTargetPosition);
}

// `m_Controller` stays empty until the callback runs, which `OnUpdate` checks for. The handle is
// kept so that `OnDestroy` can remove the pad.
void PadCameraController::OnCreate() {
    const auto onCreated = [this](GameObjectHandlePtr handle) {
        m_Controller = handle->gameObject()->GetComponent<VirtualController>();
        m_Controller->leftStick()->constraints = ScreenStick::Constraints::FREEZE_X;
        OnControllerCreated();
    };
    m_VirtualControllerHandle = GameObjectOrganizer::CreateGameObject(
        VirtualController::TEMPLATE_PATH, UIRoot::instance().GetRoot(UIRoot::RootLayer::Debug), Bind(this, onCreated),
        GameObjectOrganizer::MANAGED_LEVEL::GLOBAL);
}

// The speed builds up while the stick is held and is cut by the rate after each use, so the camera
// glides to a stop once the stick is let go.
void PadCameraController::Turn(TurningCamera& camera, float reductionRate) {
    m_RotateVec += m_Controller->rightStick()->axis() * ROTATE_SPEED;
    camera.Rotate(m_RotateVec.x, m_RotateVec.y);
    m_RotateVec *= reductionRate;
}

void PadCameraController::OnUpdate() {
    if (m_Controller && subCamera()) Steer();
}

void PadCameraController::OnDestroy() {
    // At shutdown the organizer may already be gone.
    if (GameObjectOrganizer::isExistInstance()) GameObjectOrganizer::RemoveGameObject(m_VirtualControllerHandle);
}

void DebugFreeCameraController::OnCreate() {
    // Made before the pad is requested, since `Steer` uses the camera as soon as a pad is there.
    m_Camera = CreateCamera<FreeCamera>();
    PadCameraController::OnCreate();
}

void DebugFreeCameraController::Steer() {
    Turn(*m_Camera, ROTATE_SPEED_REDUCTION_RATE);
    const Vec3 forward = WorldRoot::instance().mainCamera()->transform()->forward();
    // The view direction is flattened to the ground, so looking up or down changes neither height
    // nor speed: (0.6, -0.8, 0) becomes (1, 0, 0).
    m_Movement +=
        Normalized(Vec3(forward.x, 0, forward.z)) * (m_Controller->leftStick()->axis().y * HORIZONTAL_MOVE_SPEED);
    if (m_Controller->GetButtonDown(VirtualController::ButtonType::A)) m_Movement.y += VERTICAL_MOVE_SPEED;
    if (m_Controller->GetButtonDown(VirtualController::ButtonType::B)) m_Movement.y -= VERTICAL_MOVE_SPEED;
    // The scale applies to what is handed over, not to the stored speed, so it doesn't build up
    // from frame to frame.
    m_Camera->Move(m_Movement * m_Controller->controllScale());
    m_Movement *= MOVE_SPEED_REDUCTION_RATE;
}

void DebugGazeCameraController::OnCreate() {
    m_Camera = CreateCamera<GazeCamera>();
    PadCameraController::OnCreate();
}

void DebugGazeCameraController::Steer() {
    Turn(*m_Camera, ROTATE_SPEED_REDUCTION_RATE);
    // Stick input adds to a zoom speed rather than to the distance, so zooming fades out in the
    // same way as turning.
    m_Zoom += m_Controller->leftStick()->axis().y * ZOOM_SPEED;
    m_Camera->Zoom(m_Zoom * m_Controller->controllScale());
    m_Zoom *= ZOOM_SPEED_REDUCTION_RATE;
}

}  // namespace Fwk

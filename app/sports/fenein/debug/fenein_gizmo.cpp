/*
 * Draws the tuning aids over a running bout. The organizer puts the views on their objects and
 * hands each one the bout; after that each late update checks that both fencers are complete, then
 * runs the view's world shapes and its screen text. The collider view draws nothing itself: it
 * hangs a VisibleCollider on the objects of the fencers' volumes and recolours it each frame.
 * Whatever draws lines here borrows the shared line colour and puts it back.
 */
#include "app/sports/fenein/debug/fenein_gizmo.h"

#include "app/sports/fenein/debug/fenein_debug_menu.h"
#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "app/sports/fenein/player/fenein_player_control.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/physics/collider.h"

namespace App::Sports::Fenein::Gizmo {
namespace {

/// Above the HUD and the pause menu.
constexpr int ABOVE_THE_HUD = 29000;

// Sums without clamping. The window colours have alpha 0, so they tint the foil without changing
// its opacity: (1, 0, 0, 0.6) plus (0, 1, 0, 0) gives (1, 1, 0, 0.6).
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

/// A capsule's turn from the organizer's upright shape to its axis.
Quat AxisTurn(CapsuleCollider::Direction direction) {
    switch (direction) {
        case CapsuleCollider::Direction::X: return Euler(0, 0, 90);
        case CapsuleCollider::Direction::Z: return Euler(90, 0, 0);
        case CapsuleCollider::Direction::Y: break;
    }
    return QUAT_IDENTITY;
}

}  // namespace

REGISTER(VisibleCollider);
REGISTER(FeneinDebugBase);
REGISTER(FeneinColliderView);
REGISTER(FeneinAttackRangeView);
REGISTER(FeneinAIParameterView);
REGISTER(FeneinPlayerDistanceView);
REGISTER(FeneinDebugOrganizer);

void VisibleCollider::OnLateUpdate() {
    if (!Fwk::PrimitiveRenderOrganizer::isExistInstance()) return;
    Fwk::PrimitiveRenderOrganizer& draw = Fwk::PrimitiveRenderOrganizer::instance();
    // The line colour belongs to the shared organizer, so it is kept here and restored after the
    // last shape; otherwise later lines would take this tint.
    const Color before = draw.lineColor();
    draw.SetLineColor(color);
    const Ref<Transform> self = transform();
    const Quat rotation = self->rotation();
    const Vec3 scale = self->worldScale();
    for (const Ref<Collider>& volume : gameObject()->GetComponents<Collider>()) {
        // A volume that is switched off loses its outline for as long as it is off.
        if (!volume->enabled()) continue;
        if (const Ref<SphereCollider> sphere = volume.As<SphereCollider>()) {
            // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at
            // scale (1, 2, 1) is drawn from 1.0.
            draw.Sphere(self->TransformPoint(sphere->center()),
                        Vec3(sphere->radius() * std::max({scale.x, scale.y, scale.z})), rotation);
        } else if (const Ref<BoxCollider> box = volume.As<BoxCollider>()) {
            draw.Box(self->TransformPoint(box->center()), box->size() * scale, rotation);
        } else if (const Ref<CapsuleCollider> capsule = volume.As<CapsuleCollider>()) {
            draw.Capsule(self->TransformPoint(capsule->center()),
                         {capsule->radius() * scale.x, capsule->height() * scale.y, capsule->radius() * scale.z},
                         rotation * AxisTurn(capsule->direction()));
        }
    }
    draw.SetLineColor(before);
}

// The bout is stored before the hook runs, so an override of OnInitialize may already use it. A
// second call swaps the bout and runs the hook again, which the hook must tolerate.
void FeneinDebugBase::Initialize(Ref<FeneinWork> bout) {
    work = std::move(bout);
    isInitialized = true;
    OnInitialize();
}

// The drawing hooks use both fencers without checking them, so this is the gate that keeps them
// from a null fencer.
bool FeneinDebugBase::CanDraw() const {
    if (!isInitialized || !work) return false;
    const Ref<Player::FeneinPlayer> user = work->user(), com = work->com();
    return user && com && user->control() && com->control();
}

void FeneinDebugBase::OnLateUpdate() {
    if (!CanDraw()) return;
    OnGizmos();
    OnUpdateGUI();
}

// Fails while either fencer has no foil volume, and OnGizmos then tries again on the next frame.
// The first fencer may already have its outlines by then, which is why an existing VisibleCollider
// is looked up before one is added. A missing space or guard volume is no failure: its slot stays
// null and is skipped.
bool FeneinColliderView::Init() {
    for (const int index : {0, 1}) {
        const Ref<Player::FeneinPlayer> fencer = work->GetPlayerByPlayerIndex(index);
        if (!fencer->hurtCollider()) return false;
        const auto visible = [](const Ref<CapsuleCollider>& volume, Color color) -> Ref<VisibleCollider> {
            if (!volume) return nullptr;
            Ref<VisibleCollider> view = volume->gameObject()->GetComponent<VisibleCollider>();
            if (!view) view = volume->gameObject()->AddComponent<VisibleCollider>();
            view->color = color;
            return view;
        };
        m_HurtCollider.at(size_t(index)) = visible(fencer->hurtCollider(), m_HurtBaseColor);
        m_SpaceCollider.at(size_t(index)) = visible(fencer->spaceCollider(), m_SpaceBaseColor);
        m_GuardCollider.at(size_t(index)) = visible(fencer->guardCollider(), m_GuardBaseColor);
    }
    return true;
}

// Destroys only the outline components and leaves the volumes alone. Resetting m_Init makes the
// next switch-on build them afresh.
void FeneinColliderView::Clear() {
    for (auto* views : {&m_HurtCollider, &m_SpaceCollider, &m_GuardCollider}) {
        for (Ref<VisibleCollider>& view : *views) {
            if (view) Destroy(view);
            view = nullptr;
        }
    }
    m_Init = false;
}

void FeneinColliderView::OnGizmos() {
    if (!FeneinDebugMenu::drawColliderView()) {
        if (m_Init) Clear();
        return;
    }
    if (!m_Init && !(m_Init = Init())) return;
    for (const int index : {0, 1}) {
        const Ref<Player::FeneinPlayer> fencer = work->GetPlayerByPlayerIndex(index);
        if (const Ref<VisibleCollider>& foil = m_HurtCollider.at(size_t(index))) {
            // Starts from the base colour every frame, so the tints do not pile up and vanish when
            // their window closes. With both windows open the two tints add up to white.
            Color color = m_HurtBaseColor;
            if (fencer->IsActiveHitFrame()) color = Add(color, m_HurtHitActiveColor);
            if (fencer->IsActiveClashFrame()) color = Add(color, m_HurtClashActiveColor);
            foil->color = color;
        }
        if (const Ref<VisibleCollider>& guard = m_GuardCollider.at(size_t(index))) {
            // The guard's outline is hidden through alpha 0 and not destroyed, so switching back
            // needs no new set-up.
            guard->color =
                FeneinDebugMenu::deactiveGuardColliderView() ? m_GuardBaseColor.WithAlpha(0) : m_GuardBaseColor;
        }
    }
}

void FeneinAttackRangeView::OnGizmos() {
    if (!FeneinDebugMenu::drawColliderView() || !Fwk::PrimitiveRenderOrganizer::isExistInstance()) return;
    const Ref<Player::FeneinPlayer> user = work->user(), com = work->com();
    // Raised by 0.05 from the computer's position; both ends share that height, so the line stays
    // level.
    const Vec3 from = com->transform()->position() + Vec3(0, 0.05f, 0);
    const Vec3 to{user->hitBoxEndPosX(), com->transform()->position().y + 0.05f, 0};
    Fwk::PrimitiveRenderOrganizer& draw = Fwk::PrimitiveRenderOrganizer::instance();
    const Color before = draw.lineColor();
    // Asks with no noise, so the colour changes exactly where the plain range test does.
    draw.SetLineColor(work->metaDataManager->InAttackRange(user->playerIndex(), 0) ? COLOR_RED : COLOR_BLUE);
    draw.Line(from, to);
    draw.SetLineColor(before);
}

void FeneinAIParameterView::OnInitialize() {
    // The canvas is built once; initialising again keeps it and its label.
    if (m_Canvas) return;
    m_Canvas = GameObject::Create<RectTransform>("FeneinAIParameterView", transform());
    const Ref<Canvas> canvas = m_Canvas->AddComponent<Canvas>();
    canvas->SetSortingOrder(ABOVE_THE_HUD);
    const Ref<GameObject> panel = GameObject::Create<RectTransform>("Background", m_Canvas->transform());
    const Ref<Image> background = panel->AddComponent<Image>();
    background->SetColor(COLOR_WHITE);
    // Neither the panel nor the text takes raycasts, so input still reaches what lies below them.
    background->SetRaycastTarget(false);
    // Right half of the width, bottom quarter of the height.
    background->rectTransform().SetAnchors({0.5f, 0}, {1, 0.25f});
    m_Style = GameObject::Create<RectTransform>("Text", panel->transform())->AddComponent<Label>();
    m_Style->SetRichText(false);
    m_Style->SetColor(COLOR_BLACK);
    // Scales with the canvas height and rounds down: a height of 2668 gives 70, a height of 1000
    // gives 26.
    m_Style->SetFontSize(std::floor(FONT_SIZE * canvas->size().y / 1334));
    m_Style->SetRaycastTarget(false);
    m_Style->rectTransform().SetAnchors({0, 0}, {1, 1});
    // Hidden until OnUpdateGUI sees the switch on.
    m_Canvas->SetActive(false);
}

void FeneinAIParameterView::OnUpdateGUI() {
    const bool visible = FeneinDebugMenu::drawAIParameter();
    // Touches the canvas only when the switch has changed, not on every frame.
    if (m_Canvas->activeSelf() != visible) m_Canvas->SetActive(visible);
    if (!visible) return;
    m_StringBuilder = fmt::format("相手との距離 - {:.3f}", work->metaDataManager->characterDistance());
    m_Style->SetText(m_StringBuilder);
    m_StringBuilder.clear();
}

void FeneinDebugOrganizer::Initialize(Ref<FeneinWork> work, Ref<GameObject> parameter) {
    // The second argument is a null pointer that only carries the view's type and is never read. A
    // view already on the object is reused, so calling this again hands it the new bout and does
    // not double it.
    const auto add = [&work]<class View>(const Ref<GameObject>& object, View*) {
        Ref<View> view = object->GetComponent<View>();
        if (!view) view = object->AddComponent<View>();
        view->Initialize(work);
    };
    add(gameObject(), static_cast<FeneinColliderView*>(nullptr));
    add(parameter, static_cast<FeneinAIParameterView*>(nullptr));
    add(parameter, static_cast<FeneinAttackRangeView*>(nullptr));
}

}  // namespace App::Sports::Fenein::Gizmo

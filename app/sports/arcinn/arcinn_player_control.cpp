#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/sports_information.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Arcinn {

void ArcinnPlayerControl::InputWork::Add(Vec2 position) {
    while (m_Work.size() >= Capacity) m_Work.pop_front();
    m_Work.push_back(position);
}

Vec2 ArcinnPlayerControl::InputWork::GetAveragePos() const {
    // Divided by the samples that count, so that an aim soon after a jump is not shrunk.
    Vec2 sum{0};
    int counted = 0;
    for (const Vec2& sample : m_Work) {
        if (sample == Vec2(0)) continue;
        sum += sample;
        ++counted;
    }
    return counted == 0 ? Vec2(0) : sum / static_cast<float>(counted);
}

ArcinnPlayerControl::ArcinnPlayerControl(ArcinnPlayer& player) : m_Player(player) {
    m_Control.Add(Control::User, {}, Bind(this, &ArcinnPlayerControl::UpdateUser));
    m_InputWork.Initialize();
    m_Control.ChangeState(Control::User);
}

void ArcinnPlayerControl::Update() {
    m_InputStatusBit.Initialize();
    m_Control.Update();
}

Vec2 ArcinnPlayerControl::DragInSteps(Vec2 drag, float pixelSize) {
    return drag / std::max(pixelSize, 1.0f);
}

/// A release shoots at full draw, and cancels a draw that is not yet full.
void ArcinnPlayerControl::ReadRelease() {
    using Bit = ArcinnInputStatus::Bit;
    m_InputStatusBit.Reset(Bit::Aim);
    m_InputStatusBit.Set(Bit::Cancel);
    if (m_Player.playerStatusBit().Test(ArcinnPlayerStatus::Bit::InputWaitShoot)) m_InputStatusBit.Set(Bit::Shoot);
}

void ArcinnPlayerControl::UpdateUser() {
    using Bit = ArcinnInputStatus::Bit;
    using Type = Fwk::InputOrganizer::Type;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    const Ref<UI::Sports::Layout::UISportsArcheryInputNaviLongTouchController> guide =
        ArcinnWork::instance().uiOrganizer().archeryInput;
    if (guide && guide->isButtonDown()) m_InputStatusBit.Set(Bit::Setup);
    const int lessons = SportsInformation::lessonsOpened();
    if (m_Finger.TakeRelease(input)) {
        // A finger lifted to tap a lesson leaves the draw, and the aim, as they were: the next touch drags on from it.
        const bool toLesson = lessons != m_LessonsWhileHeld;
        if (!toLesson) ReadRelease();
        m_DragFrom = toLesson ? m_InputPos : Vec2(0);
    }
    if (input.IsPointerOverUIObject()) return;
    if (input.Is(Type::TouchDown, 0)) {
        m_InputStatusBit.Set(Bit::HitNext);
        m_InputStatusBit.Set(Bit::SkipUI);
    }
    if (input.Is(Type::TouchUp, 0)) ReadRelease();
    if (input.Is(Type::Touch, 0)) {
        m_InputStatusBit.Set(Bit::Aim);
        m_Finger.Hold(input);
        m_LessonsWhileHeld = lessons;
    }
    if (!m_InputStatusBit.Test(Bit::Aim)) return;
    m_InputPos = m_DragFrom + DragInSteps(input.GetVectorFromTouchStartPosition(), input.GetPixelSize(0));
    if (Distance(m_InputPos, m_InputPosOld) >= 10.0f) m_InputWork.Initialize();
    m_InputWork.Add(m_InputPos);
    m_InputPosOld = m_InputPos;
}

}  // namespace App::Sports::Arcinn

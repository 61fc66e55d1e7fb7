// The map's scale and scroll position, and movements across it.

#include "app/sequence/home/home_sequence.h"
#include "framework/core/time_manager.h"

namespace App::Home {

// Does not correct the scroll position, whose limits change with the scale, so a scroll has to
// follow, as it does in ZoomOnPlayer and ZoomOnAttack.
void HomeSequence::ChangeUIScale(float scale) {
    m_CurrentMapScale = scale;
    m_IconPlayer->SetScale(scale, scale, 1);
    m_Layout->SetScale(scale, scale, 1);
    m_Background->SetScale(scale, scale, 1);
    m_ObjectManager.ChangeUIScale(scale);
}

Vec3 HomeSequence::CheckLimitScrollPosition(Vec3 position) const {
    const Vec2 rim = Vec2(tuning().EdgeScrollOffsetX, tuning().EdgeScrollOffsetY) * m_CurrentMapScale;
    const Vec2 halfView(m_CanvasWidth / 2, m_CanvasHeight / 2 - tuning().FooterUISizeY);
    // How far the map may move from its centre. A scaled map 2000 wide with a rim of 50 on a
    // canvas 1000 wide gives 1000 - 50 - 500 = 450 to either side. A map smaller than the view
    // would give a negative reach, which becomes 0 and holds it in the centre.
    const Vec2 reach = glm::max(GetCurrentImageScaledMapSize() / 2 - rim - halfView, 0.0f);
    return {glm::clamp(Vec2(position), -reach, reach), position.z};
}

void HomeSequence::SetUIScrollPosition(Vec3 position) {
    m_NowScrollPosition = CheckLimitScrollPosition(position);
    m_Layout->SetPos(m_NowScrollPosition);
    m_Background->SetPos(m_NowScrollPosition);
    m_ObjectManager.SetUIScrollPosition(m_NowScrollPosition);
}

Vec3 HomeSequence::GetScrollPosition_ByStageAndQuestId(int stageAndQuestId, bool isNoOffsetX) const {
    const Vec3 symbol = m_Layout->GetSymbolPosition(stageAndQuestId);
    const Vec2 centre(isNoOffsetX ? 0 : tuning().ScrollCenterOffset, 0);
    // The map moves against the symbol: at x 300, with an offset of 50 and a scale of 2, it goes
    // to (50 - 300) * 2 = -500.
    return CheckLimitScrollPosition({(centre - Vec2(symbol)) * m_CurrentMapScale, symbol.z});
}

Task HomeSequence::Travel(float distance, float speed, Callback<float> show) {
    // With a distance of 10, a speed of 5 and ticks of half a second, the shares are 0.25, 0.5 and
    // 0.75, and the call below adds exactly 1. A distance of 0 skips the loop, so nothing is
    // divided by it.
    for (float covered = 0; (covered += Fwk::TimeManager::delta() * speed) < distance;) {
        show(covered / distance);
        co_await NextTick();
    }
    show(1);
}

Task HomeSequence::Pan(Vec3 from, Vec3 to, float distance, float speed) {
    return Travel(distance, speed,
                  Bind(this, [this, from, to](float share) { SetUIScrollPosition(Lerp(from, to, share)); }));
}

Vec3 HomeSequence::GetWay(int fromId, int toId) const {
    return m_Layout->GetDummyPlayerPosition(toId) - m_Layout->GetDummyPlayerPosition(fromId);
}

}  // namespace App::Home

/*
 * Turns the head of the user's runner: to a nearby rival during the race, to the camera after the
 * goal, and forward otherwise. Glances go round from Search to Look to Rest on one timer, which
 * keeps them apart. ChooseTarget remembers between searches which rivals were ahead, so that one
 * just passed is not looked at before a gap has opened.
 */
#include "app/sports/common/track/track_player_neck.h"

#include "app/sports/common/track/track_player.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"

namespace App::Sports {
namespace {

/// A rival within this many degrees of straight ahead is not worth a glance.
constexpr float SMALLEST_TURN = 0.5f;

}  // namespace

const TrackParameter::Player& TrackPlayerNeck::tuning() const {
    return m_Player.work()->tuning().player;
}

void TrackPlayerNeck::UpdateNeckControl() {
    // The controller is checked here once, and the methods below use it unchecked.
    if (!m_Player.IsUser() || !tuning().NeckEnable || !m_Player.neckController()) return;
    m_NeckTimer.Update();

    const bool isGoal = m_Player.playerStatusBit().Test(TrackPlayer::Status::Goal);
    // A glance or rest still being timed at the goal has to run out first; until then the runner
    // faces forward.
    if (isGoal && tuning().GoalNeckEnable && m_NeckTimer.IsTimeOut()) {
        LookAt(Fwk::WorldRoot::instance().mainCamera()->transform()->position(), tuning().GoalNeckSpeed);
    } else if (!isGoal && MayGlance()) {
        Glance();
    } else {
        // The phase is kept, so a glance cut off here takes up again from Look, on a timer that
        // went on running.
        FaceForward();
    }
}

bool TrackPlayerNeck::MayGlance() const {
    using enum TrackPlayer::State;
    const TrackPlayer::State state = m_Player.state();
    return m_Player.runDistance() > FromTenths(tuning().NeckIgnoreStartDistance) &&
           m_Player.runDistance() < FromTenths(tuning().NeckIgnoreGoalDistance) &&
           (state == StartDash || state == Move || state == LastSpurt);
}

void TrackPlayerNeck::Glance() {
    const SportsRaceOrganizer& race = m_Player.work()->raceOrganizer();
    const int self = m_Player.playerIndex();
    switch (m_NeckPhase) {
        case Phase::Search:
            FaceForward();
            m_NeckTargetPlayer = ChooseTarget();
            if (!m_NeckTargetPlayer) return;
            m_NeckTimer.SetStartTime(tuning().NeckTimer);
            m_NeckPhase = Phase::Look;
            return;
        case Phase::Look:
            LookAt(m_NeckTargetPlayer->transform()->position(), tuning().NeckSpeed);
            // A change in the runner's own rank ends the look early.
            if (race.GetRank(self) == race.GetRankOld(self) && !m_NeckTimer.IsTimeOut()) return;
            m_NeckTimer.SetStartTime(tuning().NeckIgnoreTimer);
            m_NeckPhase = Phase::Rest;
            return;
        case Phase::Rest:
            FaceForward();
            if (!m_NeckTimer.IsTimeOut()) return;
            m_NeckTargetPlayer = nullptr;
            m_NeckPhase = Phase::Search;
            return;
    }
}

Ref<TrackPlayer> TrackPlayerNeck::ChooseTarget() {
    TrackWork& work = *m_Player.work();
    const Transform& self = *m_Player.transform();
    const int ownRank = work.raceOrganizer().GetRank(m_Player.playerIndex());
    m_IsNeckPlayerForward.resize(work.player.size());

    Ref<TrackPlayer> nearest;
    float reach = FromTenths(tuning().NeckDistance);
    for (const Ref<TrackPlayer>& rival : work.player) {
        const int slot = rival->playerIndex();
        if (slot == m_Player.playerIndex()) continue;
        // A lower rank is further ahead. The mark outlives the overtaking and clears only beyond
        // NeckBackDistance: if that comes to 2, a passed rival 1 away stays marked, while at 2.5
        // it may be chosen if within reach.
        if (work.raceOrganizer().GetRank(slot) < ownRank) {
            m_IsNeckPlayerForward[slot] = true;
            continue;
        }
        const Vec3 offset = rival->transform()->position() - self.position();
        const float distance = Length(offset);
        if (distance > FromTenths(tuning().NeckBackDistance)) m_IsNeckPlayerForward[slot] = false;
        // Each pick narrows the reach, which leaves the nearest at the end: from a reach of 3, a
        // rival at 2.5 is taken and one at 2.8 is then passed over. At equal distances the later
        // one wins.
        if (m_IsNeckPlayerForward[slot] || distance > reach || Angle(self.forward(), offset) <= SMALLEST_TURN) continue;
        nearest = rival;
        reach = distance;
    }
    return nearest;
}

void TrackPlayerNeck::LookAt(Vec3 position, float speed) {
    CharacterNeckController& neck = *m_Player.neckController();
    if (!neck.IsEnable()) neck.SetEnable(true);
    neck.SetTargetPosition(position, speed);
}

void TrackPlayerNeck::FaceForward() {
    m_Player.neckController()->SetForward(tuning().NeckReverseSpeed);
}

}  // namespace App::Sports

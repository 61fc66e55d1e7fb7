/*
 * Carries out requests on players and playbacks by searching the shared list of performances. A
 * playback is just an id that is looked up again in each call, so a handle may outlive its
 * performance, while a player finds its own by comparing addresses. Starting a cue appends a
 * performance, and the player's status and level are worked out from those still in the list, with
 * an idle status to fall back on.
 */
#include "engine/audio/player.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/performance.h"

namespace Engine::Audio {
namespace {

constexpr size_t REMEMBERED_STARTS = 1000;
std::vector<std::string> s_StartedCues;

/// A view rather than a list of its own, since status and parameters are asked for on every tick. No call made on the
/// way adds to the performances or takes any away.
auto PerformancesOf(const Player& player) {
    return Performance::All() |
           std::views::filter([&player](const Performance& performance) { return performance.player() == &player; });
}

// Goes from the newest performance to the oldest and counts across all players, leaving at most
// `limit - 1` live. With a limit of 2 and A, B, C live, C newest, the count is 1 at C and 2 at B,
// so B and A stop. A limit of 0 or less means none.
void MakeRoomFor(const Cue& cue) {
    if (cue.limit <= 0) return;
    int count = 0;
    for (auto newer = Performance::All().rbegin(); newer != Performance::All().rend(); ++newer) {
        if (&newer->cue() == &cue && newer->isLive() && ++count >= cue.limit) newer->Stop();
    }
}

}  // namespace

std::vector<std::string> TakeStartedCues() {
    return std::exchange(s_StartedCues, {});
}

Playback::Status Playback::status() const {
    const Performance* performance = Performance::Find(*this);
    return performance ? performance->status() : Status::Removed;
}

int64_t Playback::time() const {
    const Performance* performance = Performance::Find(*this);
    return performance ? std::llround(performance->seconds() * 1000.0) : 0;
}

void Playback::Stop() const {
    if (Performance* performance = Performance::Find(*this)) performance->Stop();
}

void Playback::Pause(bool paused) const {
    if (Performance* performance = Performance::Find(*this)) performance->SetPaused(paused);
}

void Playback::SetNextBlock(int index) const {
    if (Performance* performance = Performance::Find(*this)) performance->SetNextBlock(index);
}

Player::~Player() {
    for (Performance& performance : PerformancesOf(*this)) performance.Abandon();
}

Playback Player::Start(std::shared_ptr<const Cue> cue) {
    if (!cue) {
        m_IdleStatus = Status::Error;
        return {};
    }
    // Must come before the new performance is added, or that would be stopped too, and before the
    // idle status is set, which `Stop` overwrites.
    if (fader) Stop();
    MakeRoomFor(*cue);
    if (s_StartedCues.size() == REMEMBERED_STARTS) s_StartedCues.erase(s_StartedCues.begin());
    s_StartedCues.push_back(cue->name);
    m_IdleStatus = Status::PlayEnd;
    return m_Latest = Performance::All().emplace_back(*this, std::move(cue)).playback();
}

void Player::UpdateAll() {
    for (Performance& performance : PerformancesOf(*this)) performance.TakeParameters();
}

void Player::Stop() {
    for (Performance& performance : PerformancesOf(*this)) performance.Stop(fader.value_or(Fader{}));
    m_IdleStatus = Status::Stop;
}

void Player::Pause(bool paused) {
    for (Performance& performance : PerformancesOf(*this)) performance.SetPaused(paused);
}

// One playing performance decides at once; a live one that is not playing gives `Prep` only if
// none plays, whatever their order.
Player::Status Player::status() const {
    Status status = m_IdleStatus;
    for (const Performance& performance : PerformancesOf(*this)) {
        if (performance.status() == Playback::Status::Playing) return Status::Playing;
        if (performance.isLive()) status = Status::Prep;
    }
    return status;
}

bool Player::isPaused() const {
    auto live = PerformancesOf(*this) | std::views::filter(&Performance::isLive);
    // `all_of` is true for an empty range, hence the separate test.
    return !std::ranges::empty(live) && std::ranges::all_of(live, &Performance::isPaused);
}

// The sum is not clamped: three performances with a gain of 0.5 give 1.5.
float Player::level() const {
    float sum = 0.0f;
    for (const Performance& performance : PerformancesOf(*this)) {
        if (!performance.isOver() && !performance.isPaused()) sum += performance.gain();
    }
    return sum;
}

float Analyzer::level() const {
    // Holding the locked pointer keeps the player alive until its level has been read.
    const std::shared_ptr<const Player> player = m_Player.lock();
    return player ? player->level() : 0.0f;
}

}  // namespace Engine::Audio

/*
 * Begins a chosen set of tweens at once and times them as a whole. SelectedTweens() gathers the
 * set afresh for each begin, stop, skip, pause or resume, so a change of mask or target in between
 * changes which tweens are reached. Begin() copies the clock settings of the longest tween,
 * OnUpdate() counts up to that length, and ReportFinish() tells the listeners. m_IsPlay is cleared
 * before that report, so a listener can begin the group again.
 */
#include "framework/ui_system/tween/tween_group.h"

namespace Fwk {

REGISTER(TweenGroup);

bool TweenGroup::IsValid(const Ref<TweenAnimation>& tween, TweenGroupLayer layer) {
    // One shared bit is enough: a mask of 5 takes tweens of Layer_0 and of Layer_2, and a mask of
    // 0 takes none.
    return tween && (ToInt(tween->group()) & ToInt(layer)) != 0;
}

void TweenGroup::Begin() {
    Ref<TweenAnimation> longest;
    float longestTime = 0;
    const CustomTweenProperties selected = SelectedTweens();
    for (const auto& [tween, isReverse] : selected) {
        tween->Begin(isReverse);
        const float time = tween->duration() + tween->delayTime();
        // The delay counts: 0.5 seconds without a delay lose to 0.3 seconds after a delay of 0.4,
        // which end at 0.7. With a strict comparison from 0, tweens that take no time leave
        // `longest` empty.
        if (time > longestTime) {
            longest = tween;
            longestTime = time;
        }
    }
    ShowStackedValues(selected, false);
    if (!longest) {
        // Nothing takes any time, so the group is over as soon as it begins: an open or close that waits for it
        // still goes on.
        m_IsPlay = false;
        m_OnBegin();
        ReportFinish();
        return;
    }

    m_UseUnscaledTime = longest->useUnscaledTime();
    m_IsEnablePause = longest->isEnablePause();
    m_Duration = longestTime;
    gameObject()->SetActive(true);
    SetEnabled(true);
    m_IsPlay = true;
    m_ElapsedTime = 0;
    m_OnBegin();
}

void TweenGroup::Stop() {
    const CustomTweenProperties selected = SelectedTweens();
    for (const auto& entry : selected) entry.target->Stop();
    ShowStackedValues(selected, false);
    SetEnabled(false);
    // The exchange lets only a stop that interrupts a play report, so a second Stop() stays
    // silent.
    if (std::exchange(m_IsPlay, false) && m_CallFinishEventByStopFunc) ReportFinish();
}

void TweenGroup::Skip(bool includeLoopTween) {
    bool goesOn = false;
    CustomTweenProperties skipped;
    for (const auto& entry : SelectedTweens()) {
        if (!includeLoopTween && entry.target->loop()) {
            goesOn = true;
        } else {
            entry.target->Skip();
            skipped.push_back(entry);
        }
    }
    ShowStackedValues(skipped, true);
    // A playing group keeps its clock, and its finish comes later from OnUpdate().
    if (goesOn) return;
    SetEnabled(false);
    if (std::exchange(m_IsPlay, false)) ReportFinish();
}

void TweenGroup::OnStart() {
    if (m_IsAutoPlay && !m_IsPlay) Begin();
}

void TweenGroup::OnUpdate() {
    if (!m_IsPlay || IsHeldByPause(m_IsEnablePause)) return;
    m_ElapsedTime += TweenDeltaTime(m_UseUnscaledTime);
    if (m_ElapsedTime < m_Duration) return;

    const Ref<GameObject> object = gameObject();
    m_IsPlay = false;
    ReportFinish();
    // A listener may have begun the group again, and m_IsPlay then keeps the object active.
    if (m_DeactiveThisWhemFinish && object && !m_IsPlay) object->SetActive(false);
}

TweenGroup::CustomTweenProperties TweenGroup::SelectedTweens() const {
    CustomTweenProperties selected;
    if (m_ControllType == ControllType::Custom) {
        selected = m_CustomTweenProperties;
    } else {
        const Ref<GameObject> root = target();
        for (const Ref<TweenAnimation>& tween : m_IsIncludeChildren
                                                    ? root->GetComponentsInChildren<TweenAnimation>(Inactive::Include)
                                                    : root->GetComponents<TweenAnimation>()) {
            if (IsValid(tween, m_Group)) selected.push_back({tween, WouldReverse(*tween)});
        }
    }
    // These join in either mode and bypass the mask; only empty references are dropped below.
    std::ranges::copy(onGetAdditionalTweens(), std::back_inserter(selected));
    std::erase_if(selected, [](const CustomTweenProperty& entry) { return !IsValid(entry); });
    return selected;
}

bool TweenGroup::WouldReverse(const TweenAnimation& tween) const {
    switch (m_AnimationDirection) {
        case Direction::Forward: return false;
        case Direction::Backward: return true;
        // TweenAnimation::Begin(bool) stores the direction it is given, so successive begins
        // alternate: false, true, false. Stop and skip ignore the value and flip nothing.
        case Direction::Reverse: return !tween.isReverse();
        case Direction::Original: break;
    }
    return tween.isReverse();
}

void TweenGroup::ShowStackedValues(const CustomTweenProperties& tweens, bool atEnd) {
    // A pop is two tweens of one scale, the second delayed until the first is over: begun together, the second's
    // start stood over the first's until the first began to move. A tie goes to the later tween, as it did.
    const auto startOf = [](const TweenAnimation& tween) { return tween.delayTime(); };
    const auto endOf = [](const TweenAnimation& tween) { return tween.delayTime() + tween.duration(); };
    for (size_t last = 0; last < tweens.size(); ++last) {
        const TweenAnimation& tween = *tweens[last].target;
        const auto drivesTheSame = [&](const CustomTweenProperty& other) {
            const TweenAnimation& candidate = *other.target;
            return candidate.target() == tween.target() && typeid(candidate) == typeid(tween);
        };
        // Only the last tween of each value settles what it shows.
        if (std::any_of(tweens.begin() + last + 1, tweens.end(), drivesTheSame)) continue;
        // Starts from the last tween, whose value is on the object now because it was updated
        // last. With delays of 0 and 0.2, a begin picks the first; with ends at 0.2 and 0.3, a
        // skip keeps the second.
        Ref<TweenAnimation> shown = tweens[last].target;
        for (size_t index = 0; index < last; ++index) {
            if (!drivesTheSame(tweens[index])) continue;
            const TweenAnimation& other = *tweens[index].target;
            if (atEnd ? endOf(other) > endOf(*shown) : startOf(other) < startOf(*shown)) shown = tweens[index].target;
        }
        if (shown == tweens[last].target) continue;
        atEnd ? shown->ShowEnd() : shown->ShowStart();
    }
}

// m_IsPlay and m_ElapsedTime are left alone, so a paused group still counts as playing and resumes
// where it stood.
void TweenGroup::SetAllEnabled(bool enabled) {
    for (const auto& entry : SelectedTweens()) entry.target->SetEnabled(enabled);
    SetEnabled(enabled);
}

void TweenGroup::ReportFinish() {
    m_OnFinish();
    onFinished();
}

}  // namespace Fwk

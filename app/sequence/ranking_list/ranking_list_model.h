#pragma once

#include "framework/core/time_manager.h"
#include "framework/prelude.h"

namespace App::Sequence {

/// The week arithmetic of the ranking screen. Dates keep their time of day; a week starts on Monday.
struct RankingListUtilities {
    /// Sunday is 0.
    enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    /// Whole seconds of `unixTime` (milliseconds) less seven days, in milliseconds.
    static int64_t GetOneWeekAgoUnixTime(int64_t unixTime);
    /// The last such weekday strictly before the date, 1 to 7 days back.
    static Fwk::DateTime GetLastDayOfWeek(Fwk::DateTime date, DayOfWeek day);
    /// The next such weekday strictly after the date, 1 to 7 days ahead.
    static Fwk::DateTime GetNextDayOfWeek(Fwk::DateTime date, DayOfWeek day);
    static Fwk::DateTime GetLastMonday(Fwk::DateTime date) { return GetLastDayOfWeek(date, DayOfWeek::Monday); }
    static Fwk::DateTime GetNextMonday(Fwk::DateTime date) { return GetNextDayOfWeek(date, DayOfWeek::Monday); }
    static DayOfWeek WeekdayOf(Fwk::DateTime date);
};

/// The ranking screen's chosen stage and its reference time, which is taken once when the screen is set up.
class RankingListModel {
public:
    static constexpr int DEFAULT_STAGE_ID = 1101001;

    /// Starts on the cleared rankable stage furthest along the route, or the first stage; the time is the server's.
    void Setup();
    /// Keeps the date: the layers page between the week of the set-up and the week before.
    void UpdateTargetDate() {}
    int64_t GetWeekAgoFromTargetDate() const { return RankingListUtilities::GetOneWeekAgoUnixTime(targetDate); }

    bool isLoading() const { return m_LoadingCount != 0; }
    /// Counts: the first true calls `onBegingLoading`, the false that brings it back to 0 `onFinishLoading`.
    void SetIsLoading(bool loading);

    int64_t targetDate = 0;
    int currentStageId = DEFAULT_STAGE_ID;
    Callback<> onBegingLoading, onFinishLoading;

private:
    int m_LoadingCount = 0;
};

}  // namespace App::Sequence

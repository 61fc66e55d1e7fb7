#pragma once

#include "framework/prelude.h"

namespace App::Home {

/// Finds the story that is due at a stage, and plays it with the fades and music that the map wants.
class StoryManager : public Trackable {
public:
    enum class StoryType { None, StageAndQuestBefore, StageAndQuestAfter, ChangeArea, Introduction };

    /// Each says whether an unseen story is due and, unless `isCheckOnly`, arms it for `Start`.
    bool CheckStageAndQuestBefore(int stageAndQuestId, bool isCheckOnly);
    bool CheckStageAndQuestAfter(int stageAndQuestId, bool isCheckOnly);
    /// The story of arriving at a stage, which lapses once the stage is cleared.
    bool CheckChangeArea(int stageAndQuestId, bool isCheckOnly);
    /// Arms the story that follows the prologue.
    void StartIntroduction();

    void Start(Callback<> onFinish);
    /// Forgets the story. After any story the introduction counts as over.
    void End();
    void Abort();

    StoryType storyType() const { return m_StoryType; }
    int nowStoryId() const { return m_NowStoryId; }

    /// Called while the screen is covered, before and after the story.
    Callback<> onFinishedStartFadeOut, onFinishedEndFadeOut;

private:
    static constexpr int NO_STORY = -1;

    bool Check(StoryType type, int stageAndQuestId, bool isCheckOnly);

    StoryType m_StoryType = StoryType::None;
    int m_NowStoryId = NO_STORY;
};

}  // namespace App::Home

#pragma once

#include "app/story/talk_event.h"

namespace masterData {
class storyRecord;
}

namespace App::Sequence::CollectionStoryParts {

/// Starts a replay through the story player: the story's fades in black, both times, and the saved auto-advance,
/// which the replay's end stores again.
class StoryController {
public:
    /// Without a picture of its own the replay plays on the story's own background.
    static TalkEvent::Parameter MakeParameter(const masterData::storyRecord& story, bool hasPicture);
    /// `onFinish` runs in any case, at once when the story player is busy.
    static void Begin(const masterData::storyRecord& story, bool hasPicture, Callback<> onFinishedStartFadeOut,
                      Callback<> onFinishedEndFadeOut, Callback<> onFinish);
};

}  // namespace App::Sequence::CollectionStoryParts

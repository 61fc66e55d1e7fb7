/*
 * Raises negative times, speeds and sizes in a loaded setting to zero, so -0.5 becomes 0 while
 * 0.05 stays; the colour is left alone.
 */
#include "app/story/talk_event.h"

namespace App::TalkEvent {

REGISTER(TalkEventSetting);

void TalkEventSetting::OnLoaded() {
    TextDialogSetting& text = m_TextDialogSetting;
    for (float* value : {&m_BeginMarginTime, &m_EndMarginTime, &m_ScrollAnimationTime, &m_LineEscapementSpeed,
                         &m_AutoSetting.m_ScrollAnimationTime, &m_AutoSetting.m_FinishReadingTime, &text.m_MinWidth,
                         &text.m_MaxWidth, &text.m_MinHeight, &text.m_MarginHeight}) {
        *value = std::max(*value, 0.0f);
    }
}

}  // namespace App::TalkEvent

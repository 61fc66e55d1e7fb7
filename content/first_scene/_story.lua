return { { name = "TalkEventManager", components = { { type = "TalkEventManager", m_TalkEventSetting = "Story/TalkEventSetting" } } } }

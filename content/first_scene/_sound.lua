return {
  { name = "CRIAudioManager", components = { { type = "AudioRuntime" }, { type = "CRIAudioManager", m_criAtom = "." } } },
  { name = "CRISoundManager", components = { { type = "CRISoundManager" } } },
}

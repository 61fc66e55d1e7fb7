return {
  { name = "Bootstrap", components = { { type = "Bootstrap", m_FirstSequenceName = "Boot" } } },
}

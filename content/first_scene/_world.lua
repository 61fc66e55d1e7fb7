return {
  { name = "WorldRoot",
    components = { { type = "WorldRoot", m_MainCamera = "MainCamera", m_ResultViewCamera = "ResultViewCamera" } },
    children = { { name = "Cameras", template = "Prefabs/World/Cameras" } } },
  { name = "EffectOrganizer", components = { { type = "EffectOrganizer" } } },
}

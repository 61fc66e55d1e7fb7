-- On a layer of its own, which the world cameras leave out, and far below the world, where no other camera sees its
-- effects.
return {
  { name = "TouchEffectOrganizer", layer = "TouchEffect", position = { 0, -2000, -10 }, components = {
    { type = "Camera", m_Depth = 20, m_Orthographic = true, m_OrthographicSize = 5, m_FarClip = 20, m_ClearMode = "Depth",
      m_CullingMask = { "TouchEffect" } },
    { type = "TouchEffectOrganizer" },
  } },
}

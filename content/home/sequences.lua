local function sequence(name)
  return { type = "Template", root = { name = name, components = { { type = name } } } }
end

return {
  ["Prefabs/Sequence/HomeSequence"] = sequence "HomeSequence",
  ["Prefabs/Sequence/PresentBox"] = sequence "PresentBox",
}

return {
  ["Prefabs/Stadium/StadiumSceneTable"] = { type = "Template", root = { name = "StadiumSceneTable", components = { { type = "StadiumSceneTable" } } } },
}

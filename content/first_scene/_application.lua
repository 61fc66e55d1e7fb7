return {
  { name = "Application", components = { { type = "ApplicationRoot" }, { type = "AppManager" }, { type = "LoadFailureGuard" } } },
  { name = "Toast", components = { { type = "Toast" } } },
  { name = "AutoSportsOrganizer", components = { { type = "AutoSportsOrganizer" } } },
}

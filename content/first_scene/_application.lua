return {
  { name = "Application", components = { { type = "LoadFailureGuard" } } },
  { name = "Toast", components = { { type = "Toast" } } },
  { name = "AutoSportsOrganizer", components = { { type = "AutoSportsOrganizer" } } },
}

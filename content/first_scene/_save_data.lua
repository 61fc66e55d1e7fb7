return {
  { name = "AppSaveData", components = { { type = "AppSaveData" }, { type = "AppSaveDataWindow" } } },
  { name = "AppWork", components = { { type = "AppWork" } } },
}

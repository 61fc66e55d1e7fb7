return {
  { name = "AppSaveData", components = { { type = "AppSaveData" } } },
  { name = "AppWork", components = { { type = "AppWork" } } },
}

local function service(class, name)
  return { name = name or class, components = { { type = class } } }
end

return {
  service("SystemRoot", "System"),
  service "TimeManager",
  service "ScreenManager",
  service "ResourceLoader",
  service "GameObjectOrganizer",
  service "SequenceManager",
  service "InputOrganizer",
  service "LuaOrganizer",
  service "ConnectionManager",
}

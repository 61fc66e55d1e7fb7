-- The textures that the rows of the profileIcon table name.
return {
  ["Textures/BadgeImages/badge_tavrin"] = { type = "Alias", target = "Cast/tavrin/badge" },
}

return function(skill)
  while quest() and not quest().result do wait(0.5) end
end

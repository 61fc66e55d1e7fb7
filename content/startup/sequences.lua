local assets = {}
for name in ([[
  Boot Reset OptionLanguage CountrySelect ZorNotation DravikLogo CheckAppVersion Title
  PrivacyPolicyAndTermsOfService GdprCoppa CautionForMinors UserNameInput ZorCountrySelect
  CheckAccount StartupStory StartupSportsBoot CheckVersion
]]):gmatch("%S+") do
  assets["Prefabs/Sequence/" .. name] = { type = "Template", root = { name = name, components = { { type = name } } } }
end
return assets

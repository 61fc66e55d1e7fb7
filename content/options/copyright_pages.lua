-- The copyright page in every language: the licences stay as their authors wrote them, in English, and what the game
-- says around them is translated.
local ENGLISH = cook.read("options/text_assets/Pages/tavrin/webview/copyright.txt")

local INTRO = "Kelvaro Games is built with the following work of others."
local HEADINGS = {
  "Under the MIT licence", "Under the zlib licence", "Under the three-clause BSD licence",
  "Under the SIL Open Font License 1.1", "Under the GNU Lesser General Public License", "Others",
}

--- For each language: the introduction, a word on the licences being in English, and the headings in the order above.
local TRANSLATIONS = {
  chi = { "Kelvaro Games使用了以下他人的成果。", "各许可证按作者的原文以英文列出。",
    { "MIT许可证", "zlib许可证", "三条款BSD许可证", "SIL开放字体许可证1.1", "GNU宽通用公共许可证", "其他" } },
  deu = { "Kelvaro Games verwendet die folgenden Werke anderer.",
    "Die Lizenzen stehen hier auf Englisch, so wie ihre Autoren sie geschrieben haben.",
    { "Unter der MIT-Lizenz", "Unter der zlib-Lizenz", "Unter der 3-Klausel-BSD-Lizenz",
      "Unter der SIL Open Font License 1.1", "Unter der GNU Lesser General Public License", "Weitere" } },
  fra = { "Kelvaro Games repose sur les travaux suivants, créés par d'autres.",
    "Les licences sont données en anglais, telles que leurs auteurs les ont écrites.",
    { "Sous licence MIT", "Sous licence zlib", "Sous licence BSD à trois clauses", "Sous SIL Open Font License 1.1",
      "Sous GNU Lesser General Public License", "Autres" } },
  ita = { "Kelvaro Games è costruito con il lavoro altrui elencato qui sotto.",
    "Le licenze sono riportate in inglese, come le hanno scritte i loro autori.",
    { "Con licenza MIT", "Con licenza zlib", "Con licenza BSD a tre clausole", "Con licenza SIL Open Font License 1.1",
      "Con licenza GNU Lesser General Public License", "Altri" } },
  jpn = { "Kelvaro Gamesは、以下のみなさんの成果を使って作られています。",
    "各ライセンスは、作者が書いたとおりの英語で掲載しています。",
    { "MITライセンス", "zlibライセンス", "三条項BSDライセンス", "SIL Open Font License 1.1",
      "GNU Lesser General Public License", "その他" } },
  kor = { "Kelvaro Games는 다음과 같은 다른 이들의 작업으로 만들어졌습니다.", "라이선스는 저작자가 쓴 그대로 영어로 싣습니다.",
    { "MIT 라이선스", "zlib 라이선스", "3조항 BSD 라이선스", "SIL Open Font License 1.1",
      "GNU Lesser General Public License", "기타" } },
  nld = { "Kelvaro Games is gebouwd met het volgende werk van anderen.",
    "De licenties staan hier in het Engels, zoals hun auteurs ze schreven.",
    { "Onder de MIT-licentie", "Onder de zlib-licentie", "Onder de BSD-licentie met drie clausules",
      "Onder de SIL Open Font License 1.1", "Onder de GNU Lesser General Public License", "Overige" } },
  por = { "Kelvaro Games é feito com o trabalho de outras pessoas, listado abaixo.",
    "As licenças aparecem em inglês, como seus autores as escreveram.",
    { "Sob a licença MIT", "Sob a licença zlib", "Sob a licença BSD de três cláusulas",
      "Sob a SIL Open Font License 1.1", "Sob a GNU Lesser General Public License", "Outros" } },
  rus = { "В Kelvaro Games использованы следующие работы других авторов.",
    "Лицензии приведены на английском — так, как их написали авторы.",
    { "По лицензии MIT", "По лицензии zlib", "По трёхпунктовой лицензии BSD", "По лицензии SIL Open Font License 1.1",
      "По лицензии GNU Lesser General Public License", "Прочее" } },
  spa = { "Kelvaro Games está hecho con el trabajo de otros que sigue.",
    "Las licencias aparecen en inglés, tal como las escribieron sus autores.",
    { "Con licencia MIT", "Con licencia zlib", "Con licencia BSD de tres cláusulas",
      "Con licencia SIL Open Font License 1.1", "Con licencia GNU Lesser General Public License", "Otros" } },
  zho = { "Kelvaro Games使用了以下他人的成果。", "各授權條款依作者的原文以英文列出。",
    { "MIT授權條款", "zlib授權條款", "三條款BSD授權條款", "SIL開放字型授權條款1.1", "GNU較寬鬆公共授權條款", "其他" } },
}

--- `text` with `from` replaced by `to` exactly once; anything else means the English page has changed under us.
local function replace_once(text, from, to)
  local first, last = text:find(from, 1, true)
  assert(first and not text:find(from, last + 1, true), "the copyright page no longer reads: " .. from)
  return text:sub(1, first - 1) .. to .. text:sub(last + 1)
end

local assets = {}
for language, translation in pairs(TRANSLATIONS) do
  local intro, in_english, headings = translation[1], translation[2], translation[3]
  local page = replace_once(ENGLISH, INTRO .. "\n", intro .. "\n\n" .. in_english .. "\n")
  for index, heading in ipairs(HEADINGS) do
    page = replace_once(page, "\n# " .. heading .. "\n", "\n# " .. headings[index] .. "\n")
  end
  assets["Pages/" .. language .. "/tavrin/webview/copyright"] = { type = "Text", text = page }
end
return assets

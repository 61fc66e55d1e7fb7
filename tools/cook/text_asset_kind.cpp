/*
 * Emits files below a `text_assets` folder as text assets, and does the same for recipes that
 * carry their text or JSON value inline. JSON files are parsed only to find mistakes; their text
 * is emitted as it was read.
 */
#include "tools/cook/kind.h"

namespace Cook {
namespace {

constexpr std::string_view FOLDER = "/text_assets/";

bool IsTextAsset(const std::string& path) {
    return path.find(FOLDER) != std::string::npos && !path.ends_with(".lua");
}

void CheckJson(const std::string& source, const std::string& text) {
    try {
        std::ignore = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser counts bytes from 1. The line is 1 plus the newlines before that byte, and
        // the limit covers an error at the end of the text.
        const auto end = text.begin() + static_cast<ptrdiff_t>(std::min(error.byte - 1, text.size()));
        const std::string message = error.what();
        throw Error(source, static_cast<int>(1 + std::count(text.begin(), end, '\n')),
                    message.substr(message.find(": ") + 2));
    }
}

void CookTextAsset(Job& job) {
    const std::string& source = job.source();
    const std::string text = job.ReadText(source);
    const bool isJson = source.ends_with(".json");
    if (isJson) CheckJson(source, text);
    // `ui/text_assets/help/intro.txt` gets the address `help/intro`.
    std::filesystem::path address = source.substr(source.find(FOLDER) + FOLDER.size());
    job.Emit(address.replace_extension(), "TextAsset", isJson ? "json" : "txt", text);
}

void ConvertText(Job& job, const std::string& address, const Json& recipe) {
    job.Emit(address, "TextAsset", "txt", BytesOf(recipe.at("text")));
}

void ConvertJson(Job& job, const std::string& address, const Json& recipe) {
    job.Emit(address, "TextAsset", "json", recipe.at("value").dump());
}

const bool REGISTERED = Register(Kind{"text asset", IsTextAsset, CookTextAsset}) &&
                        Register(Converter{"Text", ConvertText}) && Register(Converter{"Json", ConvertJson});

}  // namespace
}  // namespace Cook

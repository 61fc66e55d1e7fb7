/*
 * Hands out shipped files as text, at once or from a coroutine.
 */
#include "app/data/data_utility.h"

namespace App::Data::DataUtility {

std::string ReadShippedFile(const std::string& filepath) {
    // The cast gives null for an asset of another type.
    const auto file = std::dynamic_pointer_cast<TextAsset>(Assets::Require(filepath));
    if (!file) throw DataError(filepath + " is no plain file");
    return file->text;
}

Task LoadFromStreamingAssets(std::string filepath, Callback<std::string> onFinish) {
    co_await NextTick();
    onFinish(ReadShippedFile(filepath));
}

}  // namespace App::Data::DataUtility

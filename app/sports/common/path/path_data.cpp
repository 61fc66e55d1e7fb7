/*
 * Fills an object's reflected fields from a JSON asset in two steps. The request drops the earlier
 * result, raises a flag and starts the load; the callback keeps the text and lowers the flag. The
 * awaited check waits for that, overlays the text on the object, and marks success only if nothing
 * threw.
 */
#include "app/sports/common/path/path_data.h"

#include "engine/platform/files.h"

namespace App::Sports {

REGISTER(JsonStream);
REGISTER(PathDataPlot);

void JsonStream::LoadAsyncRequest(std::string pathName) {
    Release();
    m_FilePath = std::move(pathName);
    m_IsLoading = true;
    Assets::LoadAsync(m_FilePath, Bind(this, [this](std::shared_ptr<Asset> asset) {
                          // The cast gives null for an asset that is not text, which then ends
                          // like a missing one.
                          m_TextAsset = std::dynamic_pointer_cast<TextAsset>(asset);
                          m_IsLoading = false;
                      }));
}

Task JsonStream::CheckLoadAsync() {
    co_await Until([this] { return !m_IsLoading; });
    if (!m_TextAsset) co_return;
    try {
        OverlayJson<Reflected>(*this, m_TextAsset->text);
        m_IsSuccess = true;
    } catch (const DataError& error) {
        ReportFault("\"{}\": {}", m_FilePath, error.what());
    }
}

Task JsonStream::LoadAsync(std::string pathName) {
    LoadAsyncRequest(std::move(pathName));
    co_await CheckLoadAsync();
}

void JsonStream::Release() {
    m_TextAsset.reset();
    m_IsSuccess = false;
}

void JsonStream::Save(const std::string& pathName) const {
    Files::Replace(Files::userFolder() / (pathName + ".json"), ToJson<Reflected>(*this, true) + '\n');
}

}  // namespace App::Sports

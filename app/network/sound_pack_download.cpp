// Defined beside the headers that every request sends, which sit a floor above the sound packs.
#include "app/network/request_header.h"
#include "app/sound/cri_file_manager.h"
#include "framework/network/connection_manager.h"

namespace App::Sound {

void CRIFileManager::Download(const std::string& url, const std::string& installPath, Callback<> onFinish,
                              Callback<float> onDownloadProgress) {
    using Fwk::Network::Connector;
    // Some servers send their error page with a good status, so the file itself is examined too.
    const auto onAnswer = [=](const Connector& connector) {
        const bool isPack = connector.isSuccessStatus() && Audio::PackBinder().Bind(installPath);
        isPack ? onFinish() : Discard({installPath});
    };
    Fwk::Network::ConnectionManager::instance().File(
        url, Network::RequestHeader::CreateApiHeader(url), installPath, Unowned(onAnswer),
        [](const Connector&) { ShowRetryWindow(); }, m_Timeout, onDownloadProgress);
}

}  // namespace App::Sound

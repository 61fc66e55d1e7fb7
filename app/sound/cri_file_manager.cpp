/*
 * Turns pack names into files in one folder below the user's folder, downloads those that are
 * absent and hands them to a binder. An install runs from InstallCpk through DownloadCpk to Bind,
 * and each step passes onFinish on, to be called only at the end of a successful path. Whether a
 * file exists is the only record of what is installed, which is why a pack that cannot be bound is
 * deleted. ClearCache goes the other way: it unbinds first, then deletes the folder.
 */
#include "app/sound/cri_file_manager.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text.h"
#include "engine/core/encoding.h"
#include "engine/platform/files.h"
#include "framework/network/connection_manager.h"

namespace App::Sound {
namespace {

constexpr int ERROR_SOUND_DOWNLOAD = 93001;
constexpr int TEXT_SOUND_DOWNLOAD_FAILED = 6990010;

/// The name with its extension; none for a name of another kind of file.
std::optional<std::string> PackFileName(const std::string& name) {
    // The extension is compared in lower case but the name keeps its spelling: "a" becomes
    // "a.cpk", "A.CPK" stays as it is, and "a.acb" gives nothing.
    const std::string extension = ToLower(Files::Path(name).extension().string());
    if (extension.empty()) return name + CRIFileManager::ExtentionCpk;
    return extension == CRIFileManager::ExtentionCpk ? std::optional(name) : std::nullopt;
}

}  // namespace

bool UriAndFilePath::IsExistFile() const {
    return CRIFileManager::IsExistFile(installPath);
}

std::string CRIFileManager::installTargetDirectory() {
    return Files::userFolder() / FILE_SYSTEM_DIRECTORY;
}

std::string CRIFileManager::GetInstallFilePath(const std::string& fileName) {
    // Only the last part of the name counts, so "x/a.cpk" and "y/a.cpk" share the file "a.cpk".
    return installTargetDirectory() / Files::Path(fileName).filename();
}

bool CRIFileManager::IsExistFile(const std::string& path) {
    std::error_code ignored;
    // With the error code this does not throw, and a path that cannot be examined counts as
    // absent.
    return std::filesystem::is_regular_file(path, ignored);
}

bool CRIFileManager::ExistCpk(const std::string& fileName) {
    const std::optional<std::string> pack = PackFileName(fileName);
    return pack && IsExistFile(GetInstallFilePath(*pack));
}

void CRIFileManager::InstallCpk(const std::string& fileName, std::shared_ptr<Binder> binder, Callback<> onFinish,
                                Callback<float> onProgress) {
    const std::optional<std::string> pack = PackFileName(fileName);
    if (!pack) return onFinish();
    // Without a binder the pack is only downloaded.
    DownloadCpk(*pack, Unowned([=] { binder ? Bind({*pack}, binder, onFinish) : onFinish(); }), onProgress);
}

void CRIFileManager::DownloadCpk(const std::string& fileName, Callback<> onFinish, Callback<float> onDownloadProgress) {
    if (fileName.empty()) return onFinish();
    const UriAndFilePath file{AppSaveDataUtility::GetEndPointSound() + "/" + fileName, GetInstallFilePath(fileName)};
    if (!file.IsExistFile()) return Download(file.uri, file.installPath, onFinish, onDownloadProgress);
    // No transfer will report progress on this path, so the full value is given before the finish.
    onDownloadProgress(1.0f);
    onFinish();
}

void CRIFileManager::Download(const std::string& url, const std::string& installPath, Callback<> onFinish,
                              Callback<float> onDownloadProgress) {
    using Fwk::Network::Connector;
    // Some servers send their error page with a good status, so the file itself is examined too.
    const auto onAnswer = [=](const Connector& connector) {
        // This binder is a temporary that lasts for the test alone; the lasting bind is left to
        // Bind. It is not tried after a bad status.
        const bool isPack = connector.isSuccessStatus() && Audio::PackBinder().Bind(installPath);
        isPack ? onFinish() : Discard({installPath});
    };
    Fwk::Network::ConnectionManager::instance().File(
        url, s_RequestHeaders(url), installPath, Unowned(onAnswer), [](const Connector&) { ShowRetryWindow(); },
        m_Timeout, onDownloadProgress);
}

void CRIFileManager::Bind(const std::vector<std::string>& fileNames, std::shared_ptr<Binder> binder,
                          Callback<> onFinish) {
    std::vector<std::string> paths;
    std::ranges::transform(fileNames, std::back_inserter(paths), GetInstallFilePath);
    const Ref<CriBindManager> manager = CriBindManager::Create();
    manager->Bind(std::move(paths), std::move(binder), Unowned([=](const std::vector<std::string>& failed) {
                      // The manager serves this one call, and the callback's copy of the reference
                      // keeps it reachable until it is disposed of.
                      manager->Dispose();
                      // One failed pack among several is enough to withhold onFinish, but only the
                      // failed ones are deleted.
                      failed.empty() ? onFinish() : Discard(failed);
                  }));
}

void CRIFileManager::ClearCache(std::shared_ptr<Binder> binder, Callback<> onFinish) {
    if (!std::filesystem::exists(installTargetDirectory())) return onFinish();
    const auto deletePacks = [onFinish] {
        // The folder itself goes too, so a second clear ends at the check above until something is
        // installed again.
        std::filesystem::remove_all(installTargetDirectory());
        onFinish();
    };
    if (!binder) return deletePacks();
    const Ref<CriBindManager> manager = CriBindManager::Create();
    // The files may be deleted only after the binder has let go of them, so the deletion waits for
    // this callback.
    manager->UnbindAll(std::move(binder), Unowned([=] {
                           manager->Dispose();
                           deletePacks();
                       }));
}

void CRIFileManager::Discard(const std::vector<std::string>& paths) {
    std::error_code ignored;
    for (const std::string& path : paths) std::filesystem::remove(path, ignored);
    ShowRetryWindow();
}

void CRIFileManager::ShowRetryWindow() {
    s_OpenErrorWindow(ERROR_SOUND_DOWNLOAD, GetText(TEXT_SOUND_DOWNLOAD_FAILED));
}

}  // namespace App::Sound

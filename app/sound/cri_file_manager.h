#pragma once

#include "app/sound/binder.h"
#include "engine/net/http.h"

namespace App::Sound {

/// Where a pack comes from and where it goes.
struct UriAndFilePath {
    std::string uri;
    std::string installPath;

    bool IsExistFile() const;
};

/// Downloads, binds and deletes sound packs. When a download or a bind fails the file is deleted, the error window
/// opens, and `onFinish` is never called.
class CRIFileManager {
public:
    static constexpr char FILE_SYSTEM_DIRECTORY[] = "CRIFileSystem";
    static constexpr char ExtentionCpk[] = ".cpk";

    /// Shows a code and a message, with the button that leads back to the title screen. The error window sets this.
    static inline Callback<int, const std::string&> s_OpenErrorWindow;
    /// The headers of a request to `url`, those that the server's other requests send. Those requests set this
    /// (app/network/request_header.cpp).
    static inline HttpHeaders (*s_RequestHeaders)(std::string_view url) = nullptr;

    static std::string installTargetDirectory();
    static std::string GetInstallFilePath(const std::string& fileName);
    static bool IsExistFile(const std::string& path);
    static bool ExistCpk(const std::string& fileName);

    /// A name that is not a pack's finishes at once.
    static void InstallCpk(const std::string& fileName, std::shared_ptr<Binder> binder, Callback<> onFinish,
                           Callback<float> onProgress = {});
    static void DownloadCpk(const std::string& fileName, Callback<> onFinish, Callback<float> onDownloadProgress);
    static void Download(const std::string& url, const std::string& installPath, Callback<> onFinish,
                         Callback<float> onDownloadProgress);
    static void Bind(const std::vector<std::string>& fileNames, std::shared_ptr<Binder> binder, Callback<> onFinish);
    static void ClearCache(std::shared_ptr<Binder> binder, Callback<> onFinish);
    /// The window offers no retry, only the way back to the title screen.
    static void ShowRetryWindow();

private:
    /// Deletes the files, and opens the error window.
    static void Discard(const std::vector<std::string>& paths);

    static constexpr float m_Timeout = -1.0f;
};

}  // namespace App::Sound

#pragma once

#include "engine/net/http.h"
#include "framework/network/download_handler_file.h"
#include "framework/prelude.h"

namespace Fwk::Network {

/// Runs one web request at a time. It tells a finished exchange from a failed one; an HTTP error status is a finished
/// one, for the caller to judge.
class Connector : public Component {
    REFLECT(Connector, Component)

public:
    enum class Method { Get, Post, Put, Delete, AssetBundle, AwsUpload, File, Max };
    /// `Fatal` is a callback that threw, or a download that could not be stored.
    enum class Error { None, Network, Timeout, Fatal, Abort, Max };

    using Handler = Callback<const Connector&>;

    struct Request {
        Method method = Method::Get;
        std::string url;
        HttpHeaders headers = {};
        Handler onFinish = {};
        Handler onError = {};
        /// In seconds of the game clock; negative for none.
        float timeout = -1;
        std::string body = {};
        /// Where a `File` download goes.
        std::filesystem::path path = {};
        /// Called every tick, with 0 to 1.
        Callback<float> onDownloadProgress = {};
    };

    void ConnectWebRequest(Request request);
    /// Drops the running request without calling back.
    void Abort();

    Method method() const { return m_Request.method; }
    Error error() const { return m_Error; }
    bool connecting() const { return m_WebRequest != nullptr; }
    /// The exchange under way, which is still there while its callbacks run; null when idle.
    const HttpTransfer* webRequest() const { return m_WebRequest.get(); }
    /// Whether the answer's status is from 200 to 299.
    bool isSuccessStatus() const;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    Error Conclude();
    void Finish(Error errorStatus);
    void Dispose();

    Request m_Request;
    Error m_Error = Error::None;
    std::unique_ptr<HttpTransfer> m_WebRequest;
    std::optional<DownloadHandlerFile> m_Download;
    double m_StartTime = 0;
    bool m_IsFinishing = false;
};

}  // namespace Fwk::Network

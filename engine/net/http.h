#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    /// http or https.
    std::string url;
    HttpHeaders headers = {};
    std::string body = {};
    /// By the wall clock; 0 for none.
    float timeoutSeconds = 0;
    /// When set, the answer's body goes to this file and not into memory. The file is removed unless the transfer ends
    /// with a status from 200 to 299.
    std::filesystem::path downloadPath = {};
};

/// One request under way, advanced by the tick; its owner looks at it each tick. Destroying it aborts it.
class HttpTransfer {
public:
    /// How the transport fared. An answer with an error status is `None`.
    enum class Error { None, Network, Timeout, File };

    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    const HttpRequest& request() const;
    bool isDone() const;
    Error error() const;
    const std::string& errorText() const;
    /// 0 until the transfer is done, and when no answer came.
    int status() const;
    const HttpHeaders& headers() const;
    /// Ignores the case of `name`.
    std::optional<std::string> Header(std::string_view name) const;
    const std::string& body() const;
    /// From 0 to 1; 0 while no length has been announced.
    float downloadProgress() const;

    /// Moves every open transfer on without blocking: a step of the tick.
    static void PollAll();
    static bool IsAnyOpen();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// Builds a multipart/form-data body, with a random boundary.
class MultipartForm {
public:
    MultipartForm();

    void AddText(std::string_view name, std::string_view text);
    void AddFile(std::string_view name, std::string_view fileName, std::string_view contentType,
                 std::string_view bytes);

    /// The value of the request's "Content-Type" header.
    std::string contentType() const;
    std::string body() const;

private:
    void AddPart(std::string_view disposition, std::string_view contentType, std::string_view bytes);

    std::string m_Boundary;
    std::string m_Parts;
};

}  // namespace Engine

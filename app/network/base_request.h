#pragma once

#include "app/network/error_info.h"
#include "framework/network/connector.h"

namespace App::Network {

using Fwk::Network::Connector;

/// A server request: its address, the outcome of its transport, and the road that a failure takes. Requests are held
/// by `shared_ptr`, and one that has been sent keeps itself alive until it has been dealt with.
class BaseRequest : public std::enable_shared_from_this<BaseRequest> {
public:
    using ErrorInfo = Network::ErrorInfo;
    using FailureCallback = Callback<const ErrorInfo&>;

    /// The `status` of a failure that has no HTTP status. `Client` is an answer that could not be handled.
    enum class Error { Debug = 92001, Client, Timeout, Network, Fatal, Max };

    /// Shows a failure to the player; its second argument is what the close button runs. The error window sets this.
    static inline Callback<const ErrorInfo&, Callback<>> s_OpenErrorWindow;

    virtual ~BaseRequest() = default;

    void SetBaseUri(std::string baseUri) { m_BaseUri = std::move(baseUri); }
    void SetIdentifier(std::string identifier) { m_Identifier = std::move(identifier); }
    void SetVersion(std::string version) { m_Version = std::move(version); }
    /// With its leading "/".
    void SetPath(std::string path) { m_Path = std::move(path); }
    void SetResource(std::string resource) { m_Resource = std::move(resource); }
    void SetQuery(std::string query) { m_Query = std::move(query); }
    const std::string& query() const { return m_Query; }
    /// Forgets the resource and the query.
    void Clear();
    std::string url() const;

    /// Starts afresh, before each send.
    void Initialize();
    /// Adds a page to the query; a limit of 0 or less takes it away.
    void SetPaging(int limit, int offset);
    /// The items received by paging.
    int count() const { return m_Count; }

    /// Whether the request has succeeded or been given up. A failure callback that calls `Done` keeps the error window
    /// closed.
    bool done() const { return m_Done; }
    void Done() { m_Done = true; }

protected:
    using OnAnswer = std::function<void(const Connector&)>;
    using OnFailed = std::function<void(int status, const std::string& debugText, const Connector&)>;

    /// The two callbacks for the connection queue.
    struct Handlers {
        Connector::Handler onFinish;
        Connector::Handler onError;
    };

    /// `onAnswer` follows a 2xx answer, and may throw; anything else, and that, leads to `onFailed`.
    Handlers SetCallback(OnAnswer onAnswer, OnFailed onFailed);
    /// Routes a failure: the codes that need special treatment, then the caller, then the error window.
    void OnFailure(ErrorInfo errorInfo, const FailureCallback& onFailure);
    /// Whether a lost session may be renewed for this request.
    virtual bool CanRenewSession() const { return true; }

private:
    void OnFinish(const Connector& connector, const OnAnswer& onAnswer, const OnFailed& onFailed);
    static void OnError(const Connector& connector, const OnFailed& onFailed);
    void UpdatePaging();
    bool CheckRequiredError(ErrorInfo& errorInfo);
    void OpenErrorWindow(const ErrorInfo& errorInfo);

    std::string m_BaseUri;
    std::string m_Identifier;
    std::string m_Version;
    std::string m_Path;
    std::string m_Resource;
    std::string m_Query;
    /// The query as sent, with the paging.
    std::string m_QueryParameter;
    int m_Limit = 0;
    int m_Count = 0;
    bool m_Done = false;
    /// This attempt follows a renewal of the session, so that another would not help.
    bool m_HasRenewedSession = false;
};

}  // namespace App::Network

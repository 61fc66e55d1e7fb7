/*
 * Builds a request's address and routes the outcome of its transport. SetCallback makes the two
 * queue handlers: OnFinish takes what the server answered, OnError what never became an answer,
 * and both report trouble through onFailed. OnFailure then tries CheckRequiredError, the caller's
 * callback and the error window, in that order. m_Done keeps the window closed, and
 * m_HasRenewedSession stops a second session renewal in a row.
 */
#include "app/network/base_request.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/network/api_clients.h"
#include "app/network/network_error_code.h"
#include "framework/network/connection_manager.h"

namespace App::Network {
namespace {

// The enum starts at 92001, so Timeout becomes 92003, far from the three-digit HTTP codes that
// share this number.
int StatusOf(BaseRequest::Error error) {
    return static_cast<int>(error);
}

void AppendSegment(std::string& url, std::string_view separator, const std::string& segment) {
    if (!segment.empty()) url.append(separator).append(segment);
}

}  // namespace

void BaseRequest::Clear() {
    m_Resource.clear();
    m_Query.clear();
}

// Empty parts vanish with their separators. Identifier "game", version "v1", path "/list",
// resource "7" and query "a=1" give the base address plus "/game/v1/list/7/?a=1".
std::string BaseRequest::url() const {
    std::string url = m_BaseUri;
    AppendSegment(url, "/", m_Identifier);
    AppendSegment(url, "/", m_Version);
    AppendSegment(url, "", m_Path);
    AppendSegment(url, "/", m_Resource);
    AppendSegment(url, "/?", m_QueryParameter);
    return url;
}

// Leaves m_HasRenewedSession alone: a retry after a renewal passes through here, and clearing the
// flag would let renewals repeat without end.
void BaseRequest::Initialize() {
    m_QueryParameter = m_Query;
    m_Limit = 0;
    m_Count = 0;
    m_Done = false;
}

// Starts from m_Query again, so pages do not pile up: query "type=2", limit 20 and offset 40 give
// "type=2&_limit=20&_offset=40".
void BaseRequest::SetPaging(int limit, int offset) {
    m_QueryParameter = m_Query;
    if (limit <= 0) return;
    m_Limit = limit;
    m_QueryParameter += fmt::format("{}_limit={}&_offset={}", m_Query.empty() ? "" : "&", limit, offset);
}

void BaseRequest::UpdatePaging() {
    m_Count += m_Limit;
}

BaseRequest::Handlers BaseRequest::SetCallback(OnAnswer onAnswer, OnFailed onFailed) {
    const std::shared_ptr<BaseRequest> self = shared_from_this();
    return {Unowned([self, onAnswer, onFailed](const Connector& connector) {
                self->OnFinish(connector, onAnswer, onFailed);
            }),
            Unowned([self, onFailed](const Connector& connector) { OnError(connector, onFailed); })};
}

void BaseRequest::OnFinish(const Connector& connector, const OnAnswer& onAnswer, const OnFailed& onFailed) {
    try {
        if (connector.isSuccessStatus()) {
            m_HasRenewedSession = false;
            UpdatePaging();
            onAnswer(connector);
            // Comes after onAnswer, so that an answer whose handling throws is not yet done and
            // its failure can still open the window.
            Done();
            return;
        }
        const int status = connector.webRequest()->status();
        onFailed(status, status / 100 == 5 ? "[サーバー]500番台エラー" : "[クライアント]ネットワーク疎通エラー",
                 connector);
    } catch (const std::exception& error) {
        onFailed(StatusOf(Error::Client), fmt::format("[クライアント]プログラムエラー:{}", error.what()), connector);
    }
}

void BaseRequest::OnError(const Connector& connector, const OnFailed& onFailed) {
    const std::string& errorText = connector.webRequest()->errorText();
    switch (connector.error()) {
        case Connector::Error::Timeout:
            return onFailed(StatusOf(Error::Timeout), "[クライアント]通信タイムアウトエラー", connector);
        case Connector::Error::Network:
            return onFailed(StatusOf(Error::Network), "[クライアント]通信エラー:" + errorText, connector);
        default: return onFailed(StatusOf(Error::Fatal), "[クライアント]謎エラー:" + errorText, connector);
    }
}

void BaseRequest::OnFailure(ErrorInfo errorInfo, const FailureCallback& onFailure) {
    if (CheckRequiredError(errorInfo)) {
        // An ignored error also leaves the queue running, since it is OpenErrorWindow that stops
        // it.
        if (!errorInfo.isIgnoredError) OpenErrorWindow(errorInfo);
        return;
    }
    onFailure(errorInfo);
    if (!m_Done) OpenErrorWindow(errorInfo);
}

/// Deals with the codes that are none of the caller's business, and says whether this is one.
bool BaseRequest::CheckRequiredError(ErrorInfo& errorInfo) {
    using enum NetworkErrorCode::Code;
    // Reads and clears the flag together. The first lost session sets it again below and retries;
    // if the retry loses its session too, the flag is found set and the failure goes to the
    // caller.
    const bool hasRenewedSession = std::exchange(m_HasRenewedSession, false);
    switch (static_cast<NetworkErrorCode::Code>(errorInfo.code)) {
        case CommonAuthenticatorSessionNotFound:
            if (hasRenewedSession || !CanRenewSession()) return false;
            m_HasRenewedSession = errorInfo.isIgnoredError = true;
            ApiGetSessionKey::Create()->Request(errorInfo.onRetry);
            return true;
        case CommonVersionCheckInvalidMasterDataVersion:
            // Elsewhere the mismatch is shown in the window; for "/getMeta" the server's version
            // is saved and the request ends quietly as done.
            if (errorInfo.url.find("/getMeta") == std::string::npos) return true;
            errorInfo.isIgnoredError = true;
            if (errorInfo.versions) AppSaveDataUtility::SetMasterDataVersionServer(errorInfo.versions->masterData);
            Done();
            return true;
        case CommonVersionCheckInvalidAppVersion:
        case CommonVersionCheckUpgradeRequired: return true;
        default: return false;
    }
}

/// The queue stands still until one of the window's buttons starts it again.
void BaseRequest::OpenErrorWindow(const ErrorInfo& errorInfo) {
    Fwk::Network::ConnectionManager::instance().SetActive(false);
    s_OpenErrorWindow(errorInfo, Unowned([self = shared_from_this()] { self->Done(); }));
}

}  // namespace App::Network

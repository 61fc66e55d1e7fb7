/*
 * Drives one HTTP transfer by polling it on each update. ConnectWebRequest starts it, OnUpdate
 * watches for its end or its timeout, and Finish calls back and then clears everything. A non-null
 * m_WebRequest is what marks the connector as busy, and it stays set until the callbacks have
 * returned.
 */
#include "framework/network/connector.h"

namespace Fwk::Network {
namespace {

const char* VerbOf(Connector::Method method) {
    switch (method) {
        case Connector::Method::Post:
        case Connector::Method::AwsUpload: return "POST";
        case Connector::Method::Put: return "PUT";
        case Connector::Method::Delete: return "DELETE";
        default: return "GET";
    }
}

}  // namespace

REGISTER(Connector);

void Connector::ConnectWebRequest(Request request) {
    // Stored first, because method() below reads it from here.
    m_Request = std::move(request);
    m_Error = Error::None;
    m_StartTime = Time::preciseTime();
    HttpRequest http{VerbOf(method()), m_Request.url, m_Request.headers, std::move(m_Request.body)};
    if (method() == Method::File) http.downloadPath = m_Download.emplace(m_Request.path).tempFilePath();
    m_WebRequest = std::make_unique<HttpTransfer>(std::move(http));
}

void Connector::Abort() {
    // A request whose callbacks are running has ended, and they are still reading its answer.
    if (!connecting() || m_IsFinishing) return;
    m_Error = Error::Abort;
    Dispose();
}

bool Connector::isSuccessStatus() const {
    // Integer division keeps the hundreds: 204 gives 2, 404 gives 4.
    return m_WebRequest && m_WebRequest->status() / 100 == 2;
}

void Connector::OnUpdate() {
    if (connecting()) m_Request.onDownloadProgress(m_WebRequest->downloadProgress());
    // Asked again because the progress callback may have called Abort, which destroys the
    // transfer.
    if (!connecting()) return;
    // Tested before the timeout, so an answer that is complete on the tick of its deadline still
    // counts.
    if (m_WebRequest->isDone()) {
        Finish(Conclude());
    } else if (m_Request.timeout >= 0 && Time::preciseTime() - m_StartTime >= m_Request.timeout) {
        Finish(Error::Timeout);
    }
}

void Connector::OnDestroy() {
    Abort();
}

/// Installs a complete download, and says how the transfer fared.
Connector::Error Connector::Conclude() {
    switch (m_WebRequest->error()) {
        case HttpTransfer::Error::Network: return Error::Network;
        case HttpTransfer::Error::Timeout: return Error::Timeout;
        case HttpTransfer::Error::File: return Error::Fatal;
        case HttpTransfer::Error::None: break;
    }
    // Only a 2xx download is moved to its target. Another status, say 404, leaves the target alone
    // and still ends as None.
    return m_Download && isSuccessStatus() && !m_Download->CompleteContent() ? Error::Fatal : Error::None;
}

void Connector::Finish(Error errorStatus) {
    // Clears the request on every way out, even when onError throws.
    struct DisposeAtExit {
        Connector& connector;
        ~DisposeAtExit() { connector.Dispose(); }
    } const disposeAtExit{*this};

    // Makes Abort do nothing from here on, so a callback cannot destroy the answer it is reading.
    m_IsFinishing = true;
    m_Error = errorStatus;
    try {
        (errorStatus == Error::None ? m_Request.onFinish : m_Request.onError)(*this);
    } catch (const std::exception&) {
        m_Error = Error::Fatal;
        m_Request.onError(*this);
    }
}

// Keeps m_Error and the method, so both still describe the last request when the connector is
// idle.
void Connector::Dispose() {
    m_IsFinishing = false;
    m_WebRequest.reset();
    m_Download.reset();
    // The callbacks may be all that keeps their sender alive.
    m_Request = {.method = method()};
}

}  // namespace Fwk::Network

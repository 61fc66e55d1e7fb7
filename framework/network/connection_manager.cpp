/*
 * Queues web requests and feeds them one at a time to a single Connector on a child object. The
 * public calls build a Request and append it; OnUpdate takes the front one once the connector is
 * idle. Both handlers are wrapped on the way out, so that the end of a request can tell the
 * listeners that no work is left.
 */
#include "framework/network/connection_manager.h"

namespace Fwk::Network {

REGISTER(ConnectionManager);

void ConnectionManager::Get(std::string url, HttpHeaders headers, Handler onFinish, Handler onError) {
    Enqueue(Connector::Method::Get, std::move(url), std::move(headers), {}, onFinish, onError);
}

void ConnectionManager::Post(std::string url, HttpHeaders headers, std::string body, Handler onFinish,
                             Handler onError) {
    Enqueue(Connector::Method::Post, std::move(url), std::move(headers), std::move(body), onFinish, onError);
}

void ConnectionManager::Put(std::string url, HttpHeaders headers, std::string body, Handler onFinish, Handler onError) {
    Enqueue(Connector::Method::Put, std::move(url), std::move(headers), std::move(body), onFinish, onError);
}

void ConnectionManager::Delete(std::string url, HttpHeaders headers, Handler onFinish, Handler onError) {
    Enqueue(Connector::Method::Delete, std::move(url), std::move(headers), {}, onFinish, onError);
}

void ConnectionManager::AssetBundle(std::string url, HttpHeaders headers, Handler onFinish, Handler onError) {
    Enqueue(Connector::Method::AssetBundle, std::move(url), std::move(headers), {}, onFinish, onError);
}

void ConnectionManager::AwsUpload(std::string url, HttpHeaders headers, std::string body, Handler onFinish,
                                  Handler onError) {
    Enqueue(Connector::Method::AwsUpload, std::move(url), std::move(headers), std::move(body), onFinish, onError);
}

void ConnectionManager::File(std::string url, HttpHeaders headers, std::filesystem::path path, Handler onFinish,
                             Handler onError, float timeout, Callback<float> onDownloadProgress) {
    // Fills the request directly, since it has its own timeout, path and progress callback. The
    // values must follow the order of the fields in Request; the empty braces stand for the body.
    Enqueue({Connector::Method::File,
             std::move(url),
             std::move(headers),
             onFinish,
             onError,
             timeout,
             {},
             std::move(path),
             onDownloadProgress});
}

void ConnectionManager::Abort() {
    m_RequestQueue.clear();
    // There is no connector before OnStart. Called from within a request's own handler, this drops
    // only the waiting requests, because the connector ignores an abort while it is finishing.
    if (m_Connector) m_Connector->Abort();
}

void ConnectionManager::AddListenerOfConnection(Callback<bool> listener) {
    if (isExistInstance()) instance().m_OnConnection += std::move(listener);
}

void ConnectionManager::RemoveListenerOfConnection(const Callback<bool>& listener) {
    if (isExistInstance()) instance().m_OnConnection -= listener;
}

void ConnectionManager::OnStart() {
    // Until here the flag is false, which keeps OnUpdate from reaching for a connector that does
    // not exist yet. Requests queued earlier simply wait.
    m_Active = true;
    m_Connector = GameObject::Create("Connector", transform())->AddComponent<Connector>();
}

void ConnectionManager::OnUpdate() {
    // The connector still counts as connecting while its callbacks run, so a request queued by a
    // callback starts on a later update.
    if (m_RequestQueue.empty() || !m_Active || m_Connector->connecting()) return;
    Request request = std::move(m_RequestQueue.front());
    m_RequestQueue.pop_front();
    RequestConnect(std::move(request));
}

void ConnectionManager::OnDestroySingleton() {
    Abort();
}

void ConnectionManager::Enqueue(Connector::Method method, std::string url, HttpHeaders headers, std::string body,
                                Handler onFinish, Handler onError) {
    // The default timeout is read when the request is queued, so a later change leaves waiting
    // requests as they were.
    Enqueue({method, std::move(url), std::move(headers), onFinish, onError, m_TimeoutTime, std::move(body)});
}

void ConnectionManager::Enqueue(Request request) {
    m_RequestQueue.push_back(std::move(request));
    // The running request is no longer in the queue. If B is queued while A runs, true is raised
    // for A and again for B, but false only after B, so listeners must not count the calls.
    if (m_RequestQueue.size() == 1) m_OnConnection(true);
}

void ConnectionManager::RequestConnect(Request request) {
    request.onFinish = ThenCheckEnd(request.onFinish);
    request.onError = ThenCheckEnd(request.onError);
    m_Connector->ConnectWebRequest(std::move(request));
}

ConnectionManager::Handler ConnectionManager::ThenCheckEnd(Handler handler) {
    return Bind(this, [this, handler](const Connector& connector) {
        // The handler goes first, so a follow-up request that it queues keeps false from being
        // raised. If it throws, the check is skipped here and made by the wrapped onError, which
        // the connector calls next.
        handler(connector);
        if (m_RequestQueue.empty()) m_OnConnection(false);
    });
}

}  // namespace Fwk::Network

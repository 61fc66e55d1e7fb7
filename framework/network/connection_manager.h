#pragma once

#include <deque>

#include "framework/core/singleton.h"
#include "framework/network/connector.h"

namespace Fwk::Network {

/// The queue of web requests, which run strictly one after another. `onFinish` follows any complete answer, whatever
/// its status; `onError` follows a failed transport, a time-out or a callback that threw.
class ConnectionManager : public SingletonBehaviour<ConnectionManager> {
    REFLECT(ConnectionManager, Component, FIELDS(m_TimeoutTime))

public:
    using Request = Connector::Request;
    using Handler = Connector::Handler;

    void Get(std::string url, HttpHeaders headers, Handler onFinish, Handler onError);
    void Post(std::string url, HttpHeaders headers, std::string body, Handler onFinish, Handler onError);
    void Put(std::string url, HttpHeaders headers, std::string body, Handler onFinish, Handler onError);
    void Delete(std::string url, HttpHeaders headers, Handler onFinish, Handler onError);
    void AssetBundle(std::string url, HttpHeaders headers, Handler onFinish, Handler onError);
    void AwsUpload(std::string url, HttpHeaders headers, std::string body, Handler onFinish, Handler onError);
    /// Streams the answer to `path`, which is touched only once a 2xx answer is complete: in `onFinish`, ask
    /// `isSuccessStatus`. A negative timeout never expires.
    void File(std::string url, HttpHeaders headers, std::filesystem::path path, Handler onFinish, Handler onError,
              float timeout, Callback<float> onDownloadProgress = {});

    /// Drops the waiting requests and the running one, without calling back.
    void Abort();

    /// While this is false no request starts; a running one goes on.
    bool active() const { return m_Active; }
    void SetActive(bool active) { m_Active = active; }

    /// A listener gets true when the queue gets work, and false when a request ends and leaves it empty.
    /// Both do nothing while there is no manager.
    static void AddListenerOfConnection(Callback<bool> listener);
    static void RemoveListenerOfConnection(const Callback<bool>& listener);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroySingleton() override;

    void Enqueue(Connector::Method method, std::string url, HttpHeaders headers, std::string body, Handler onFinish,
                 Handler onError);
    void Enqueue(Request request);
    void RequestConnect(Request request);
    Handler ThenCheckEnd(Handler handler);

    bool m_Active = false;
    float m_TimeoutTime = 30;
    Event<bool> m_OnConnection;
    std::deque<Request> m_RequestQueue;
    Ref<Connector> m_Connector;
};

}  // namespace Fwk::Network

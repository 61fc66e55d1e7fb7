#pragma once

#include "app/network/api_request.h"

namespace App::Network {

/// What sets one endpoint's client apart.
struct Endpoint {
    /// What a callback is given.
    enum class Success { Nothing, Returns, Body };
    enum class Failure { Unreported, Nothing, Code, Record };

    enum Flag {
        /// `Request` takes the endpoint's `Params`.
        PARAMS = 1,
        /// The success callback is dropped once it has run.
        ONCE = 2,
        /// A retry no longer reports to the failure callback.
        FIRST_FAILURE_ONLY = 4,
    };

    /// The name of its message.
    const char* name = "";
    Success success = Success::Nothing;
    Failure failure = Failure::Unreported;
    int flags = 0;
};

namespace Endpoints {
using enum Endpoint::Flag;
}

/// What every client does, whatever its messages: it wraps the parameters and a fresh meta in a request body, keeps
/// them for a retry, and stores what the answer brings before it calls back.
class EndpointClient : public ApiRequest {
protected:
    /// Gets the answer's `Returns` (null when absent) or its `Body`.
    using AnswerCallback = std::function<void(const void*)>;

    explicit EndpointClient(const Endpoint& endpoint);

    void Send(const Message* param, AnswerCallback onSuccess, FailureCallback onFailure);

private:
    bool CanRenewSession() const override;
    void SendKept();
    void OnSuccess(const Message& body);
    void OnRetry();

    Endpoint m_Endpoint;
    std::shared_ptr<Message> m_Param;
    AnswerCallback m_OnSuccess;
    FailureCallback m_OnFailure;
};

/// The client of one endpoint; api_clients.h names them all.
template <const Endpoint& ENDPOINT, class Params, class Returns, class Body>
class ApiClient final : public EndpointClient {
    using Success = Endpoint::Success;
    using Failure = Endpoint::Failure;
    static constexpr bool TAKES_PARAMS = (ENDPOINT.flags & Endpoint::PARAMS) != 0;

public:
    /// `Returns` is null when the answer has none: see `Require`.
    using OnSuccess =
        std::conditional_t<ENDPOINT.success == Success::Returns, Callback<const Returns*>,
                           std::conditional_t<ENDPOINT.success == Success::Body, Callback<const Body&>, Callback<>>>;
    using OnFailure =
        std::conditional_t<ENDPOINT.failure == Failure::Record, FailureCallback,
                           std::conditional_t<ENDPOINT.failure == Failure::Code, Callback<int>, Callback<>>>;

    static std::shared_ptr<ApiClient> Create() { return std::shared_ptr<ApiClient>(new ApiClient()); }

    void Request(OnSuccess onSuccess = {})
        requires(!TAKES_PARAMS)
    {
        Send(nullptr, AdaptSuccess(onSuccess), {});
    }

    void Request(const Params& param, OnSuccess onSuccess = {})
        requires TAKES_PARAMS
    {
        Send(&param, AdaptSuccess(onSuccess), {});
    }

    void Request(const Params& param, OnSuccess onSuccess, OnFailure onFailure)
        requires(ENDPOINT.failure != Failure::Unreported)
    {
        Send(&param, AdaptSuccess(onSuccess), AdaptFailure(onFailure));
    }

private:
    ApiClient() : EndpointClient(ENDPOINT) {}

    static AnswerCallback AdaptSuccess(OnSuccess onSuccess) {
        return [onSuccess]([[maybe_unused]] const void* answer) {
            if constexpr (ENDPOINT.success == Success::Returns) {
                onSuccess(static_cast<const Returns*>(answer));
            } else if constexpr (ENDPOINT.success == Success::Body) {
                onSuccess(*static_cast<const Body*>(answer));
            } else {
                onSuccess();
            }
        };
    }

    static FailureCallback AdaptFailure(OnFailure onFailure) {
        return Unowned([onFailure]([[maybe_unused]] const ErrorInfo& errorInfo) {
            if constexpr (ENDPOINT.failure == Failure::Record) {
                onFailure(errorInfo);
            } else if constexpr (ENDPOINT.failure == Failure::Code) {
                onFailure(errorInfo.code);
            } else {
                onFailure();
            }
        });
    }
};

/// For success callbacks: unless `holds`, refuses the answer, which then fails as `BaseRequest::Error::Client`.
/// An absent message reads as an empty one, so ask its `has_` accessor before anything is stored.
void Require(bool holds, std::string_view what);

template <class Returns>
const Returns& Require(const Returns* returns) {
    Require(returns != nullptr, "returns");
    return *returns;
}

}  // namespace App::Network

#define API_CLIENT(Client, Name, success, failure, flags)                                                   \
    namespace Api {                                                                                         \
    class Name##_Request_Params;                                                                            \
    class Name##_Response_Returns;                                                                          \
    class Name##_Response_Body;                                                                             \
    }                                                                                                       \
    namespace App::Network {                                                                                \
    namespace Endpoints {                                                                                   \
    inline constexpr Endpoint Name{#Name, Endpoint::Success::success, Endpoint::Failure::failure, flags};   \
    }                                                                                                       \
    using Client = ApiClient<Endpoints::Name, ::Api::Name##_Request_Params, ::Api::Name##_Response_Returns, \
                             ::Api::Name##_Response_Body>;                                                  \
    }

/*
 * Sends the requests of any endpoint by looking up its protobuf messages by name at run time. Send
 * keeps the parameters and callbacks, SendKept builds a body from them, and OnRetry comes back to
 * SendKept for another try. When an answer arrives, StoreAnswer takes it in before the caller's
 * callback runs, so the callback finds the stored data up to date.
 */
#include "app/network/api_client.h"

#include <google/protobuf/message.h>

#include "app/network/api_clients.h"
#include "app/network/endpoint_handlers.h"
#include "app/network/network_config.h"
#include "engine/core/encoding.h"

namespace App::Network {
namespace {

using google::protobuf::Message;

// For GetSessionKey and "Request" the name is "Api.GetSessionKey.Request.Body". The prototype
// belongs to the generated factory, so callers use New to get a body they can fill.
const Message& FindBody(const Endpoint& endpoint, std::string_view side) {
    const std::string name = fmt::format("Api.{}.{}.Body", endpoint.name, side);
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    if (!type) throw std::logic_error("the schema has no " + name);
    return *google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
}

Message& MutableField(Message& body, const char* name) {
    return *body.GetReflection()->MutableMessage(&body, body.GetDescriptor()->FindFieldByName(name));
}

const Message* FindReturns(const Message& body) {
    const auto* field = body.GetDescriptor()->FindFieldByName("returns");
    return field && body.GetReflection()->HasField(body, field) ? &body.GetReflection()->GetMessage(body, field)
                                                                : nullptr;
}

}  // namespace

EndpointClient::EndpointClient(const Endpoint& endpoint) : m_Endpoint(endpoint) {
    const std::string_view name = endpoint.name;
    SetBaseUri(NetworkConfig::GetApiEndPoint());
    // Only the first letter changes: "GetSessionKey" gives "/getSessionKey".
    SetPath(fmt::format("/{}{}", ToLower(name.substr(0, 1)), name.substr(1)));
}

void EndpointClient::Send(const Message* param, AnswerCallback onSuccess, FailureCallback onFailure) {
    // A copy of the same concrete type, since the caller's message may be gone by the time of a
    // retry.
    m_Param.reset(param ? param->New() : nullptr);
    if (param) m_Param->CopyFrom(*param);
    m_OnSuccess = std::move(onSuccess);
    m_OnFailure = std::move(onFailure);
    SendKept();
}

bool EndpointClient::CanRenewSession() const {
    return std::string_view(m_Endpoint.name) != Endpoints::GetSessionKey.name;
}

void EndpointClient::SendKept() {
    const std::unique_ptr<Message> body(FindBody(m_Endpoint, "Request").New());
    CreateMeta(MutableField(*body, "meta"));
    if (m_Param) MutableField(*body, "params").CopyFrom(*m_Param);
    FillOwnParams(*body);
    // The callbacks hold this pointer, which keeps the client alive while its request is under
    // way.
    const auto self = std::static_pointer_cast<EndpointClient>(shared_from_this());
    Request(*body, FindBody(m_Endpoint, "Response"),
            Unowned([self](const Message& answer) { self->OnSuccess(answer); }), m_OnFailure,
            Unowned([self] { self->OnRetry(); }));
}

void EndpointClient::OnSuccess(const Message& body) {
    StoreAnswer(body);
    // A copy, since the callback may send again through this client.
    const AnswerCallback onSuccess = m_OnSuccess;
    if (!onSuccess) return;
    // The cast to void gives the address of the whole object, which the typed client casts back to
    // its concrete message. A null stays null.
    onSuccess(dynamic_cast<const void*>(m_Endpoint.success == Endpoint::Success::Body ? &body : FindReturns(body)));
    if (m_Endpoint.flags & Endpoint::ONCE) m_OnSuccess = nullptr;
}

void EndpointClient::OnRetry() {
    // Cleared before SendKept, which hands m_OnFailure to the new request.
    if (m_Endpoint.flags & Endpoint::FIRST_FAILURE_ONLY) m_OnFailure = {};
    SendKept();
}

void Require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("the answer lacks {}", what));
}

}  // namespace App::Network

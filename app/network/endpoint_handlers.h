#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

// What single endpoints add to the common client. Each function finds the endpoint by the type of the body.
namespace App::Network {

/// Fills the parameters that a client takes from the save data and not from its caller.
void FillOwnParams(google::protobuf::Message& requestBody);
/// Writes what an answer brings into the save data. An answer with a flaw throws, and nothing of it is stored.
void StoreAnswer(const google::protobuf::Message& responseBody);

/// The saved device id, encrypted with the device's key: the `encryptedValue` of a sign-up or session request.
/// Empty until the device has been registered.
std::string CreateEncryptedValue();

}  // namespace App::Network

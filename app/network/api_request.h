#pragma once

#include "app/network/base_request.h"

namespace google::protobuf {
class Message;
}

namespace App::Network {

/// A ghost recording, with the signed form that admits it to the object store.
struct RequestAwsS3 {
    std::string key;
    /// Not sent: it is part of the address.
    std::string bucket;
    std::string X_Amz_Algorithm;
    std::string X_Amz_Credential;
    std::string X_Amz_Date;
    std::string Policy;
    std::string X_Amz_Signature;
    std::string X_Amz_Security_Token;
    std::string challengeData;
};

/// The exchanges with the game's servers: a protobuf POST, a form upload and a file fetch.
class ApiRequest : public BaseRequest {
public:
    using Message = google::protobuf::Message;
    using BytesCallback = Callback<const std::string&>;

    /// Fills any endpoint's request meta, of either form, from the device and the save data.
    static void CreateMeta(Message& meta);
    /// The store family and the operating system as the server names them; empty where it has no name for them.
    static std::string GetPlatform();
    static std::string GetOsType();

    /// Posts `request`, stores the meta of the answer, and hands the answer on as a message of the type of `response`.
    void PostPbf(const Message& request, const Message& response, Callback<const Message&> onSuccess,
                 FailureCallback onFailure = {}, Callback<> onRetry = {});
    /// Uploads a recording to `url`. `onSuccess` gets no bytes.
    void PostFile(const RequestAwsS3& request, BytesCallback onSuccess, FailureCallback onFailure = {},
                  Callback<> onRetry = {});
    /// Fetches `url`.
    void GetFile(BytesCallback onSuccess, FailureCallback onFailure = {});

protected:
    /// The send routine of every endpoint client. The game runs without its server, so this drops the request: nothing
    /// is sent, no callback runs and `done` stays false.
    void Request(const Message& request, const Message& response, Callback<const Message&> onSuccess,
                 FailureCallback onFailure, Callback<> onRetry);
    /// The send routines of the file clients, which drop their requests likewise.
    void AwsUpload(const RequestAwsS3& request, BytesCallback onSuccess, FailureCallback onFailure, Callback<> onRetry);
    void DownloadFile(BytesCallback onSuccess, FailureCallback onFailure = {});

private:
    /// The tests' server, which alone makes the send routines go on to `PostPbf`, `PostFile` and `GetFile`.
    friend class LoopbackServer;
    static inline bool s_IsSending = false;

    OnFailed OnFailedFunc(std::string method, FailureCallback onFailure, Callback<> onRetry);
};

}  // namespace App::Network

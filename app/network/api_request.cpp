/*
 * Sends protobuf POSTs, form uploads and file fetches through the connection queue, and fills the
 * meta of API requests. The protected send routines pass a request on only while s_IsSending is
 * set. A send calls Initialize, pairs a success function with one from OnFailedFunc through
 * SetCallback, and queues both with the address. The meta of a good protobuf answer is stored
 * before the caller sees the answer; a failure is gathered into an ErrorInfo and goes to OnFailure
 * in the base class.
 */
#include "app/network/api_request.h"

#include <google/protobuf/message.h>

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text.h"
#include "app/general/app_info.h"
#include "app/general/utility.h"
#include "app/network/request_header.h"
#include "app/network/response_meta.h"
#include "engine/platform/device.h"
#include "framework/network/connection_manager.h"

namespace App::Network {
namespace {

using Fwk::Network::ConnectionManager;

constexpr int TEXT_SERVER_REFUSED = 6000220;
constexpr char METHOD_POST[] = "Post";

struct PlatformNames {
    /// How the device's description of its operating system starts.
    std::string_view system;
    std::string_view platform;
    std::string_view osType;
};

// Matches by prefix, so a version may follow the name: "Windows 11" gives google and windows. An
// unknown system gives empty views. The views point at string literals and so outlive the call.
PlatformNames FindPlatformNames() {
    constexpr PlatformNames KNOWN[] = {{"iOS", "apple", "ios"},
                                       {"Android", "google", "android"},
                                       {"Mac", "apple", "mac"},
                                       {"Windows", "google", "windows"}};
    for (const PlatformNames& names : KNOWN) {
        if (Device::facts().operatingSystem.starts_with(names.system)) return names;
    }
    return {};
}

// Reports the local version while no server version is saved or IsUpServerVersion holds, and the
// server's otherwise.
std::string MasterDataVersion() {
    const std::string server = AppSaveDataUtility::GetMasterDataVersionServer();
    const bool reportsLocal = server.empty() || MasterDataManager::instance().IsUpServerVersion();
    return reportsLocal ? AppSaveDataUtility::GetMasterDataVersionLocal() : server;
}

/// An error that did not come from the game server's own code, but from something in front of it.
void ReadJsonError(const std::string& body, ErrorInfo& errorInfo) {
    const std::optional<int> code = ReadJsonErrorCode(body);
    if (!code) return;
    // The HTTP status gives way to the code from the body; OnFailedFunc still writes the original
    // status into the debug message.
    errorInfo.status = 0;
    errorInfo.code = *code;
    errorInfo.message = GetText(TEXT_SERVER_REFUSED);
}

/// Takes from the answer whatever can be read; an unreadable one leaves the record as it is.
void SetErrorInfo(const HttpTransfer& answer, ErrorInfo& errorInfo) {
    const std::optional<std::string> type = answer.Header("Content-Type");
    if (!type) return;
    // Searches within the header, since it may carry parameters: "application/json; charset=utf-8"
    // still counts as JSON. The body of another type, such as an HTML error page, becomes the
    // message as it is.
    if (type->find("octet-stream") != std::string::npos) {
        ReadResponseMeta(answer.body(), errorInfo);
    } else if (type->find("json") != std::string::npos) {
        ReadJsonError(answer.body(), errorInfo);
    } else {
        errorInfo.message = answer.body();
    }
}

void OnSuccessFunc(const HttpTransfer& answer, const google::protobuf::Message& response,
                   const Callback<const google::protobuf::Message&>& onSuccess) {
    const std::unique_ptr<google::protobuf::Message> body(response.New());
    // Throwing is how an unusable answer is refused: BaseRequest::OnFinish catches it and reports
    // a failure with the status Error::Client.
    if (!body->ParseFromString(answer.body())) throw std::runtime_error("the answer is no " + body->GetTypeName());
    ErrorInfo meta;
    ReadResponseMeta(answer.body(), meta);
    // Comes before onSuccess, so that the caller's code finds the new meta stored and does not run
    // when the meta is incomplete.
    if (!StoreResponseMeta(meta)) throw std::runtime_error("the answer has no complete meta");
    onSuccess(*body);
}

}  // namespace

void ApiRequest::CreateMeta(Message& meta) {
    // The form for requests without a session lacks two of the fields.
    const auto setText = [&](const char* name, std::string text) {
        const auto* field = meta.GetDescriptor()->FindFieldByName(name);
        if (field) meta.GetReflection()->SetString(&meta, field, std::move(text));
    };
    // Unlike setText, this has no test for a missing field, so both numbers must be int32 fields
    // of either form.
    const auto setNumber = [&](const char* name, int number) {
        meta.GetReflection()->SetInt32(&meta, meta.GetDescriptor()->FindFieldByName(name), number);
    };
    const std::string version(AppInfo::fullVersion);
    setText("platform", GetPlatform());
    setText("applicationId", Utility::GetCompanyName());
    setText("osType", GetOsType());
    setText("osVersion", Device::facts().operatingSystem);
    setText("deviceId", Device::facts().model);
    setText("appVersion", version.empty() ? AppSaveDataUtility::GetAppVersion() : version);
    setText("masterDataVersion", MasterDataVersion());
    setNumber("assetBundleVersion", AppSaveDataUtility::GetAssetBundleVersionLocal());
    setNumber("soundVersion", AppSaveDataUtility::GetSoundVersionLocal());
    setText("uuid", AppSaveDataUtility::GetUUID());
    setText("sessionKey", AppSaveDataUtility::GetSessionKey());
    setText("privacyPolicyVersion", AppSaveDataUtility::GetPrivacyPolicy());
    setText("termsOfServiceVersion", AppSaveDataUtility::GetTermOfService());
}

std::string ApiRequest::GetPlatform() {
    return std::string(FindPlatformNames().platform);
}

std::string ApiRequest::GetOsType() {
    return std::string(FindPlatformNames().osType);
}

void ApiRequest::Request(const Message& request, const Message& response, Callback<const Message&> onSuccess,
                         FailureCallback onFailure, Callback<> onRetry) {
    if (s_IsSending) PostPbf(request, response, onSuccess, onFailure, onRetry);
}

void ApiRequest::AwsUpload(const RequestAwsS3& request, BytesCallback onSuccess, FailureCallback onFailure,
                           Callback<> onRetry) {
    if (s_IsSending) PostFile(request, onSuccess, onFailure, onRetry);
}

void ApiRequest::DownloadFile(BytesCallback onSuccess, FailureCallback onFailure) {
    if (s_IsSending) GetFile(onSuccess, onFailure);
}

// Serialises the request at once, so the caller need not keep it. The answer comes later, so the
// success function shares ownership of an empty message of the type of `response`, from which
// OnSuccessFunc makes the one it parses into.
void ApiRequest::PostPbf(const Message& request, const Message& response, Callback<const Message&> onSuccess,
                         FailureCallback onFailure, Callback<> onRetry) {
    // Has to precede url(), which reads the query that Initialize copies into place.
    Initialize();
    const std::shared_ptr<const Message> responseType(response.New());
    const auto [onFinish, onError] = SetCallback(
        [=](const Connector& connector) { OnSuccessFunc(*connector.webRequest(), *responseType, onSuccess); },
        OnFailedFunc(METHOD_POST, onFailure, onRetry));
    ConnectionManager::instance().Post(url(), RequestHeader::CreateApiHeader(url()), request.SerializeAsString(),
                                       onFinish, onError);
}

void ApiRequest::PostFile(const RequestAwsS3& request, BytesCallback onSuccess, FailureCallback onFailure,
                          Callback<> onRetry) {
    Initialize();
    // S3 ignores form fields that follow the file, so the file is added last.
    MultipartForm form;
    form.AddText("key", request.key);
    form.AddText("X-Amz-Algorithm", request.X_Amz_Algorithm);
    form.AddText("X-Amz-Credential", request.X_Amz_Credential);
    form.AddText("X-Amz-Date", request.X_Amz_Date);
    form.AddText("Policy", request.Policy);
    form.AddText("X-Amz-Signature", request.X_Amz_Signature);
    form.AddText("X-Amz-Security-Token", request.X_Amz_Security_Token);
    form.AddFile("file", "tmp.ghost", "application/octet-stream", request.challengeData);
    const auto [onFinish, onError] =
        SetCallback([=](const Connector&) { onSuccess(std::string()); }, OnFailedFunc("AwsUpload", onFailure, onRetry));
    // The form supplies the Content-Type because that has to name the boundary used in this very
    // body. The API header is not sent here.
    ConnectionManager::instance().AwsUpload(url(), {{"Content-Type", form.contentType()}}, form.body(), onFinish,
                                            onError);
}

void ApiRequest::GetFile(BytesCallback onSuccess, FailureCallback onFailure) {
    Initialize();
    // A fetch builds its own retry, which repeats the call with the same callbacks. keepAlive
    // holds the request for as long as the retry exists, for example inside an ErrorInfo.
    const Callback<> retry = Unowned([=, this, keepAlive = shared_from_this()] { GetFile(onSuccess, onFailure); });
    const auto [onFinish, onError] =
        SetCallback([=](const Connector& connector) { onSuccess(connector.webRequest()->body()); },
                    OnFailedFunc("GetPbf", onFailure, retry));
    ConnectionManager::instance().Get(url(), RequestHeader::CreateApiHeader(url()), onFinish, onError);
}

// The returned function uses `this` without owning it; the handlers from SetCallback, which store
// the function, also hold the request. The address is read when the failure arrives, not when the
// request is queued.
BaseRequest::OnFailed ApiRequest::OnFailedFunc(std::string method, FailureCallback onFailure, Callback<> onRetry) {
    return [=, this](int status, const std::string& debugText, const Connector& connector) {
        const HttpTransfer& answer = *connector.webRequest();
        ErrorInfo errorInfo{.playerId = AppSaveDataUtility::GetFriendId(),
                            .url = url(),
                            .method = method,
                            .status = status,
                            .onRetry = onRetry};
        SetErrorInfo(answer, errorInfo);
        // The file exchanges pass other method names, so no meta is stored for them. It must
        // follow SetErrorInfo, which reads the meta out of the body.
        if (method == METHOD_POST) StoreResponseMeta(errorInfo);
        if (errorInfo.friendlyMessage.empty()) errorInfo.friendlyMessage = answer.errorText();
        // Takes the status passed in, as SetErrorInfo may have changed the one in errorInfo: a 403
        // with a JSON error code still shows 403 here.
        errorInfo.debugMessage = fmt::format("[Debug]\nstatus:({0})\nurl:({1})\nerror:({2})\ndebug:({3})", status,
                                             url(), answer.errorText(), debugText);
        OnFailure(std::move(errorInfo), onFailure);
    };
}

}  // namespace App::Network

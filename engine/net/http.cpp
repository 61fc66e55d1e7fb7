/*
 * Runs HTTP requests on one shared libcurl multi handle, so that many can be under way without
 * blocking. Constructing an HttpTransfer starts its State; PollAll, hooked into the tick, then
 * lets libcurl move data through ReceiveHeader and ReceiveBody and hands finished handles to
 * Complete. Success, failure and abort all end in State::Finish, which records the outcome and
 * releases the handle, header list and file. MultipartForm stands apart: it builds a body and the
 * matching content type for a caller to put into a request.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/tick.h"

namespace Engine {
namespace {

// 64 MiB. A longer body ends the transfer with an error; a download to a file is not bound by
// this.
constexpr size_t MAX_BODY_IN_MEMORY = size_t{64} << 20;
constexpr long MAX_REDIRECTS = 8;
constexpr long RECEIVE_BUFFER_BYTES = 256 << 10;

// Handles added to the multi handle and not yet finished. A request that fails before it gets a
// handle is never counted.
int s_OpenTransfers = 0;

const TickHook s_PollHook(TickStep::Network, &HttpTransfer::PollAll);

// The comma runs the global initialisation before the multi handle is made, once, on first use.
// The handle is never cleaned up, so a transfer that ends late during exit can still detach from
// it.
CURLM* Multi() {
    static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

// Returns a view into `text`: " text/html\r\n" gives the 9 characters from index 1. Blank text is
// answered apart, because substr throws on npos.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

// libcurl holds this object's address as private and callback data, so it must not move while the
// handle is open. It is an aggregate built from the request alone, so `request` must stay the
// first member.
struct HttpTransfer::State {
    HttpRequest request;
    CURL* handle = nullptr;
    // libcurl keeps a pointer to this list, not a copy, so it must outlive the handle.
    curl_slist* headerList = nullptr;
    // Being open is what sends the body to disk in Store, and what makes Finish close and perhaps
    // remove the file.
    std::ofstream file;

    bool done = false;
    Error error = Error::None;
    std::string errorText;
    int status = 0;
    HttpHeaders headers;
    std::string body;
    float progress = 0;

    void Start() {
        for (const auto& [name, value] : request.headers) {
            // libcurl sends a header without a value only when it is written "Name;". "Name:"
            // would instead suppress the header.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // A line break would end this header early and make the rest a header of its own.
            if (HasLineBreak(line)) return Finish(Error::Network, "a line break in a request header");
            headerList = curl_slist_append(headerList, line.c_str());
        }
        // Stops libcurl from adding "Expect: 100-continue", which can hold a body back until the
        // server answers.
        headerList = curl_slist_append(headerList, "Expect:");
        if (!request.downloadPath.empty()) {
            std::error_code ignored;
            // A failure here needs no report of its own, since opening the file then fails too.
            std::filesystem::create_directories(request.downloadPath.parent_path(), ignored);
            file.open(request.downloadPath, std::ios::binary);
            if (!file) return Finish(Error::File, "cannot write " + request.downloadPath.string());
        }
        // Fetched before curl_easy_init, so that the global initialisation has already run.
        CURLM* multi = Multi();
        handle = curl_easy_init();
        Configure();
        curl_multi_add_handle(multi, handle);
        ++s_OpenTransfers;
    }

    void Configure() {
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https") ? "https" : "http,https");
        // A redirect would carry the request's own headers, secrets among them, to another host.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{request.headers.empty()});
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Keeps libcurl from using signals, which would affect the whole process.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
        // Rounded up because 0 means no limit: 0.0004 seconds becomes 1 ms and not 0. Negative
        // values count as 0.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(std::ceil(std::max(request.timeoutSeconds, 0.0f) * 1000)));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ReceiveHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, ReceiveBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // POST and PUT send a body even when it is empty; other methods only when there is one.
        // The explicit size allows zero bytes in the data. libcurl does not copy the body, so it
        // must stay unchanged until Finish.
        if (request.method == "POST" || request.method == "PUT" || !request.body.empty()) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        }
        // POSTFIELDS turns the request into a POST; this replaces just the method's name.
        if (request.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    static size_t ReceiveHeader(char* data, size_t, size_t size, void* self) {
        HttpHeaders& headers = static_cast<State*>(self)->headers;
        const std::string_view line(data, size);
        // A status line opens a new answer, as after a redirect, so the headers of the one before
        // are dropped.
        if (line.starts_with("HTTP/")) {
            headers.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
        }
        return size;
    }

    // Returning less than `size` makes libcurl end the transfer with a write error, which then
    // reaches Complete.
    static size_t ReceiveBody(char* data, size_t, size_t size, void* self) {
        return static_cast<State*>(self)->Store({data, size}) ? size : 0;
    }

    bool Store(std::string_view bytes) {
        if (file.is_open()) return bool(file.write(bytes.data(), std::streamsize(bytes.size())));
        body += bytes;
        return body.size() <= MAX_BODY_IN_MEMORY;
    }

    // Needs a live handle. 250 of 1000 announced bytes give 0.25; an unknown length is reported as
    // -1 and gives 0.
    float MeasureProgress() const {
        curl_off_t received = 0, announced = 0;
        curl_easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        return announced > 0 ? float(received) / float(announced) : 0.0f;
    }

    // Reads status and progress first, because Finish frees the handle they come from.
    void Complete(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
        status = int(code);
        progress = MeasureProgress();
        // Comes before the look at `result`: an earlier failed write leaves the stream in a failed
        // state, so a full disk is reported as File and not as Network.
        if (file.is_open() && !file.flush())
            return Finish(Error::File, "cannot write " + request.downloadPath.string());
        if (result == CURLE_OK) return Finish(Error::None, {});
        Finish(result == CURLE_OPERATION_TIMEDOUT ? Error::Timeout : Error::Network, curl_easy_strerror(result));
    }

    // The outcome is stored first, since the removal of the file depends on it. The handle must
    // leave the multi handle before its cleanup, and the header list is freed after the handle
    // that uses it.
    void Finish(Error outcome, std::string text) {
        done = true;
        error = outcome;
        errorText = std::move(text);
        if (handle) {
            curl_multi_remove_handle(Multi(), handle);
            curl_easy_cleanup(std::exchange(handle, nullptr));
            --s_OpenTransfers;
        }
        curl_slist_free_all(std::exchange(headerList, nullptr));
        if (!file.is_open()) return;
        file.close();
        std::error_code ignored;
        // Integer division keeps the file for 204, which gives 2, and removes it for 404, which
        // gives 4.
        if (error != Error::None || status / 100 != 2) std::filesystem::remove(request.downloadPath, ignored);
    }
};

// Start can fail at once, so a new transfer may already be done.
HttpTransfer::HttpTransfer(HttpRequest request) : m_State(std::make_unique<State>(std::move(request))) {
    m_State->Start();
}

// Detaching the handle here keeps libcurl from calling back into a destroyed State.
HttpTransfer::~HttpTransfer() {
    if (!isDone()) m_State->Finish(Error::Network, "aborted");
}

const HttpRequest& HttpTransfer::request() const {
    return m_State->request;
}

bool HttpTransfer::isDone() const {
    return m_State->done;
}

HttpTransfer::Error HttpTransfer::error() const {
    return m_State->error;
}

const std::string& HttpTransfer::errorText() const {
    return m_State->errorText;
}

int HttpTransfer::status() const {
    return m_State->status;
}

const HttpHeaders& HttpTransfer::headers() const {
    return m_State->headers;
}

// Returns a copy of the first match when a header is repeated.
std::optional<std::string> HttpTransfer::Header(std::string_view name) const {
    for (const auto& [key, value] : headers()) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return std::nullopt;
}

const std::string& HttpTransfer::body() const {
    return m_State->body;
}

float HttpTransfer::downloadProgress() const {
    return isDone() ? m_State->progress : m_State->MeasureProgress();
}

void HttpTransfer::PollAll() {
    // Also puts off creating the multi handle until there is a request.
    if (!IsAnyOpen()) return;
    int count = 0;
    curl_multi_perform(Multi(), &count);
    // Complete removes the handle, which invalidates `message`, so the result is passed by value
    // and the message is not touched afterwards.
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        void* state = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
        if (message->msg == CURLMSG_DONE) static_cast<State*>(state)->Complete(message->data.result);
    }
}

bool HttpTransfer::IsAnyOpen() {
    return s_OpenTransfers > 0;
}

MultipartForm::MultipartForm() : m_Boundary(EncodeHex(SecureRandomBytes(20))) {}

void MultipartForm::AddText(std::string_view name, std::string_view text) {
    AddPart(fmt::format("name=\"{}\"", EncodeUrl(name)), "text/plain; encoding=utf-8", text);
}

void MultipartForm::AddFile(std::string_view name, std::string_view fileName, std::string_view contentType,
                            std::string_view bytes) {
    AddPart(fmt::format("name=\"{}\"; filename=\"{}\"", EncodeUrl(name), EncodeUrl(fileName)), contentType, bytes);
}

// The closing line break puts the next boundary at the start of a line. `contentType` is inserted
// as it is, so it must hold no line break.
void MultipartForm::AddPart(std::string_view disposition, std::string_view contentType, std::string_view bytes) {
    m_Parts += fmt::format("--{}\r\nContent-Disposition: form-data; {}\r\nContent-Type: {}\r\n\r\n{}\r\n", m_Boundary,
                           disposition, contentType, bytes);
}

std::string MultipartForm::contentType() const {
    return "multipart/form-data; boundary=" + m_Boundary;
}

// The end mark goes into the returned copy only, so parts can still be added after a call.
std::string MultipartForm::body() const {
    return fmt::format("{}--{}--\r\n", m_Parts, m_Boundary);
}

}  // namespace Engine

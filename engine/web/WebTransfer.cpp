#include "engine/web/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

namespace {
struct Context {
    const WebTransfer::Params* params;
    const std::function<bool()>* cancelled;
    WebResponse* response;
    std::size_t headerBytes = 0;
    std::string tooLarge;  // why the answer was refused for its size; empty while it is not
};

std::string Bytes(std::size_t count) {
    return std::to_string(count) + " bytes";
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* context = static_cast<Context*>(user);
    const std::size_t bytes = size * count;
    auto& body = context->response->body;
    const std::size_t limit = context->params->maxBodyBytes;
    if (limit > 0 && bytes > limit - body.size()) {
        context->tooLarge = "The answer is larger than " + Bytes(limit);
        return 0;  // ends the transfer with a write error
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* context = static_cast<Context*>(user);
    const std::size_t bytes = size * count;
    context->headerBytes += bytes;
    if (context->headerBytes > WebTransfer::kMaxHeaderBytes) {
        context->tooLarge = "The answer's headers are larger than " + Bytes(WebTransfer::kMaxHeaderBytes);
        return 0;
    }
    std::string line(data, bytes);
    // Each answer of a redirect chain starts with its status line; the last one is the answer we keep.
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        context->response->statusLine = line;
    }
    return bytes;
}

// `received` counts the body's bytes as they came, before any decompression: a compressed stream that
// unpacks to little or nothing is bounded too.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* context = static_cast<Context*>(user);
    const std::size_t limit = context->params->maxBodyBytes;
    if (limit > 0 && received > 0 && static_cast<std::size_t>(received) > limit) {
        context->tooLarge = "The answer is larger than " + Bytes(limit);
        return 1;
    }
    return *context->cancelled && (*context->cancelled)() ? 1 : 0;  // non-zero aborts the transfer
}

// Frees the easy handle however Perform returns.
struct Easy {
    CURL* handle = curl_easy_init();
    ~Easy() {
        if (handle) curl_easy_cleanup(handle);
    }
};
}  // namespace

void WebTransfer::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool WebTransfer::IsAcceptedUrl(const std::string& url) {
    std::string lower = url.substr(0, std::min<std::size_t>(url.size(), 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::size_t hostStart = 0;
    if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return false;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    // Control characters and spaces have no place in an address; curl would reject some and mangle others.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

WebResponse WebTransfer::Perform(const Params& params, const std::function<bool()>& cancelled) {
    WebResponse response;
    if (cancelled && cancelled()) {
        response.error = "Request aborted";
        return response;
    }
    Easy easy;
    if (!easy.handle) {
        response.error = "Cannot start the transfer";
        return response;
    }
    Context context{&params, &cancelled, &response, 0, {}};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* h = easy.handle;
    curl_easy_setopt(h, CURLOPT_URL, params.url.c_str());
    // Only the web: no file://, ftp:// or other scheme, neither asked for nor reached by a redirect.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for resolver timeouts
    curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, params.timeoutSeconds)));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decompress
    curl_easy_setopt(h, CURLOPT_USERAGENT, "parking-game/1.0");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &context);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &context);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &context);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    // An answer that announces a body over the limit is refused before any of it is read.
    if (params.maxBodyBytes > 0)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(params.maxBodyBytes));

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (code == CURLE_OK) {
        response.outcome = WebResponse::Outcome::Received;
        return response;
    }
    if (code == CURLE_FILESIZE_EXCEEDED && context.tooLarge.empty())
        context.tooLarge = "The answer is larger than " + Bytes(params.maxBodyBytes);
    if (!context.tooLarge.empty()) {
        response.outcome = WebResponse::Outcome::BodyRejected;
        response.error = std::move(context.tooLarge);
        response.body.clear();
        response.body.shrink_to_fit();
        return response;
    }
    response.outcome = WebResponse::Outcome::ConnectionFailed;
    if (code == CURLE_ABORTED_BY_CALLBACK)
        response.error = "Request aborted";
    else if (code == CURLE_OPERATION_TIMEDOUT)
        response.error = "Request timeout";
    else
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    return response;
}

}  // namespace engine

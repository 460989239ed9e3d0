#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/web/DownloadHandler.h"
#include "engine/web/WebRequestAsyncOperation.h"

namespace engine {

struct WebResponse;

/// An HTTP GET of a text or an image. SendWebRequest runs the transfer on a worker thread; the result is
/// filled in on the main thread (the frame's drain of the main-thread queue), and a routine waits for it with
/// `co_await WaitFor(request->SendWebRequest())`. Only http:// and https:// addresses are fetched; redirects
/// are followed (to those schemes only). A request stays alive until its completion is delivered, so one
/// dropped by its owner in flight completes harmlessly. Used from the main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// How a finished request went.
    enum class Result {
        InProgress,       ///< not sent, or not finished yet
        Success,          ///< an answer with a status below 400 (and, for a texture, an image that decoded)
        ConnectionError,  ///< no answer: refused, unresolved, timed out, aborted, or an address not accepted
        ProtocolError,    ///< an answer with an error status; responseCode and the body are kept
        DataProcessingError,  ///< an answer whose body could not be used (an image that does not decode)
    };

    /// A request for the text at url.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    /// A request for the image at url, decoded into downloadHandler.texture (PNG or JPEG).
    static std::shared_ptr<WebRequest> GetTexture(const std::string& url);

    /// The address to fetch; may be changed until the request is sent.
    std::string url;
    /// Seconds the whole transfer may take before it fails with a connection error; 0 or less: no limit.
    int timeout = 30;
    /// The largest body accepted, in bytes, both as received (compressed or not) and decompressed; a larger
    /// answer ends the transfer with a data-processing error, marked overLimit, and keeps nothing of the
    /// body. May be changed until the request is sent; 0: no limit.
    std::size_t maxBodyBytes = kMaxBodyBytes;
    /// Texture requests: the widest and highest picture accepted, in pixels; a larger one is refused before
    /// it is decoded (a data-processing error, marked overLimit). May be changed until the request is sent.
    int maxTextureSide = kMaxTextureSide;

    /// Starts the transfer (once; later calls return the same operation). An address that is not http:// or
    /// https:// fails at once, with nothing fetched.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    /// Stops a transfer in flight: the request finishes now with a connection error ("Request aborted").
    void Abort();
    /// Aborts and lets go of what was received; a request disposed before it was sent fails when sent.
    void Dispose();

    // Filled on the main thread when the request finishes.
    bool isDone = false;                 ///< true once finished, whatever the result
    Result result = Result::InProgress;  ///< how it went
    long responseCode = 0;               ///< HTTP status of the answer, 0 without one
    std::string error;                   ///< empty on success
    DownloadHandler downloadHandler;     ///< the body (kept for error statuses too) and a decoded texture
    bool overLimit = false;  ///< the answer was refused for its size (maxBodyBytes or maxTextureSide)
    /// True for a request made by GetTexture.
    bool isTextureRequest() const { return wantTexture_; }

    /// The default of maxBodyBytes.
    static constexpr std::size_t kMaxBodyBytes = 8u << 20;
    /// The default of maxTextureSide.
    static constexpr int kMaxTextureSide = 2048;

    /// Headless runs set it: every frame first waits for the transfers sent before it, so that a request
    /// answered promptly completes in the frame after it was sent, and a run repeats exactly. A frame waits
    /// for a transfer only until frameWaitMilliseconds after it was sent: past that, it goes on in the
    /// background and its result is taken by the first frame after it arrives, as on a phone, so that a
    /// server that stalls never holds the game. Off by default (a frame then takes whatever has arrived);
    /// back to off when the statics are reset.
    static bool deliverNextFrame;
    /// The default of frameWaitMilliseconds.
    static constexpr int kFrameWaitMilliseconds = 500;
    /// How long after its sending a transfer may hold the frames of a headless run, in milliseconds; read
    /// when a request is sent. Back to kFrameWaitMilliseconds when the statics are reset.
    static int frameWaitMilliseconds;
    /// Waits until every transfer sent so far has handed its result to the main thread, or `milliseconds`
    /// have passed; true when none is left in flight. The results are delivered by the next drain.
    static bool AwaitSentTransfers(int milliseconds);

private:
    struct Token {
        explicit Token() = default;
    };

public:
    /// Made only by Get and GetTexture (a request must be shared to outlive its transfer).
    WebRequest(Token, std::string address, bool wantTexture);

private:
    void Finish(Result outcome, std::string message);
    void Deliver(WebResponse response);

    bool wantTexture_ = false;
    bool disposed_ = false;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
    std::shared_ptr<std::atomic<bool>> cancel_;
};

/// The result's name as logs show it ("ProtocolError").
const char* ToString(WebRequest::Result result);

}  // namespace engine

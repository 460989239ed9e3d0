/*
 * Runs web transfers on worker threads and completes them on the main thread. SendWebRequest
 * copies the settings into a job; the job does the transfer, decodes a wanted texture and posts
 * the response to the main-thread queue, from where Deliver sorts it into a result and Finish
 * publishes it. The two sides meet in a cancel flag and in a locked set of deadlines, through
 * which a frame can wait for results. Abort and Dispose finish a running request at once, and a
 * response that arrives later is ignored.
 */
#include "engine/web/WebRequest.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/render/Texture2D.h"
#include "engine/web/ImageDecoder.h"
#include "engine/web/WebResponse.h"
#include "engine/web/WebTransfer.h"
#include "engine/web/WebWorkers.h"

namespace engine {

namespace {

using WaitClock = std::chrono::steady_clock;

// Transfers handed to a worker whose result has not yet been posted to the main thread, each with the moment
// until which a headless frame waits for it.
struct InFlight {
    std::mutex mutex;
    std::condition_variable changed;
    // A multiset, because two transfers may get the same deadline and each has to be counted.
    std::multiset<WaitClock::time_point> deadlines;
    bool hooked = false;  // main thread only
};

InFlight& Flights() {
    static InFlight flights;
    return flights;
}

// Counts a transfer out when the worker's job is let go of: after its result was posted, and also when it
// threw or was dropped unrun at shutdown.
class TransferMark {
public:
    // Multiset iterators stay valid while other entries come and go, so each mark erases exactly
    // its own entry.
    explicit TransferMark(std::multiset<WaitClock::time_point>::iterator entry) : entry_(entry) {}
    TransferMark(const TransferMark&) = delete;
    TransferMark& operator=(const TransferMark&) = delete;
    ~TransferMark() {
        InFlight& flights = Flights();
        {
            std::lock_guard lock(flights.mutex);
            flights.deadlines.erase(entry_);
        }
        flights.changed.notify_all();
    }

private:
    std::multiset<WaitClock::time_point>::iterator entry_;
};

// Waits until every transfer in flight has posted its result or is past the moment a frame waits for it.
void AwaitAnswersDue() {
    InFlight& flights = Flights();
    std::unique_lock lock(flights.mutex);
    while (!flights.deadlines.empty()) {
        // Looked up again after each wake, as the set may have shrunk: with deadlines at 100 and
        // 300 ms, the wait shortens to 100 once the later transfer is done.
        const WaitClock::time_point latest = *flights.deadlines.rbegin();
        if (WaitClock::now() >= latest) return;
        flights.changed.wait_until(lock, latest);
    }
}

std::shared_ptr<TransferMark> TransferStarted() {
    InFlight& flights = Flights();
    if (!flights.hooked) {
        // Engine hooks outlive Engine::Reset, so one subscription serves the whole process.
        flights.hooked = true;
        Engine::Get().frameStarted.Add([] {
            if (WebRequest::deliverNextFrame) AwaitAnswersDue();
        });
    }
    std::lock_guard lock(flights.mutex);
    // Counted from the moment of sending, so time spent queued for a worker uses up the wait as
    // well.
    const auto deadline = WaitClock::now() + std::chrono::milliseconds(WebRequest::frameWaitMilliseconds);
    return std::make_shared<TransferMark>(flights.deadlines.insert(deadline));
}

}  // namespace

bool WebRequest::deliverNextFrame = false;
ENGINE_RESET_STATIC(WebRequest::deliverNextFrame, false);
int WebRequest::frameWaitMilliseconds = WebRequest::kFrameWaitMilliseconds;
ENGINE_RESET_STATIC(WebRequest::frameWaitMilliseconds, WebRequest::kFrameWaitMilliseconds);

bool WebRequest::AwaitSentTransfers(int milliseconds) {
    InFlight& flights = Flights();
    std::unique_lock lock(flights.mutex);
    // True once no transfer is in flight, false when the time runs out first. An empty set means
    // the results were posted or their jobs dropped, not that Deliver has run.
    return flights.changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                    [&flights] { return flights.deadlines.empty(); });
}

WebRequest::WebRequest(Token, std::string address, bool wantTexture)
    : url(std::move(address)), wantTexture_(wantTexture) {}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::make_shared<WebRequest>(Token{}, url, false);
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(const std::string& url) {
    return std::make_shared<WebRequest>(Token{}, url, true);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    // A request is sent once; further calls return the same operation, finished or not.
    if (operation_) return operation_;
    operation_ = std::make_shared<WebRequestAsyncOperation>();
    // Weak, because the request owns the operation and a strong reference back would keep both
    // alive.
    operation_->webRequest = weak_from_this();
    if (disposed_) {
        Finish(Result::ConnectionError, "The request was disposed");
        return operation_;
    }
    if (!WebTransfer::IsAcceptedUrl(url)) {
        Finish(Result::ConnectionError, "Only http:// and https:// addresses are accepted: " + url);
        return operation_;
    }

    // Shared with the job, which may still be polling the flag after Finish has dropped the
    // request's own reference.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    WebTransfer::Params params{url, timeout, maxBodyBytes};
    // The job holds the request until its completion is delivered; it never touches the request itself off
    // the main thread, only the response it builds.
    auto self = shared_from_this();
    // Everything the worker needs is copied or moved into the job, so changing the timeout or the
    // limits after sending has no effect on this transfer.
    WebWorkers::Run([self, params = std::move(params), cancel = cancel_, wantTexture = wantTexture_,
                     maxSide = maxTextureSide, mark = TransferStarted()]() mutable {
        const std::function<bool()> cancelled = [&cancel] {
            return cancel->load() || WebWorkers::stopping().load();
        };
        WebResponse response = WebTransfer::Perform(params, cancelled);
        const bool answered = response.outcome == WebResponse::Outcome::Received;
        // Decoding happens here to spare the main thread. Bodies with a status of 400 or more are
        // skipped, since Deliver reports those as ProtocolError without looking at the texture.
        if (wantTexture && answered && response.responseCode < 400) {
            ImageDecoder::Outcome decoded = ImageDecoder::Decode(response.body, maxSide);
            response.texture = std::move(decoded.texture);
            response.decodeError = std::move(decoded.error);
            response.decodeTooLarge = decoded.tooLarge;
        }
        MainThreadQueue::Post([request = std::move(self), response = std::move(response)]() mutable {
            request->Deliver(std::move(response));
        });
        // Released only after the post, so a frame that stops waiting finds the result already in
        // the queue.
        mark.reset();
    });
    return operation_;
}

void WebRequest::Deliver(WebResponse response) {
    if (isDone) return;  // aborted meanwhile
    responseCode = response.responseCode;
    // The text is copied before the body is moved into data, which would leave nothing to copy.
    // Both are filled ahead of the checks below, so the body of an error page can still be read.
    downloadHandler.text.assign(response.body.begin(), response.body.end());
    downloadHandler.data = std::move(response.body);
    switch (response.outcome) {
        case WebResponse::Outcome::ConnectionFailed:
            Finish(Result::ConnectionError, std::move(response.error));
            return;
        case WebResponse::Outcome::BodyRejected:
            overLimit = true;
            Finish(Result::DataProcessingError, std::move(response.error));
            return;
        case WebResponse::Outcome::Received:
            break;
    }
    if (responseCode >= 400) {
        // With no status line, a 404 is reported as "HTTP 404".
        std::string status =
            response.statusLine.empty() ? "HTTP " + std::to_string(responseCode) : response.statusLine;
        Finish(Result::ProtocolError, std::move(status));
        return;
    }
    if (wantTexture_) {
        if (!response.texture) {
            // Tells a picture refused for its size from one that could not be decoded.
            overLimit = response.decodeTooLarge;
            Finish(Result::DataProcessingError, std::move(response.decodeError));
            return;
        }
        downloadHandler.texture = std::move(response.texture);
    }
    Finish(Result::Success, {});
}

void WebRequest::Finish(Result outcome, std::string message) {
    // The request's fields are set before completed is invoked, so its callbacks read the final
    // result and error.
    isDone = true;
    result = outcome;
    error = std::move(message);
    cancel_.reset();
    if (!operation_) return;
    operation_->progress = 1.0f;
    operation_->isDone = true;
    operation_->completed.Invoke(operation_.get());
}

void WebRequest::Abort() {
    if (isDone || !operation_) return;
    // The flag must be raised before Finish, which resets cancel_. Finish also sets isDone, which
    // makes a late Deliver return early.
    if (cancel_) cancel_->store(true);
    Finish(Result::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
    // Set even if nothing was sent yet, so that a later SendWebRequest ends with an error instead
    // of starting a transfer.
    disposed_ = true;
    Abort();
    // Cleared after Abort, whose completion callbacks therefore run before the received data goes.
    downloadHandler = {};
}

const char* ToString(WebRequest::Result result) {
    switch (result) {
        case WebRequest::Result::InProgress:
            return "InProgress";
        case WebRequest::Result::Success:
            return "Success";
        case WebRequest::Result::ConnectionError:
            return "ConnectionError";
        case WebRequest::Result::ProtocolError:
            return "ProtocolError";
        case WebRequest::Result::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators.
    return "InProgress";
}

}  // namespace engine

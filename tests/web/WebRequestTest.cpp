/*
 * Runs web requests against a small server on the loopback address and checks their results,
 * limits, time-outs and delivery. Answers reach a request through the main-thread queue, so after
 * sending, a test must either drain that queue with AwaitDone or run frames of the world before it
 * looks at the result. Refused addresses and aborted requests are the exception: they are done
 * when the call returns. How long a frame waits for answers is set by static members shared by all
 * requests, so tests that change them depend on a fresh start for the next one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PngFile.h"
#include "tests/support/TestWorld.h"
#include "tests/support/ZeroDeflate.h"

using engine::WebRequest;
using Result = engine::WebRequest::Result;
using testing_support::LoopbackServer;
using testing_support::TestWorld;
using testing_support::ZeroDeflate;

namespace {

// Waits, without frames, until the request's completion has been delivered (bounded: a broken transfer fails
// the test instead of hanging it).
bool AwaitDone(const WebRequest& request, int milliseconds = 5000) {
    // The limit counts rounds and not measured time: 5000 allows at most 250 rounds of 20.
    // Completions run inside Drain on this thread, so isDone changes between two checks and not
    // during one.
    for (int waited = 0; !request.isDone && waited < milliseconds; waited += 20) {
        engine::MainThreadQueue::WaitForWork(20);
        engine::MainThreadQueue::Drain();
    }
    return request.isDone;
}

// Four bytes per pixel with the top row first, so rgba must hold width * height * 4 bytes.
std::string Png(int width, int height, const std::vector<unsigned char>& rgba) {
    return testing_support::PngFile::Encode(width, height, rgba);
}

class WebRequests : public ::testing::Test {
protected:
    // The variables are removed from the whole process and not put back, so tests that run later
    // do not see them either.
    void SetUp() override {
        // A proxy from the environment would take loopback requests elsewhere.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
    }
    // Members are destroyed in reverse order, so the server goes before the world does.
    TestWorld world;
    LoopbackServer server;
};

TEST_F(WebRequests, TextResultsByWhatTheServerAnswers) {
    server.Serve("/feed.txt", LoopbackServer::Reply(200, "OK", "https://example.invalid/store\n"));
    server.Serve("/gone.txt", LoopbackServer::Reply(404, "Not Found", "custom not-found page"));
    server.Serve("/broken", LoopbackServer::Reply(500, "Internal Server Error", "it broke"));
    // The redirect is followed within the one request: the caller sees code 200 and the text of
    // /feed.txt, and nothing of the hop.
    server.Serve("/moved", LoopbackServer::Redirect("/feed.txt"));
    // A port on which nobody listens, so the connection itself fails and there is no status code
    // to report; the code stays 0.
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x";

    struct Case {
        std::string url;
        Result result;
        long code;
        std::string text;
        // "*" accepts any non-empty message, as the wording for a refused connection is not fixed
        // here. An empty string demands that there is no error.
        std::string error;
    };
    const std::vector<Case> cases = {
        {server.Url("/feed.txt"), Result::Success, 200, "https://example.invalid/store\n", ""},
        {server.Url("/gone.txt"), Result::ProtocolError, 404, "custom not-found page",
         "HTTP/1.1 404 Not Found"},
        {server.Url("/broken"), Result::ProtocolError, 500, "it broke", "HTTP/1.1 500 Internal Server Error"},
        {server.Url("/moved"), Result::Success, 200, "https://example.invalid/store\n", ""},
        {refused, Result::ConnectionError, 0, "", "*"},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get(c.url);
        auto operation = request->SendWebRequest();
        EXPECT_FALSE(operation->isDone) << c.url;  // completes on the main thread, never inside the call
        // An assertion, since the result fields below mean nothing until the request is done.
        ASSERT_TRUE(AwaitDone(*request)) << c.url;
        EXPECT_TRUE(operation->isDone);
        EXPECT_EQ(request->result, c.result) << c.url << ": " << engine::ToString(request->result);
        EXPECT_EQ(request->responseCode, c.code) << c.url;
        EXPECT_EQ(request->downloadHandler.text, c.text) << c.url;
        if (c.error == "*")
            EXPECT_FALSE(request->error.empty()) << c.url;
        else
            EXPECT_EQ(request->error, c.error) << c.url;
    }
}

TEST_F(WebRequests, OnlyWebAddressesAreFetched) {
    server.Serve("/to-file", LoopbackServer::Redirect("file:///etc/hostname"));
    // Besides other schemes this covers a bare path, an empty address, a scheme without a host and
    // a host with a space in it.
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/",
                                  "/etc/hostname", "", "http://", "http://bad host/"}) {
        auto request = WebRequest::Get(url);
        request->SendWebRequest();
        EXPECT_TRUE(request->isDone) << url;  // refused at once, before any transfer
        EXPECT_EQ(request->result, Result::ConnectionError) << url;
        // The message has to name the scheme that is accepted, so that whoever reads it can
        // correct the address.
        EXPECT_NE(request->error.find("http://"), std::string::npos) << url << ": " << request->error;
        EXPECT_TRUE(request->downloadHandler.text.empty()) << url;
    }
    // A redirect may not leave the web either.
    auto redirected = WebRequest::Get(server.Url("/to-file"));
    redirected->SendWebRequest();
    // Unlike the addresses above, this one starts as a valid web address, so the refusal comes
    // during the transfer and has to be awaited.
    ASSERT_TRUE(AwaitDone(*redirected));
    EXPECT_EQ(redirected->result, Result::ConnectionError) << redirected->error;
    EXPECT_NE(redirected->error.find("file"), std::string::npos) << redirected->error;
    EXPECT_TRUE(redirected->downloadHandler.text.empty());
}

TEST_F(WebRequests, TexturesDecodeOrFailAsDataProcessing) {
    // 3 wide, 2 high: the top row red, the bottom row blue.
    std::vector<unsigned char> rgba;
    for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {0, 0, 255, 255});
    server.Serve("/icon.png", LoopbackServer::Reply(200, "OK", Png(3, 2, rgba), "image/png"));
    server.Serve("/not-an-image.png", LoopbackServer::Reply(200, "OK", "<html>surprise</html>", "image/png"));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so a cut at 40 leaves the
    // picture's size readable and its pixel data missing.
    server.Serve("/truncated.png",
                 LoopbackServer::Reply(200, "OK", Png(3, 2, rgba).substr(0, 40), "image/png"));

    auto good = WebRequest::GetTexture(server.Url("/icon.png"));
    good->SendWebRequest();
    ASSERT_TRUE(AwaitDone(*good));
    ASSERT_EQ(good->result, Result::Success) << good->error;
    // Must stop the test when it fails, because the next line dereferences the texture.
    ASSERT_TRUE(good->downloadHandler.texture);
    const engine::Texture2D& texture = *good->downloadHandler.texture;
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    // Textures hold rows from the bottom: the file's top row is row 1.
    EXPECT_EQ(texture.GetPixel(0, 1), engine::Color(1, 0, 0, 1));
    // The right end of the bottom row, which is blue in the file. Together with the red pixel
    // above it would expose a picture stored upside down.
    EXPECT_EQ(texture.GetPixel(2, 0), engine::Color(0, 0, 1, 1));

    for (const std::string path : {"/not-an-image.png", "/truncated.png"}) {
        auto bad = WebRequest::GetTexture(server.Url(path));
        bad->SendWebRequest();
        ASSERT_TRUE(AwaitDone(*bad)) << path;
        EXPECT_EQ(bad->result, Result::DataProcessingError) << path;
        EXPECT_EQ(bad->responseCode, 200) << path;
        EXPECT_FALSE(bad->downloadHandler.texture) << path;
        EXPECT_FALSE(bad->error.empty()) << path;
        // Broken data and oversized data share one result; overLimit is what tells them apart.
        EXPECT_FALSE(bad->overLimit) << path;
    }

    // An error status keeps its body and decodes nothing.
    auto missing = WebRequest::GetTexture(server.Url("/missing.png"));
    missing->SendWebRequest();
    ASSERT_TRUE(AwaitDone(*missing));
    EXPECT_EQ(missing->result, Result::ProtocolError);
    // Nothing was served under this path, so the server answers with its own 404 text, which must
    // arrive as plain text although a texture was asked for.
    EXPECT_EQ(missing->responseCode, 404);
    EXPECT_EQ(missing->downloadHandler.text, "no such file: /missing.png");
    EXPECT_FALSE(missing->downloadHandler.texture);
}

TEST_F(WebRequests, AnswersLargerThanTheRequestAllowsAreRefusedWhateverTheirShape) {
    constexpr std::size_t kLimit = 64 << 10;
    // Builds an answer that sends head once and then the repeated piece without end, which is what
    // a count of 0 means. Being marked as gzip, it is decompressed while it arrives.
    auto gzip = [](std::string head, std::string repeated) {
        LoopbackServer::Answer answer = LoopbackServer::Repeated(std::move(repeated), 0);
        answer.body = std::move(head);
        answer.headers = {"Content-Encoding: gzip"};
        return answer;
    };
    // Each filler line is 10 + 100 + 2 = 112 bytes, so roughly 585 of them pass the limit of
    // 65536. No blank line ever ends the headers, so a limit on the body alone would not stop this
    // answer.
    LoopbackServer::Answer headers =
        LoopbackServer::Repeated("X-Filler: " + std::string(100, 'a') + "\r\n", 0);
    // Raw, so the body carries the status line itself and the filler that follows is read as
    // headers.
    headers.raw = true;
    headers.body = "HTTP/1.1 200 OK\r\n";
    // One byte over the limit, the counterpart of /exact further down, which has to succeed.
    server.Serve("/announced", LoopbackServer::Repeated("x", kLimit + 1));
    server.Serve("/endless", LoopbackServer::Repeated(std::string(4096, 'x'), 0));
    // Small on the wire but 1 MiB per block once unpacked, so the limit has to hold for the
    // decompressed size too.
    server.Serve("/bomb", gzip(ZeroDeflate::GzipHeader(), ZeroDeflate::Blocks(1 << 20)));
    // The opposite case: empty blocks unpack to nothing, so the text never grows and the bytes as
    // received have to be counted.
    server.Serve("/padding", gzip(ZeroDeflate::GzipHeader(), ZeroDeflate::Empty()));
    server.Serve("/headers", headers);
    server.Serve("/exact", LoopbackServer::Repeated("y", kLimit));
    // Unpacks to exactly 65536 zero bytes, the largest answer that is still accepted.
    LoopbackServer::Answer smallBomb = LoopbackServer::Reply(200, "OK", ZeroDeflate::Gzip(kLimit));
    smallBomb.headers = {"Content-Encoding: gzip"};
    server.Serve("/small-bomb", smallBomb);

    const std::vector<std::pair<std::string, std::string>> refused = {
        {"/announced", "The answer is larger than 65536 bytes"},
        {"/endless", "The answer is larger than 65536 bytes"},
        {"/bomb", "The answer is larger than 65536 bytes"},
        {"/padding", "The answer is larger than 65536 bytes"},
        {"/headers", "The answer's headers are larger than 65536 bytes"},
    };
    for (const auto& [path, error] : refused) {
        auto request = WebRequest::Get(server.Url(path));
        request->maxBodyBytes = kLimit;
        request->SendWebRequest();
        // Four of these answers never end by themselves, so the request has to break off the
        // transfer or the wait runs out.
        ASSERT_TRUE(AwaitDone(*request, 10000)) << path;
        EXPECT_EQ(request->result, Result::DataProcessingError) << path << ": " << request->error;
        EXPECT_TRUE(request->overLimit) << path;
        EXPECT_EQ(request->error, error) << path;  // as received, or once decompressed
        EXPECT_TRUE(request->downloadHandler.text.empty()) << path << ": nothing of it is kept";
    }
    // Up to the limit is fine, also once decompressed.
    for (const auto& [path, text] : {std::pair{"/exact", std::string(kLimit, 'y')},
                                     std::pair{"/small-bomb", std::string(kLimit, '\0')}}) {
        auto request = WebRequest::Get(server.Url(path));
        request->maxBodyBytes = kLimit;
        request->SendWebRequest();
        ASSERT_TRUE(AwaitDone(*request)) << path;
        EXPECT_EQ(request->result, Result::Success) << path << ": " << request->error;
        EXPECT_FALSE(request->overLimit) << path;
        // Compared with == inside EXPECT_TRUE so that a failure prints the size and not two texts
        // of 64 KiB, one of them all zero bytes.
        EXPECT_TRUE(request->downloadHandler.text == text)
            << path << ": " << request->downloadHandler.text.size();
    }
}

TEST_F(WebRequests, PicturesLargerThanTheRequestAllowsAreRefusedAndBombsAreNotUnpacked) {
    using testing_support::PngFile;
    // 64 is the largest side allowed in the first three cases. The two pictures after it exceed
    // that by one pixel, one in width and one in height, so both sides must be checked.
    server.Serve("/64x10.png", LoopbackServer::Reply(200, "OK", PngFile::Plain(64, 10), "image/png"));
    server.Serve("/65x10.png", LoopbackServer::Reply(200, "OK", PngFile::Plain(65, 10), "image/png"));
    server.Serve("/10x65.png", LoopbackServer::Reply(200, "OK", PngFile::Plain(10, 65), "image/png"));
    // Shows that a blank picture of ordinary size decodes, so /huge.png, made the same way, is
    // refused for its size and not for its form.
    server.Serve("/blank.png", LoopbackServer::Reply(200, "OK", PngFile::Blank(100, 50), "image/png"));
    // At four bytes per pixel this would unpack to 256 MiB, although the file holds nothing but a
    // blank picture.
    server.Serve("/huge.png", LoopbackServer::Reply(200, "OK", PngFile::Blank(8192, 8192), "image/png"));
    // 16 x 16 pixels need about a kilobyte; this one's data unpacks to 64 MiB.
    server.Serve("/bomb.png",
                 LoopbackServer::Reply(200, "OK", PngFile::Bomb(16, 16, 64u << 20), "image/png"));

    struct Case {
        std::string path;
        int maxSide;
        std::string size;  // "WxH" of the picture, or "" when refused for its size
    };
    const std::vector<Case> cases = {
        {"/64x10.png", 64, "64x10"},
        {"/65x10.png", 64, ""},
        {"/10x65.png", 64, ""},
        {"/blank.png", WebRequest::kMaxTextureSide, "100x50"},
        {"/huge.png", WebRequest::kMaxTextureSide, ""},
        {"/bomb.png", WebRequest::kMaxTextureSide, ""},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::GetTexture(server.Url(c.path));
        // Must be set before sending. For the bomb the side limit is no help, as 16 x 16 is well
        // within it; the amount of unpacked data has to be checked against what the size calls
        // for.
        request->maxTextureSide = c.maxSide;
        request->SendWebRequest();
        ASSERT_TRUE(AwaitDone(*request, 10000)) << c.path;
        const auto& texture = request->downloadHandler.texture;
        if (c.size.empty()) {
            EXPECT_EQ(request->result, Result::DataProcessingError) << c.path;
            // Holds for the bomb as well: too much pixel data counts as over the limit, not as a
            // damaged file.
            EXPECT_TRUE(request->overLimit) << c.path << ": " << request->error;
            EXPECT_FALSE(texture) << c.path;
        } else {
            ASSERT_EQ(request->result, Result::Success) << c.path << ": " << request->error;
            ASSERT_TRUE(texture) << c.path;
            EXPECT_EQ(std::to_string(texture->width()) + "x" + std::to_string(texture->height()), c.size);
        }
    }
}

class Fetcher : public engine::MonoBehaviour {
public:
    std::string url;
    std::vector<std::string> log;

    engine::Routine Fetch() {
        // The request is held by the routine itself, so destroying the routine drops this
        // reference even while the transfer is running.
        auto request = engine::WebRequest::Get(url);
        log.push_back("sent");
        co_await engine::WaitFor(request->SendWebRequest());
        // Reached when the operation completes; success with the body "first" is logged as
        // "Success:first".
        log.push_back(std::string(engine::ToString(request->result)) + ":" + request->downloadHandler.text);
    }
};

TEST_F(WebRequests, RoutineResumesOnTheMainThreadWithTheResult) {
    server.Serve("/a.txt", LoopbackServer::Reply(200, "OK", "first"));
    auto* fetcher = world.Make<Fetcher>("Fetcher");
    fetcher->url = server.Url("/a.txt");
    fetcher->StartCoroutine(fetcher->Fetch());
    // StartCoroutine runs the routine up to its first co_await at once, so the request is on its
    // way before any frame has run.
    EXPECT_EQ(fetcher->log, std::vector<std::string>{"sent"});
    // Bounded to 300 frames, so a routine that is never resumed fails the comparison below instead
    // of hanging the test.
    for (int frame = 0; frame < 300 && fetcher->log.size() < 2; ++frame) {
        engine::MainThreadQueue::WaitForWork(20);
        world.Frame();
    }
    EXPECT_EQ(fetcher->log, (std::vector<std::string>{"sent", "Success:first"}));
}

TEST_F(WebRequests, HeadlessFramesTakeEachAnswerInTheFrameAfterItsRequest) {
    // Makes the next frame wait for answers that are still under way, up to frameWaitMilliseconds.
    WebRequest::deliverNextFrame = true;
    WebRequest::frameWaitMilliseconds = 60 * 1000;  // however busy the machine
    server.Serve("/a.txt", LoopbackServer::Reply(200, "OK", "first"));
    auto* fetcher = world.Make<Fetcher>("Fetcher");
    for (int round = 0; round < 3; ++round) {
        // Without this the log would still hold the previous round's two entries and the
        // comparison would fail.
        fetcher->log.clear();
        fetcher->url = server.Url("/a.txt");
        fetcher->StartCoroutine(fetcher->Fetch());
        // Exactly one frame, with no loop around it: the answer must be there by its end, in every
        // round.
        world.Frame();
        EXPECT_EQ(fetcher->log, (std::vector<std::string>{"sent", "Success:first"})) << round;
    }
}

TEST_F(WebRequests, AHeadlessFrameWaitsOnlyBrieflyForAnAnswerThatIsLateAndALaterFrameTakesIt) {
    WebRequest::deliverNextFrame = true;
    // The short default has to be in force. With the 60 seconds used in the test before, the first
    // frame would sit out the 2000 ms and take the late answer as well.
    ASSERT_EQ(WebRequest::frameWaitMilliseconds, WebRequest::kFrameWaitMilliseconds);
    server.Serve("/prompt.txt", LoopbackServer::Reply(200, "OK", "prompt"));
    server.Serve("/late.txt", LoopbackServer::Late(LoopbackServer::Reply(200, "OK", "late"), 2000));
    server.Serve("/never", LoopbackServer::Stall());

    auto stalled = WebRequest::Get(server.Url("/never"));
    // Longer than the late answer takes, so this request is still open at the last check and can
    // show that it held nobody up.
    stalled->timeout = 8;
    auto late = WebRequest::Get(server.Url("/late.txt"));
    auto prompt = WebRequest::Get(server.Url("/prompt.txt"));
    // The prompt request is sent last on purpose or not, it must not queue behind the other two: a
    // frame that waited for its requests in turn would get stuck on the stalled one.
    for (auto* request : {&stalled, &late, &prompt}) (*request)->SendWebRequest();
    world.Frame();
    // The prompt answer is taken in the frame after its request, as ever; the others did not hold that frame
    // until they ended.
    EXPECT_TRUE(prompt->isDone);
    EXPECT_EQ(prompt->downloadHandler.text, "prompt");
    EXPECT_FALSE(late->isDone);
    EXPECT_FALSE(stalled->isDone);

    // Nor do they hold the frames after it: thirty of them pass long before the stalled request's time-out.
    world.RunFrames(30);
    EXPECT_FALSE(stalled->isDone);

    // The late answer is taken by the first frame after it arrives.
    for (int frame = 0; frame < 500 && !late->isDone; ++frame) {
        // Waits for up to 20 ms before each frame, so the 500 frames span enough time for the late
        // answer.
        engine::MainThreadQueue::WaitForWork(20);
        world.Frame();
    }
    EXPECT_EQ(late->result, Result::Success) << late->error;
    EXPECT_EQ(late->downloadHandler.text, "late");
    EXPECT_FALSE(stalled->isDone);
    // Ends the transfer here, so that it is not still running while the fixture is taken down.
    stalled->Abort();
}

TEST_F(WebRequests, RequestsOutliveTheirOwnersAndAbortEndsAtOnce) {
    server.Serve("/slow", LoopbackServer::Stall());
    server.Serve("/b.txt", LoopbackServer::Reply(200, "OK", "second"));

    // The routine's object goes away mid-flight: its request still completes, then is freed.
    std::weak_ptr<WebRequest> orphan;
    {
        auto request = WebRequest::Get(server.Url("/b.txt"));
        // A weak pointer watches without keeping alive. Once the block ends, nothing in the test
        // holds the request, so it must be kept by the transfer itself until it completes.
        orphan = request;
        request->SendWebRequest();
    }
    auto* fetcher = world.Make<Fetcher>("Fetcher");
    fetcher->url = server.Url("/b.txt");
    fetcher->StartCoroutine(fetcher->Fetch());
    // The routine is waiting on its request at this point. The frames below deliver that answer
    // with its owner gone, and must not resume the routine.
    engine::Object::DestroyImmediate(fetcher->gameObject());
    for (int frame = 0; frame < 300 && !orphan.expired(); ++frame) {
        engine::MainThreadQueue::WaitForWork(20);
        world.Frame();
    }
    EXPECT_TRUE(orphan.expired());

    auto stalled = WebRequest::Get(server.Url("/slow"));
    auto operation = stalled->SendWebRequest();
    stalled->Abort();
    // Checked without draining the queue, so Abort has to complete the request inside the call.
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(stalled->result, Result::ConnectionError);
    EXPECT_EQ(stalled->error, "Request aborted");
    EXPECT_EQ(stalled->SendWebRequest(), operation);  // sent once only

    auto timed = WebRequest::Get(server.Url("/slow"));
    timed->timeout = 1;
    timed->SendWebRequest();
    ASSERT_TRUE(AwaitDone(*timed, 10000));
    EXPECT_EQ(timed->result, Result::ConnectionError);
    // An abort and a time-out share the result ConnectionError, so the message is what tells them
    // apart.
    EXPECT_EQ(timed->error, "Request timeout");
}

}  // namespace

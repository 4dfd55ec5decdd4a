/*
 * Runs web requests against a server on the loopback interface and checks their results, files and
 * callbacks. A test sends a request, steps engine frames until it is done, then reads its result.
 * A single Step is enough where the client waits for transfers; tests that turn this waiting off
 * step in a loop or look at a request still under way. Completion normally arrives inside a frame,
 * while an unwritable target, Abort and GetBlocking finish a request without one. The last fixture
 * sends requests from completion callbacks to check that they are left for the next frame.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/web/web_client.h"
#include "platform/web/web_request.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

using engine::WebClient;
using engine::WebRequest;
using engine::WebResult;
namespace fs = std::filesystem;

// Reads in binary mode so that no bytes are translated. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Serves a small text, a 200000-byte file for transfers that can be cut or delayed, and one path
// marked as broken. The files are put in place before the server starts.
class WebTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Put("hello.txt", "hello world");
    server.Put("big.bin", std::string(200000, 'x'));
    tools::DevServer::Options options;
    options.brokenPaths = {"/always_broken.bin"};
    // The broken path has real content behind it, so its failure cannot be mistaken for a missing
    // file.
    server.Put("always_broken.bin", std::string(100000, 'b'));
    ASSERT_TRUE(server.Start(options));
  }
  // Runs frames until the request is done (a transfer across frames needs real time).
  void StepUntilDone(const engine::WebRequestPtr& r, int maxFrames = 2000) {
    // Gives up without a word after maxFrames, so callers have to check the request's state
    // themselves. The wait between frames lets the transfer move on instead of using up the frames
    // in a busy loop.
    for (int i = 0; i < maxFrames && !r->isDone(); ++i) {
      Step();
      if (!r->isDone()) WebClient::Get().WaitForActivity(5);
    }
  }
  fs::path File(const std::string& name) { return dataDir.path() / name; }

  testing_support::LoopbackServer server;
};

TEST_F(WebTest, GetSucceedsDuringAFrameWithStatusAndBody) {
  auto r = WebRequest::Get(server.Url("/hello.txt"));
  bool inFrame = false;
  int calls = 0;
  // The frame state is sampled inside the callback, since after Step returns it would no longer
  // tell when the completion ran. Counting the calls also exposes a callback that runs twice.
  r->OnComplete([&](WebRequest&) {
    ++calls;
    inFrame = engine::Engine::Get().InFrame();
  });
  r->SendWebRequest();
  EXPECT_FALSE(r->isDone());  // nothing completes outside the frame loop
  Step();
  ASSERT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebResult::Success);
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->text(), "hello world");
  EXPECT_EQ(r->error(), "");
  EXPECT_FALSE(r->isNetworkError());
  EXPECT_FALSE(r->isHttpError());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(inFrame);
  EXPECT_EQ(r->GetResponseHeader("content-type"), "text/plain; charset=utf-8");
}

// One failing address with the outcome expected for it. The code is 0 where no HTTP answer
// arrives, as with a refused connection.
struct ErrorCase {
  const char* name;
  std::string url;  // "@" stands for the server's address, "#" for a closed port
  WebResult result;
  long code;
};

TEST_F(WebTest, FailuresAreReportedAsProtocolOrNetworkErrors) {
  int closed = testing_support::ClosedLoopbackPort();
  std::vector<ErrorCase> cases = {
      {"missing file", "@/missing.txt", WebResult::ProtocolError, 404},
      {"forced 500", "@/hello.txt?fail=500", WebResult::ProtocolError, 500},
      {"forced 403", "@/hello.txt?fail=403", WebResult::ProtocolError, 403},
      {"refused connection", "#/hello.txt", WebResult::ConnectionError, 0},
      {"file scheme refused", "file:///etc/hostname", WebResult::ConnectionError, 0},
      {"empty url", "", WebResult::ConnectionError, 0},
  };
  for (auto& c : cases) {
    std::string url = c.url;
    // "@/missing.txt" becomes the server's address for /missing.txt, and "#/hello.txt" the same
    // path on the closed port. The file address and the empty one match neither mark and are sent
    // as they stand.
    if (!url.empty() && url[0] == '@') url = server.Url(url.substr(1));
    if (!url.empty() && url[0] == '#') url = "http://127.0.0.1:" + std::to_string(closed) + url.substr(1);
    auto r = WebRequest::Get(url);
    r->SendWebRequest();
    StepUntilDone(r);
    ASSERT_TRUE(r->isDone()) << c.name;
    EXPECT_EQ(r->result(), c.result) << c.name;
    EXPECT_EQ(r->responseCode(), c.code) << c.name;
    EXPECT_FALSE(r->error().empty()) << c.name;
    // The two flags must agree with the result, so each failure sets one of them and leaves the
    // other clear.
    EXPECT_EQ(r->isNetworkError(), c.result == WebResult::ConnectionError) << c.name;
    EXPECT_EQ(r->isHttpError(), c.result == WebResult::ProtocolError) << c.name;
  }
}

TEST_F(WebTest, ProtocolErrorCarriesTheStatusLine) {
  auto r = WebRequest::Get(server.Url("/nothing"));
  r->SendWebRequest();
  Step();
  EXPECT_EQ(r->error(), "HTTP/1.1 404 Not Found");
}

TEST_F(WebTest, DownloadLandsInItsFile) {
  auto r = WebRequest::Get(server.Url("/big.bin"));
  r->SetDownloadFile(File("big.bin").string());
  r->SendWebRequest();
  StepUntilDone(r);
  ASSERT_EQ(r->result(), WebResult::Success) << r->error();
  // With a download file set, the body goes to disk and text() stays empty, so the size has to be
  // read from downloadedBytes.
  EXPECT_EQ(r->text(), "");
  EXPECT_EQ(r->downloadedBytes(), 200000u);
  EXPECT_EQ(ReadAll(File("big.bin")), std::string(200000, 'x'));
}

TEST_F(WebTest, FailedDownloadsLeaveNoPartialFile) {
  struct Case { const char* name; std::string path; WebResult result; };
  // The first case ends after 50000 of 200000 bytes. The last one gets a proper answer with status
  // 503, whose body must not be left behind as if it were the download.
  std::vector<Case> cases = {
      {"cut mid-way", "/big.bin?cut=50000", WebResult::ConnectionError},
      {"broken path", "/always_broken.bin", WebResult::ConnectionError},
      {"error answer", "/big.bin?fail=503", WebResult::ProtocolError},
  };
  for (auto& c : cases) {
    // The cases share one target, and each checks that it is gone, so the next one starts without
    // it.
    fs::path target = File("partial.bin");
    auto r = WebRequest::Get(server.Url(c.path));
    r->SetDownloadFile(target.string());
    r->SendWebRequest();
    StepUntilDone(r);
    ASSERT_TRUE(r->isDone()) << c.name;
    EXPECT_EQ(r->result(), c.result) << c.name;
    EXPECT_FALSE(fs::exists(target)) << c.name;
  }
}

TEST_F(WebTest, UnwritableDownloadFileFailsAtOnce) {
  auto r = WebRequest::Get(server.Url("/hello.txt"));
  r->SetDownloadFile((dataDir.path() / "no_such_folder" / "x.txt").string());
  r->SendWebRequest();
  // The file is found to be unwritable within SendWebRequest, so this request is done before any
  // frame has run. Callers must allow for a request that is already finished when the send
  // returns.
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebResult::DataProcessingError);
}

TEST_F(WebTest, AbortMidWayEndsTheRequestAndRemovesThePartialFile) {
  // If the client waited for transfers, Step could hold until the delayed answer arrived and leave
  // nothing to abort.
  WebClient::Get().SetWaitForTransfers(false);
  fs::path target = File("slow.bin");
  auto r = WebRequest::Get(server.Url("/big.bin?delay_ms=1000"));
  r->SetDownloadFile(target.string());
  int calls = 0;
  r->OnComplete([&](WebRequest&) { ++calls; });
  r->SendWebRequest();
  Step(2);
  ASSERT_FALSE(r->isDone());
  // The file exists while the transfer is still open, so its absence after Abort shows that it was
  // removed and not that it was never made.
  EXPECT_TRUE(fs::exists(target));
  // Abort settles the request before it returns: the result is set, the callback has run and
  // nothing is in flight. The later Step checks that the callback is not run a second time.
  r->Abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), WebResult::ConnectionError);
  EXPECT_EQ(r->error(), "Request aborted");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(WebClient::Get().InFlight(), 0);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(WebTest, TimeOutEndsARequestAsANetworkError) {
  auto r = WebRequest::Get(server.Url("/hello.txt?delay_ms=1500"));
  // The server holds its answer for 1500 ms, so a limit of one second runs out first.
  r->SetTimeout(1);
  r->SendWebRequest();
  Step();
  ASSERT_TRUE(r->isDone());
  EXPECT_TRUE(r->isNetworkError());
}

TEST_F(WebTest, ManyRequestsInFlightCompleteDuringFrames) {
  WebClient::Get().SetWaitForTransfers(false);
  std::vector<engine::WebRequestPtr> requests;
  int completedInFrame = 0;
  for (int i = 0; i < 24; ++i) {
    server.Put("f" + std::to_string(i) + ".txt", "body " + std::to_string(i));
    auto r = WebRequest::Get(server.Url("/f" + std::to_string(i) + ".txt"));
    // A completion outside a frame adds 0, so the final count of 24 covers both that the callbacks
    // ran and where they ran.
    r->OnComplete([&](WebRequest&) { completedInFrame += engine::Engine::Get().InFrame() ? 1 : 0; });
    r->SendWebRequest();
    requests.push_back(r);
  }
  EXPECT_EQ(WebClient::Get().InFlight(), 24);
  // Bounded by a frame count, so a request that never ends fails the checks below instead of
  // hanging the test.
  for (int frame = 0; frame < 2000 && WebClient::Get().InFlight() > 0; ++frame) {
    Step();
    WebClient::Get().WaitForActivity(5);
  }
  EXPECT_EQ(completedInFrame, 24);
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(requests[i]->result(), WebResult::Success);
    EXPECT_EQ(requests[i]->text(), "body " + std::to_string(i));
  }
}

class WaitingComponent : public engine::Behaviour {
 public:
  std::string url;
  std::string seen;
  bool finished = false;
  // The url has to be set before the object's first frame, since Start launches the fetch at once.
  // The test does so between AddComponent and Step.
  void Start() override { StartCoroutine(Fetch()); }
  engine::Coroutine Fetch() {
    auto r = WebRequest::Get(url);
    r->SendWebRequest();
    // The coroutine is suspended here until the request is done. The local r keeps the request
    // alive meanwhile.
    co_await *r;
    seen = r->text();
    finished = true;
  }
};

TEST_F(WebTest, CoroutineAwaitsTheRequest) {
  auto* c = engine::GameObject::Create("Fetcher")->AddComponent<WaitingComponent>();
  c->url = server.Url("/hello.txt");
  // The first frame runs Start and sends the request, and the second completes it and resumes the
  // coroutine, so the result is not there before the second Step.
  Step();
  EXPECT_FALSE(c->finished);
  Step();
  EXPECT_TRUE(c->finished);
  EXPECT_EQ(c->seen, "hello world");
}

TEST_F(WebTest, BlockingGetReturnsFinished) {
  auto ok = WebRequest::GetBlocking(server.Url("/hello.txt"));
  EXPECT_TRUE(ok->isDone());
  EXPECT_EQ(ok->text(), "hello world");
  auto missing = WebRequest::GetBlocking(server.Url("/none"));
  EXPECT_TRUE(missing->isHttpError());
}

TEST_F(WebTest, OnlyTheGivenUrlsAreFetched) {
  auto r = WebRequest::Get(server.Url("/hello.txt?x=1"));
  r->SendWebRequest();
  Step();
  // Comparing the whole list catches any additional fetch as well as a lost query string.
  EXPECT_EQ(server.server.Requests(), std::vector<std::string>{"/hello.txt?x=1"});
}

TEST_F(WebTest, HttpsToAServerWithoutTlsFails) {
  // Certificate checks stay on; a plain server on a TLS address is a connection error.
  auto r = WebRequest::Get("https://127.0.0.1:" + std::to_string(server.server.port()) + "/hello.txt");
  // A limit for a handshake the plain server might leave unanswered.
  r->SetTimeout(5);
  r->SendWebRequest();
  Step();
  EXPECT_TRUE(r->isNetworkError());
}

}  // namespace

namespace {

class WebChainTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Put("ping.txt", "pong");
    ASSERT_TRUE(server.Start());
  }
  // Each completion sends another request, and chain keeps them all alive in sending order, so the
  // test can look at neighbours.
  void SendNext() {
    auto r = engine::WebRequest::Get(server.Url("/ping.txt"));
    r->OnComplete([this](engine::WebRequest&) { SendNext(); });  // retries for ever
    r->SendWebRequest();
    chain.push_back(r);
  }
  testing_support::LoopbackServer server;
  std::vector<engine::WebRequestPtr> chain;
};

TEST_F(WebChainTest, RequestSentFromACallbackIsSeenInTheNextFrame) {
  SendNext();
  for (int frame = 1; frame <= 3; ++frame) {
    Step();
    // After frame 1 there are two requests: the first is done and its callback has sent the
    // second, which is still open. If a new request could complete in the frame that sent it, this
    // chain would never let Step return.
    ASSERT_EQ(chain.size(), static_cast<size_t>(frame + 1));
    EXPECT_TRUE(chain[frame - 1]->isDone());
    EXPECT_FALSE(chain[frame]->isDone());
  }
}

}  // namespace

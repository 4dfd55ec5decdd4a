// The sample promotion server: its lists name files it really serves (drawn at build
// time), the clip decodes, and the test switches work on the promotion endpoints.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/image/image_codec.h"
#include "platform/video/video_decoder.h"
#include "platform/web/web_request.h"
#include "tests/support/engine_fixture.h"
#include "tools/devserver/dev_server.h"

namespace {

// Runs the server on its own sample options instead of a site written by the test, so what is
// checked here is the content that ships with the tool.
class PromoSiteTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start(tools::DevServer::SampleOptions()));
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the server started last, so it stops before the engine is torn
    // down.
    server.Stop();
    EngineTest::TearDown();
  }
  // With a file name the body is downloaded to that file; without one it is read through text().
  engine::WebRequestPtr Fetch(const std::string& url, const std::string& file = "") {
    auto r = engine::WebRequest::Get(url);
    if (!file.empty()) r->SetDownloadFile(file);
    r->SendWebRequest();
    Step();
    return r;
  }
  tools::DevServer server;
};

TEST_F(PromoSiteTest, EveryListedAssetIsServedAndDecodes) {
  for (const char* placement : {"default_list", "default_frame"}) {
    auto list = Fetch(server.Url("/v2/crossApps?package_name=com.kx.game&operation=0&placement=") + placement);
    ASSERT_EQ(list->responseCode(), 200) << placement;
    auto doc = nlohmann::json::parse(list->text());
    EXPECT_TRUE(doc["success"].get<bool>());
    ASSERT_FALSE(doc["data"].empty());
    for (auto& record : doc["data"]) {
      std::string url = record["url_asset"];
      // rfind with position 0 matches only at the start, so this asks that the address begins with
      // this server's own /promo/ path.
      ASSERT_EQ(url.rfind(server.Url("/promo/"), 0), 0u) << url;
      // Every asset goes to the same file name, so each one has to be decoded before the next is
      // fetched.
      std::string file = (dataDir.path() / "asset").string();
      auto asset = Fetch(url, file);
      ASSERT_EQ(asset->responseCode(), 200) << url;
      // Type 1 is a clip and goes to the video decoder; a record of another type must load as a
      // picture.
      if (record["type"].get<int>() == 1) {
        engine::VideoDecoder decoder;
        ASSERT_TRUE(decoder.Open(file)) << decoder.error();
        EXPECT_GE(decoder.frameCount(), 30) << "a clip of at least a second";
        engine::VideoFrame frame;
        EXPECT_TRUE(decoder.Next(frame));
      } else {
        auto texture = engine::LoadImageFile(file);
        ASSERT_TRUE(texture) << url;
        EXPECT_GE(texture->width, 128);
      }
    }
  }
  auto version = Fetch(server.Url("/v2/version"));
  EXPECT_EQ(nlohmann::json::parse(version->text())["version"], 3);
}

TEST_F(PromoSiteTest, SwitchesWorkOnThePromotionEndpoints) {
  // A code of 0 leaves the status unchecked. The clip cut short uses it: that row asks only that
  // the request fails and leaves no file.
  struct Case {
    std::string path;
    long code;
    bool complete;
  } cases[] = {
      {"/v2/crossApps?placement=default_list&fail=503", 503, false},
      {"/v2/version?fail=429", 429, false},
      {"/v2/crossApps?placement=default_list&delay_ms=30", 200, true},
      {"/promo/app_video.mp4?cut=100", 0, false},
      {"/promo/app_red.png?delay_ms=10", 200, true},
  };
  int n = 0;
  for (auto& c : cases) {
    // Each case gets its own name, out0, out1 and so on. With a shared one, the file left by the
    // delayed list, which succeeds, would still be there when the cut clip must leave none.
    auto file = dataDir.path() / ("out" + std::to_string(n++));
    auto r = Fetch(server.Url(c.path), file.string());
    // Compares two truths, so a request that succeeds when it should fail is caught as well as the
    // reverse.
    EXPECT_EQ(r->result() == engine::WebResult::Success, c.complete) << c.path << ": " << r->error();
    if (c.code) {
      EXPECT_EQ(r->responseCode(), c.code) << c.path;
    }
    EXPECT_EQ(std::filesystem::exists(file), c.complete) << c.path << ": only whole answers leave a file";
  }
}

}  // namespace

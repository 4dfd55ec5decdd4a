// A promotion server on loopback for cross-promotion tests: promoted files under
// /promo/, the placement's list at /v2/crossApps (placement default_list), the game's
// domain pointed at it through the stored "kx_cross_promo_domain", and a container that
// counts its two download callbacks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/texture.h"
#include "platform/image/image_codec.h"
#include "services/cross_promo/cross_promo_const.h"
#include "services/cross_promo/cross_promo_container.h"
#include "services/cross_promo/cross_promo_helper.h"
#include "services/cross_promo/cross_promo_manager.h"
#include "services/cross_promo/kx_cross_promo.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/video_clip.h"

class CountingContainer : public CrossPromoContainer {
 public:
  int one = 0;
  int all = 0;
  void DownloadOneDoneCallBack() override { ++one; }
  void DownloadAllDoneCallBack() override { ++all; }
};

class CrossPromoTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"a", "b", "c", "d", "e"}) server.Put(std::string("promo/") + name + ".png", Png(name[0]));
    ASSERT_TRUE(testing_support::WriteTestClip((server.root().path() / "promo/clip.mp4").string(), 64, 64, 15, 30));
    ASSERT_TRUE(server.Start());
    engine::PlayerPrefs::SetString(CrossPromoManager::PLAYER_PREF_SAVE_DOMAIN, server.Url(""));
  }

  // A small PNG whose colour depends on seed.
  static std::string Png(char seed) {
    engine::Texture t;
    t.width = t.height = 4;
    t.pixels.assign(4 * 4 * 4, static_cast<uint8_t>(seed * 3));
    auto bytes = engine::EncodePng(t);
    return std::string(bytes.begin(), bytes.end());
  }

  nlohmann::json Record(const std::string& package, const std::string& file, int type = 0, int v = 1) {
    return {{"url_asset", server.Url("/promo/" + file)}, {"package_name", package}, {"type", type}, {"v", v}};
  }
  void Serve(const nlohmann::json& records, bool success = true) {
    server.Put("v2/crossApps/default_list.json", nlohmann::json{{"success", success}, {"data", records}}.dump());
  }
  void ServeBody(const std::string& body) { server.Put("v2/crossApps/default_list.json", body); }

  // A fresh view-side container (a new view asks the server again) that synchronises
  // the placement and waits for its all-files callback (or the frame limit).
  CountingContainer* Sync(int maxFrames = 120) {
    auto* go = engine::GameObject::Create("Container");
    auto* c = go->AddComponent<CountingContainer>();
    c->Init("default_list");
    c->GetData();
    for (int i = 0; i < maxFrames && c->all == 0; ++i) Step();
    Step(3);  // the watcher marks the last files in the frames after
    return c;
  }

  std::map<std::string, CrossPromoData>& Saved() {
    return CrossPromoManager::Instance()->SavePromoData.DictionaryAllCrossPromo["default_list"];
  }
  std::filesystem::path CacheFile(const std::string& hash) const { return CrossPromoHelper::GetSavePath(hash); }
  std::string HashOf(const std::string& file, int type = 0) {
    return CrossPromoHelper::CreateUniqueHash(server.Url("/promo/" + file), "default_list", type);
  }
  int RequestsOf(const std::string& path) const {
    int n = 0;
    for (auto& r : server.server.Requests()) n += r.rfind(path, 0) == 0;
    return n;
  }

  testing_support::LoopbackServer server;
};

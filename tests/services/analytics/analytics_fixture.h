// The analytics layer as the bootstrap sets it up: KXAnalytics and KXAdjust on one
// object, every switch on, day 2 / session 3, frames of 0.25 s so "playtime" is exact.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/sdk/analytics/analytics_platform.h"
#include "platform/sdk/event_store/event_store.h"
#include "services/analytics/kx_adjust.h"
#include "services/analytics/kx_analytics.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sqlite_rows.h"

class AnalyticsFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Engine::Get().SetFixedDeltaTime(0.25);
    auto* go = engine::GameObject::Create("KXMOD");
    analytics = go->AddComponent<KXAnalytics>();
    adjust = go->AddComponent<KXAdjust>();
    analytics->EnableAnalytics = true;
    analytics->EnableDebug = true;
    analytics->UserActiveDay = [this] { return day; };
    analytics->UserActiveSession = [this] { return session; };
    analytics->TimeStart = [] { return 0.0f; };
    adjust->EnableAdjust = adjust->EnableAdjustEvent = adjust->EnableAdjustPaidEvent = true;
  }

  // Runs the client's dependency check to success, as the bootstrap does (one frame).
  void MakeReady() {
    sdk::AnalyticsPlatform::Get().CheckAndFixDependenciesAsync(nullptr);
    Step();
    analytics->IsFirebaseInitialized = true;
    log->Clear();
  }

  testing_support::Rows Query(const std::string& sql) {
    return testing_support::QueryRows(sdk::EventStore::FilePath(), sql);
  }
  testing_support::Rows Events() { return Query("SELECT name, params_json FROM events ORDER BY id"); }
  testing_support::Rows AttributionEvents() {
    return Query("SELECT token, partner_params_json FROM attribution_events ORDER BY id");
  }
  static std::string TokenOf(const std::string& eventName) { return KXAdjust::EventDictionary().at(eventName); }

  KXAnalytics* analytics = nullptr;
  KXAdjust* adjust = nullptr;
  int day = 2;
  int session = 3;
};

inline const char* kAnalyticsSuccessLine =
    "[<color=orange>Analytics</color>] <color=white>Send Firebase Success!!!</color>";

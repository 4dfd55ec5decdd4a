// The consent flow in front of the ad networks, on the simulated consent service:
// disabled, failing, not required, required and shown, Show before the message has
// started, and the debug geography that applies only on listed test devices.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/gui/event_system.h"
#include "platform/sdk/consent/consent_information.h"
#include "services/ads/advertisements.h"
#include "services/ads/gpdr_consent_form_admob.h"
#include "tests/services/ads/ads_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using nlohmann::json;
using sdk::consent::ConsentService;
using sdk::consent::ConsentServiceSettings;
using sdk::consent::ConsentStatus;

// Has the form the loader keeps, 32 upper-case hexadecimal digits; the last test in the file feeds
// it next to malformed ones.
const char* kDevice = "0123456789ABCDEF0123456789ABCDEF";

// A test fills in `service` first and then calls Manager(), which hands the script to the consent
// service and creates the manager. Time moves only through RunSeconds, so each check sees a known
// point of the flow.
class ConsentFlowTest : public testing_support::EngineTest {
 protected:
  // The old assets root is read before it is replaced, since TearDown has to put it back. Both
  // settings files are written before a test can create the manager.
  void SetUp() override {
    EngineTest::SetUp();
    _previousRoot = engine::Resources::AssetsRoot();
    engine::Resources::SetAssetsRoot(assets.path());
    Write("AdSettingsData", ads_test::AdmobWithOneUnit("idInterstitial", "it-a", "interstitialSettings"));
    // The debug geography says EEA throughout, but it counts only when service.deviceHashedId is
    // kDevice; otherwise service.region decides.
    Write("ConsentSettingsData", {{"debugGeography", "EEA"}, {"testDeviceHashedIds", json::array({kDevice})}});
    // A short delay keeps the answer out of the calling frame, which lets a test look at the state
    // while the request is still under way. The RunSeconds calls below have to outlast it.
    service.latency = 0.1;
  }
  // The base class tears down first, while the root still points at the temporary folder; the
  // folder itself goes later, with the fixture.
  void TearDown() override {
    EngineTest::TearDown();
    engine::Resources::SetAssetsRoot(_previousRoot);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it.
  void Write(const std::string& name, const json& j) { std::ofstream(assets.path() / (name + ".json")) << j.dump(); }

  // Creates the manager with the service scripted as `service` says.
  Advertisements* Manager() {
    // The script has to be in place before Instance(): the consent request goes out even if
    // Initialize is never called, as DebugGeographyTest relies on.
    ConsentService::Get().SetSettings(service);
    return Advertisements::Instance();
  }
  bool AdsStarted() { return !Advertisements::Instance()->GetAllAdvertisers().empty(); }
  // Returns false when no form is on screen, so tests wrap it in ASSERT_TRUE and stop there
  // instead of waiting for a dismissal that cannot come.
  bool ClickConsent() {
    auto* button = engine::GameObject::Find("ConsentForm/Panel/ConsentButton");
    if (!button) return false;
    engine::EventSystem::SendClick(button, {});
    return true;
  }

  testing_support::TempDir assets;
  ConsentServiceSettings service;

 private:
  std::filesystem::path _previousRoot;
};

// The region is one that would require the form, so a count of zero forms is owed to the flag and
// not to the geography. AdsStarted is checked before a single frame runs.
TEST_F(ConsentFlowTest, DisabledStartsTheNetworksInTheSameCall) {
  service.region = "EEA";
  auto* ads = Manager();
  ads->Initialize(false);
  EXPECT_TRUE(AdsStarted());
  EXPECT_TRUE(log->Has("UMP is disable"));
  RunSeconds(2);
  EXPECT_EQ(ConsentService::Get().formsShown, 0) << "nothing shows the form without the flag";
}

TEST_F(ConsentFlowTest, FailingRequestIsLoggedAndAdsStart) {
  service.updateError = sdk::consent::ScriptedError{7, "consent server unreachable"};
  auto* ads = Manager();
  ads->Initialize(true);
  EXPECT_TRUE(log->Has("Enable UMP. Show UMP Consent message"));
  // Checked before time moves: with the flag on, the networks wait for the consent answer even
  // when that answer will be an error.
  EXPECT_FALSE(AdsStarted());
  RunSeconds(1);
  EXPECT_TRUE(log->Has("consent server unreachable"));
  EXPECT_TRUE(AdsStarted());
  EXPECT_EQ(ConsentService::Get().formsShown, 0);
}

// The device has no identifier here, so the EEA debug geography does not apply and NotEEA stands.
TEST_F(ConsentFlowTest, NotRequiredLoadsTheFormButNeverShowsIt) {
  service.region = "NotEEA";
  auto* ads = Manager();
  ads->Initialize(true);
  RunSeconds(1);
  EXPECT_TRUE(AdsStarted());
  EXPECT_TRUE(log->Has("==> Consent Info Updated True NotRequired"));
  EXPECT_EQ(ConsentService::Get().formsShown, 0);
}

// Two seconds bring the form up, thirty more show that waiting alone starts nothing, and only the
// click lets the networks in. The form must also be gone afterwards and must not have been shown
// twice.
TEST_F(ConsentFlowTest, RequiredShowsTheFormAndAdsWaitForItsDismissal) {
  service.region = "EEA";
  auto* ads = Manager();
  ads->Initialize(true);
  RunSeconds(2);
  EXPECT_EQ(ConsentService::Get().formsShown, 1);
  EXPECT_FALSE(AdsStarted()) << "the networks wait while the form is up";
  RunSeconds(30);
  EXPECT_FALSE(AdsStarted()) << "the flow has no time-out of its own";
  ASSERT_TRUE(ClickConsent());
  RunSeconds(1);
  EXPECT_TRUE(AdsStarted());
  EXPECT_TRUE(log->Has("==> Consent Status Show Obtained"));
  EXPECT_EQ(sdk::consent::ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_EQ(ConsentService::Get().formsShown, 1);
  EXPECT_EQ(engine::GameObject::Find("ConsentForm"), nullptr);
}

// Consent is required here but the form cannot appear, so there is no button to click; the error
// itself has to end the wait, or ads would never start.
TEST_F(ConsentFlowTest, FailingShowStillEndsTheFlow) {
  service.region = "EEA";
  service.showError = sdk::consent::ScriptedError{3, "form could not be presented"};
  auto* ads = Manager();
  ads->Initialize(true);
  RunSeconds(2);
  EXPECT_TRUE(log->Has("form could not be presented"));
  EXPECT_TRUE(AdsStarted());
}

// Calls Show on the message directly, without Initialize. The request must be remembered until the
// component starts, and two moments are kept apart: the callback fires on presentation, IsDone
// turns true after the click.
TEST_F(ConsentFlowTest, ShowBeforeTheMessageStartedWaitsAndThenShows) {
  service.region = "EEA";
  Manager();
  auto* message = Advertisements::ConsentMessage();
  int presented = 0;
  message->Show([&presented] { ++presented; });  // the component has not started yet
  EXPECT_EQ(presented, 0);
  EXPECT_FALSE(message->IsDone());
  RunSeconds(2);
  EXPECT_EQ(presented, 1) << "the callback marks that the form was presented";
  EXPECT_FALSE(message->IsDone()) << "done only once the user answered";
  EXPECT_EQ(ConsentService::Get().formsShown, 1);
  ASSERT_TRUE(ClickConsent());
  RunSeconds(1);
  EXPECT_TRUE(message->IsDone());
}

struct GeographyCase {
  std::string device;  // the device's hashed identifier
  std::string region;  // where the device really is
  // The status expected once the debug geography and the real region have been weighed.
  ConsentStatus status;
};
// ctest lists a case by what gtest prints of it: readable text, not the bytes.
void PrintTo(const GeographyCase& c, std::ostream* os) {
  *os << "device " << (c.device.empty() ? "unnamed" : c.device) << " in " << c.region;
}

class DebugGeographyTest : public ConsentFlowTest, public testing::WithParamInterface<GeographyCase> {};

// The request carries the same geography and device list in every case; only the resulting status
// differs. The consent service, not the game, decides whether the device is a listed one.
TEST_P(DebugGeographyTest, AppliesOnlyOnListedTestDevices) {
  service.deviceHashedId = GetParam().device;
  service.region = GetParam().region;
  Manager();
  RunSeconds(1);
  auto& requests = ConsentService::Get().requests;
  // Stops here if there is no request, since the lines below index the first one.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].TagForUnderAgeOfConsent);
  EXPECT_EQ(requests[0].ConsentDebugSettings.DebugGeography, sdk::consent::DebugGeography::EEA);
  EXPECT_EQ(requests[0].ConsentDebugSettings.TestDeviceHashedIds, std::vector<std::string>{kDevice});
  EXPECT_EQ(sdk::consent::ConsentInformation::GetConsentStatus(), GetParam().status);
}

// The listed device outside the EEA is treated as inside it, so consent is required. The unlisted
// one keeps its real NotEEA region. The unnamed one matches no list entry but really is in the
// EEA, so it is required as well.
INSTANTIATE_TEST_SUITE_P(Devices, DebugGeographyTest,
                         testing::Values(GeographyCase{kDevice, "NotEEA", ConsentStatus::Required},
                                         GeographyCase{"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "NotEEA",
                                                       ConsentStatus::NotRequired},
                                         GeographyCase{"", "EEA", ConsentStatus::Required}));

// Of the four entries only kDevice stays: "abc" is too short, the next is lower case and 5 is not
// a string. A bad entry costs neither the good one nor the geography.
TEST(ConsentDebugConfigTest, MalformedTestDeviceIdentifiersAreLeftOut) {
  testing_support::TempDir assets;
  auto previous = engine::Resources::AssetsRoot();
  engine::Resources::SetAssetsRoot(assets.path());
  std::ofstream(assets.path() / "ConsentSettingsData.json")
      << json{{"debugGeography", "NotEEA"},
              {"testDeviceHashedIds", {kDevice, "abc", "0123456789abcdef0123456789abcdef", 5}}}
             .dump();
  auto config = KXMobileAds::ConsentDebugConfig::Load();
  // There is no fixture to restore the root here, so it is put back right after loading, before
  // the checks.
  engine::Resources::SetAssetsRoot(previous);
  EXPECT_EQ(config.debugGeography, sdk::consent::DebugGeography::NotEEA);
  EXPECT_EQ(config.testDeviceHashedIds, std::vector<std::string>{kDevice});
}

}  // namespace

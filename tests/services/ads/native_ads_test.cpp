// Native ads: the manager's queries with only the working network, the panel filled
// from NativeAdData and the component filled from the network's native ad object.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/gui/graphic.h"
#include "platform/sdk/ads/native_ad.h"
#include "services/ads/advertisements.h"
#include "services/ads/inert_ads.h"
#include "services/ads/native_ad_component.h"
#include "services/ads/native_ad_panel.h"
#include "tests/services/ads/ads_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using KXMobileAds::NativeAdComponentType;
using nlohmann::json;

// Only the name is set: the tests compare names to tell which texture ended up in which view.
engine::TexturePtr Texture(const std::string& name) {
  auto t = std::make_shared<engine::Texture>();
  t->name = name;
  return t;
}

// Records the views the panel registers through the manager.
class RegisterRecorder : public KXMobileAds::InertAds {
 public:
  RegisterRecorder() : InertAds("Recorder", false) {}
  // The view arrives as a void pointer and is cast straight back to a GameObject, so a caller must
  // pass the game object itself and not its Image or Text component. Entries are kept in call
  // order, which the panel test compares.
  void NativeAdRegisterSceneNode(NativeAdComponentType type, void* view) override {
    registered.push_back({type, static_cast<engine::GameObject*>(view)});
  }
  std::vector<std::pair<NativeAdComponentType, engine::GameObject*>> registered;
};

// Gives each test an asset root of its own that holds nothing but an ad settings file with one
// native unit, so the manager does not read the shipped settings.
class NativeAdsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The asset root is static state that outlives the test, so the old path is saved before it is
    // replaced and put back in TearDown. Without that, later tests would look for their assets in
    // this test's temporary directory.
    _previousRoot = engine::Resources::AssetsRoot();
    engine::Resources::SetAssetsRoot(assets.path());
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before a test body can initialise the manager.
    std::ofstream(assets.path() / "AdSettingsData.json")
        << ads_test::AdmobWithOneUnit("idNative", "nt-a", "nativeSettings").dump();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Resources::SetAssetsRoot(_previousRoot);
  }

  testing_support::TempDir assets;

 private:
  std::filesystem::path _previousRoot;
};

// The one native advertiser from the settings is listed but has nothing ready. GetNativeData then
// returns null, yet it still has side effects: it stores the requested position and clears the
// current adapter.
TEST_F(NativeAdsTest, WorkingNetworkOffersNoNativeAdsAndGetNativeDataClearsTheCurrentAdapter) {
  auto* ads = Advertisements::Instance();
  ads->Initialize(false);
  RunSeconds(1);
  ASSERT_EQ(ads->GetNativeAdvertisers().size(), 1u);
  EXPECT_FALSE(ads->IsNativeAdReady());
  // Set by hand so that the null checked below proves GetNativeData cleared it, and not merely
  // that it was never set.
  ads->currentNativeAdvertiser = ads->GetNativeAdvertisers()[0]->advertiserScript;
  EXPECT_EQ(ads->GetNativeData("popup"), nullptr);
  EXPECT_EQ(ads->currentNativeAdvertiser, nullptr);
  EXPECT_EQ(ads->native.positionShow, "popup");
  EXPECT_EQ(ads->GetCurrentNativeData(), nullptr);
  // The adapter is null by now, so the call has nowhere to forward to and must log an error
  // instead of dereferencing it.
  ads->NativeAdRegisterSceneNode(NativeAdComponentType::Icon, nullptr);
  EXPECT_TRUE(log->Has("[Error] Current Native Advertiser NULL"));
}

// Builds a panel whose views are children of one container, so that switching the container off
// hides them together. The recorder takes the place of the manager's current adapter and catches
// the views the panel registers.
class NativeAdPanelTest : public NativeAdsTest {
 protected:
  void SetUp() override {
    NativeAdsTest::SetUp();
    auto* root = engine::GameObject::Create("NativePanel");
    auto* container = engine::GameObject::Create("Container", root->transform());
    auto image = [&](const char* name) { return engine::GameObject::Create(name, container->transform())->AddComponent<engine::Image>(); };
    auto text = [&](const char* name) { return engine::GameObject::Create(name, container->transform())->AddComponent<engine::Text>(); };
    {
      engine::Engine::ConstructionScope scope;  // the fields are set before Awake, as a scene would
      panel = root->AddComponent<KXMobileAds::NativeAdPanel>();
      panel->ContainerObj = container;
      panel->ContentImage = image("Content");
      panel->IconLogoImage = image("Icon");
      panel->IconAdChoicesImage = image("AdChoices");
      panel->HeadLineText = text("Headline");
      panel->CallToActionText = text("CallToAction");
      panel->hideBannerOnShow = true;
    }
    // Initialize is not called here. The panel's registrations go through whatever adapter
    // currentNativeAdvertiser holds, so assigning the recorder is enough.
    manager = Advertisements::Instance();
    recorder = manager->gameObject()->AddComponent<RegisterRecorder>();
    manager->currentNativeAdvertiser = recorder;
  }
  KXMobileAds::NativeAdPanel* panel = nullptr;
  Advertisements* manager = nullptr;
  RegisterRecorder* recorder = nullptr;
};

TEST_F(NativeAdPanelTest, StartsHiddenAndShowsWithTheData) {
  EXPECT_FALSE(panel->ContainerObj.Get()->activeSelf());
  EXPECT_FALSE(panel->IsNativeAdReady());
  auto data = std::make_shared<KXMobileAds::NativeAdData>();
  // Two images are supplied to show that the panel takes the first one and ignores the second.
  data->ImageTextures = {Texture("first"), Texture("second")};
  data->IconTexture = Texture("icon");
  data->HeadlineText = "Castle Clash";
  panel->Init(data);
  EXPECT_TRUE(panel->IsNativeAdReady());
  EXPECT_TRUE(panel->ContainerObj.Get()->activeSelf());
  // Follows from hideBannerOnShow, which SetUp turned on.
  EXPECT_TRUE(manager->hideBanners) << "the panel asks the banner away";
  EXPECT_EQ(panel->ContentImage.Get()->texture->name, "first");
  EXPECT_EQ(panel->IconLogoImage.Get()->texture->name, "icon");
  EXPECT_FALSE(panel->IconAdChoicesImage.Get()->gameObject()->activeSelf()) << "no ad-choices logo, no view";
  EXPECT_EQ(panel->HeadLineText.Get()->text, "Castle Clash");
  // Copies out the types in the order they were registered. AdChoices is expected although its
  // view was just hidden for lack of a logo, so registration does not depend on a part having
  // content. The copy is taken before the second Init below, because the recorder is never
  // emptied.
  std::vector<NativeAdComponentType> order;
  for (auto& [type, view] : recorder->registered) order.push_back(type);
  EXPECT_EQ(order, (std::vector<NativeAdComponentType>{NativeAdComponentType::Image, NativeAdComponentType::AdChoices,
                                                       NativeAdComponentType::HeadlineText, NativeAdComponentType::CTA,
                                                       NativeAdComponentType::Icon}));
  EXPECT_EQ(recorder->registered[0].second, panel->ContentImage.Get()->gameObject());

  // The same data object is changed and passed in again: a view that the first Init switched off
  // has to be switched back on once its texture exists.
  data->IconAdChoicesTexture = Texture("adchoices");
  panel->Init(data);
  EXPECT_TRUE(panel->IconAdChoicesImage.Get()->gameObject()->activeSelf());
  EXPECT_EQ(panel->IconAdChoicesImage.Get()->texture->name, "adchoices");
}

// Both cases run on one panel, so the second Init must also replace the INSTALL text left by the
// first. The fallback here is in capitals, while NativeAdComponent falls back to "Install".
TEST_F(NativeAdPanelTest, CallToActionFallsBackToInstall) {
  struct Case { std::string given, shown; };
  for (const Case& c : {Case{"", "INSTALL"}, Case{"Play now", "Play now"}}) {
    auto data = std::make_shared<KXMobileAds::NativeAdData>();
    data->CallToActionText = c.given;
    panel->Init(data);
    EXPECT_EQ(panel->CallToActionText.Get()->text, c.shown) << "given \"" << c.given << "\"";
  }
}

// Null data is reported in the log and leaves the container in the inactive state it started in.
TEST_F(NativeAdPanelTest, NoDataLeavesThePanelHidden) {
  panel->Init(nullptr);
  EXPECT_FALSE(panel->IsNativeAdReady());
  EXPECT_FALSE(panel->ContainerObj.Get()->activeSelf());
  EXPECT_TRUE(log->Has("[Error] Init Native Ad Error!"));
}

// Derives from EngineTest directly, since this component is handed its ad object by the test and
// needs neither the ad manager nor a settings file. The views are assigned after AddComponent has
// returned, without the construction scope the panel fixture uses.
class NativeAdComponentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* root = engine::GameObject::Create("NativeAd");
    view = root->AddComponent<KXMobileAds::NativeAdComponent>();
    auto child = [&](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    view->image = child("Image")->AddComponent<engine::Image>();
    view->icon = child("Icon")->AddComponent<engine::Image>();
    view->adChoices = child("AdChoices")->AddComponent<engine::Image>();
    view->headline = child("Headline")->AddComponent<engine::Text>();
    view->advertiser = child("Advertiser")->AddComponent<engine::Text>();
    view->callToAction = child("CallToAction")->AddComponent<engine::Text>();
    view->content = child("Body");
    view->ratingParent = child("Rating");
    // The rating text is a child of ratingParent, so hiding the parent takes the number off the
    // screen along with it.
    view->rating = engine::GameObject::Create("Value", view->ratingParent.Get()->transform())->AddComponent<engine::Text>();
    view->playStore = child("PlayStore");
    view->appStore = child("AppStore");
  }
  // A filled-in ad that each test copies and then strips or changes in one respect. The rating of
  // 4.46 tells rounding from truncation: one decimal gives 4.5 when rounded and 4.4 when cut.
  static sdk::ads::NativeAd::Content Full() {
    sdk::ads::NativeAd::Content c;
    c.icon = Texture("icon");
    c.images = {Texture("image")};
    c.headline = "Merge Heroes";
    c.callToAction = "Get";
    c.advertiser = "Tarn Games";
    c.store = "Google Play";
    c.starRating = 4.46;
    return c;
  }
  KXMobileAds::NativeAdComponent* view = nullptr;
};

TEST_F(NativeAdComponentTest, FillsTheViewsAndRegistersThem) {
  auto ad = std::make_shared<sdk::ads::NativeAd>(Full());
  int completed = 0;
  // The callback is checked right after Init with no frame in between, so it must fire inside
  // Init, and exactly once.
  view->OnInitCompleted = [&completed] { ++completed; };
  view->Init(ad);
  EXPECT_TRUE(view->IsReady());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(view->image.Get()->texture->name, "image");
  EXPECT_EQ(view->headline.Get()->text, "Merge Heroes");
  EXPECT_EQ(view->rating.Get()->text, "4.5");
  EXPECT_TRUE(view->ratingParent.Get()->activeSelf());
  EXPECT_EQ(view->callToAction.Get()->text, "Get");
  // The advertiser text is filled in, but its object stays switched off even though the ad names
  // an advertiser.
  EXPECT_FALSE(view->advertiser.Get()->gameObject()->activeSelf());
  EXPECT_EQ(view->advertiser.Get()->text, "Tarn Games");
  // The component registers its views with the ad object under string keys, one view for each key
  // checked here. "body" is bound to the plain content object, which has no text of its own.
  const auto& reg = ad->Registered();
  for (const char* part : {"headline", "body", "image", "icon", "adChoices", "callToAction"})
    EXPECT_EQ(reg.count(part), 1u) << part;
  EXPECT_EQ(reg.find("body")->second, view->content.Get());
}

// Absent parts do not make the ad unready. A missing image or rating hides its view, while an
// empty call to action gets a default text, because the button still has to be labelled.
TEST_F(NativeAdComponentTest, MissingPartsFallBack) {
  auto c = Full();
  c.images.clear();
  c.starRating.reset();
  c.callToAction.clear();
  view->Init(std::make_shared<sdk::ads::NativeAd>(c));
  EXPECT_TRUE(view->IsReady());
  EXPECT_FALSE(view->image.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(view->ratingParent.Get()->activeSelf());
  EXPECT_EQ(view->callToAction.Get()->text, "Install");
}

// The App Store badge needs the text to match whatever its case, with one space or none between
// the words; two spaces already fail. Everything else, the empty text included, gets the Play
// badge, so exactly one badge shows. The view is reused across the cases, so each Init must set
// both badges and not just switch one on.
TEST_F(NativeAdComponentTest, StoreBadgeFollowsTheStoreText) {
  struct Case { std::string store; bool appStore; };
  for (const Case& c : {Case{"App Store", true}, Case{"appstore", true}, Case{"app store", true},
                        Case{"APPSTORE", true}, Case{"Google Play", false}, Case{"", false},
                        Case{"App  Store", false}}) {
    auto content = Full();
    content.store = c.store;
    view->Init(std::make_shared<sdk::ads::NativeAd>(content));
    EXPECT_EQ(view->appStore.Get()->activeSelf(), c.appStore) << "store \"" << c.store << "\"";
    EXPECT_EQ(view->playStore.Get()->activeSelf(), !c.appStore) << "store \"" << c.store << "\"";
  }
}

// The pointer is valid but the ad was destroyed first, so a null check alone is not enough: Init
// must notice that the content can no longer be read, log it and stay not ready.
TEST_F(NativeAdComponentTest, AReleasedAdIsNotShown) {
  auto ad = std::make_shared<sdk::ads::NativeAd>(Full());
  ad->Destroy();
  view->Init(ad);
  EXPECT_FALSE(view->IsReady());
  EXPECT_TRUE(log->Contains("the ad could not be read"));
}

}  // namespace

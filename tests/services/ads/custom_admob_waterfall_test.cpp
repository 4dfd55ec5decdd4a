// The adapter's load waterfall: up to three unit identifiers, retries with the growing
// back-off, rest after the last round until focus returns, and where the next load
// starts after a success.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "tests/services/ads/adnet_fixture.h"

namespace adnet_test {
namespace {

using Units = std::vector<std::string>;

class WaterfallTest : public AdnetTest {};

TEST_F(WaterfallTest, ThreeUnitsTwoRetryRoundsThenRestUntilFocus) {
  Init(AdmobSettings({"it-a", "it-b", "it-c"}, {}, {}, {{"MaxRetryLoadAd", 2}, {"WaitWaterfallLoadAd", 0.5}}),
       Scripted(false));
  RunSeconds(60);
  Units round{"it-a", "it-b", "it-c"};
  Units expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), round.begin(), round.end());
  ASSERT_EQ(UnitsRequested(AdFormat::Interstitial), expected);

  // Gaps: the waterfall step, then 2 s and 4 s before the rounds (each plus a frame or two).
  auto t = TimesRequested(AdFormat::Interstitial);
  const double expectedGap[] = {0.5, 0.5, 2, 0.5, 0.5, 4, 0.5, 0.5};
  for (int i = 0; i < 8; ++i) {
    double gap = t[i + 1] - t[i];
    EXPECT_GE(gap, expectedGap[i]) << "gap " << i;
    EXPECT_LE(gap, expectedGap[i] + 0.1) << "gap " << i;
  }

  RunSeconds(300);
  EXPECT_EQ(UnitsRequested(AdFormat::Interstitial).size(), 9u) << "retries used up: nothing more loads";

  engine::Engine::Get().SendApplicationFocus(true);
  RunSeconds(0.2);
  engine::Engine::Get().SendApplicationFocus(true);  // again while that pass is under way
  RunSeconds(10);
  auto after = UnitsRequested(AdFormat::Interstitial);
  ASSERT_EQ(after.size(), 12u) << "focus reloads one more pass of the waterfall";
  EXPECT_EQ(Units(after.begin() + 9, after.end()), round);
  RunSeconds(300);
  EXPECT_EQ(UnitsRequested(AdFormat::Interstitial).size(), 12u);

  // Unit identifiers are configuration and never reach the log.
  for (auto& line : log->Texts())
    for (auto* id : {"it-a", "it-b", "it-c"}) EXPECT_EQ(line.find(id), std::string::npos) << line;
  EXPECT_TRUE(log->Contains("Admob RETRY Interstitial 2"));
}

TEST_F(WaterfallTest, SingleUnitGoesStraightToRetries) {
  Init(AdmobSettings({"it-a"}, {}, {}, {{"MaxRetryLoadAd", 3}, {"WaitAdditionRetryLoadAd", 1}}), Scripted(false));
  RunSeconds(120);
  auto t = TimesRequested(AdFormat::Interstitial);
  ASSERT_EQ(t.size(), 4u);
  // The addition comes on top of 2, 4, 8 s.
  const double expectedGap[] = {3, 5, 9};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(t[i + 1] - t[i], expectedGap[i]);
    EXPECT_LE(t[i + 1] - t[i], expectedGap[i] + 0.1);
  }
}

TEST_F(WaterfallTest, FocusDoesNotReloadWhileRetriesRemain) {
  Init(AdmobSettings({"it-a"}, {}, {}, {{"MaxRetryLoadAd", 2}}), Scripted(false));
  RunSeconds(0.5);
  ASSERT_EQ(UnitsRequested(AdFormat::Interstitial).size(), 1u);
  engine::Engine::Get().SendApplicationFocus(true);
  Step();
  EXPECT_EQ(UnitsRequested(AdFormat::Interstitial).size(), 1u);
}

struct AfterSuccessCase {
  bool disableReset;
  std::string nextUnit;
};
// ctest lists a case by what gtest prints of it: readable text, not the bytes.
void PrintTo(const AfterSuccessCase& c, std::ostream* os) {
  *os << (c.disableReset ? "reset off" : "reset on");
}

class IndexAfterSuccessTest : public AdnetTest, public testing::WithParamInterface<AfterSuccessCase> {};

TEST_P(IndexAfterSuccessTest, NextLoadAfterTheShownAdStartsFromTheRightUnit) {
  // A fails once, B fills; after the ad from B is shown and closed, the next load starts
  // from A again unless the reset is switched off.
  Init(AdmobSettings({"it-a", "it-b", "it-c"}, {}, {},
                     {{"disableResetWaterfallWhenLoadSuccess", GetParam().disableReset}}),
       Scripted(true, 0, {{"it-a", {false, true}}}));
  RunSeconds(2);
  ASSERT_EQ(UnitsRequested(AdFormat::Interstitial), (Units{"it-a", "it-b"}));
  auto* admob = Admob();
  ASSERT_TRUE(admob->IsInterstitialAvailable());
  int closed = 0;
  admob->ShowInterstitial([&closed] { ++closed; });
  Step(2);
  ASSERT_TRUE(CloseTestAd());
  Step(2);
  EXPECT_EQ(closed, 1);
  auto units = UnitsRequested(AdFormat::Interstitial);
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[2], GetParam().nextUnit);
}

INSTANTIATE_TEST_SUITE_P(Reset, IndexAfterSuccessTest,
                         testing::Values(AfterSuccessCase{false, "it-a"}, AfterSuccessCase{true, "it-b"}));

TEST_F(WaterfallTest, MissingAndroidEntryLeavesTheAdapterSilent) {
  auto* ads = Init(AdmobSettings({"it-a"}, {"rw-a"}, {"ao-a"}, json::object(), /*androidEntry=*/false),
                   Scripted(true));
  RunSeconds(5);
  auto* admob = Admob();
  ASSERT_NE(admob, nullptr);
  EXPECT_FALSE(admob->initialized);
  EXPECT_TRUE(Network().Requests().empty());
  EXPECT_FALSE(ads->IsInterstitialAvailable());
  EXPECT_FALSE(ads->IsBannerAvailable());
  int closed = 0;
  ads->ShowInterstitial("test", std::function<void()>([&closed] { ++closed; }));
  EXPECT_EQ(closed, 1) << "no ad: the caller goes on at once";
}

}  // namespace
}  // namespace adnet_test

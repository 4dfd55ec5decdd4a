#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/android/android_bridge.h"
#include "platform/engine/application.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::AndroidBridge;

class AndroidBridgeTest : public testing_support::EngineTest {
 protected:
  void WriteInstalledApps(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the bridge reads it.
    std::ofstream(dataDir.path() / "installed_apps.json") << text;
    AndroidBridge::Get().ReloadInstalledApps();
  }
  // Opens a promoted app the way cross promotion does: launch it, else its store page.
  void OpenOtherApp(const std::string& appId) {
    auto& activity = AndroidBridge::Get().CurrentActivity();
    auto intent = activity.GetPackageManager().GetLaunchIntentForPackage(appId);
    if (intent) activity.StartActivity(*intent);
    else engine::Application::OpenURL("market://details?id=" + appId);
  }
};

TEST_F(AndroidBridgeTest, InstalledAppsLaunchOthersOpenTheirStorePage) {
  // The 7 is not a package name; it is skipped with a log line and does not spoil the rest of the
  // list.
  WriteInstalledApps(R"({"packages": ["com.kx.redfort", 7, "com.kx.greenvalley"]})");
  engine::InstallAndroidBridge();
  EXPECT_TRUE(log->Contains("skipped an entry"));
  OpenOtherApp("com.kx.redfort");
  OpenOtherApp("com.kx.bluecastle");
  auto& bridge = AndroidBridge::Get();
  EXPECT_EQ(bridge.LaunchedPackages(), std::vector<std::string>{"com.kx.redfort"});
  EXPECT_EQ(bridge.OpenedUrls(), std::vector<std::string>{"market://details?id=com.kx.bluecastle"});
  EXPECT_TRUE(log->Has("Start activity: com.kx.redfort"));
  EXPECT_TRUE(log->Has("Open URL: market://details?id=com.kx.bluecastle"));
}

TEST_F(AndroidBridgeTest, MissingOrBrokenListMeansNothingIsInstalled) {
  struct Case { const char* name; const char* text; };
  const Case cases[] = {{"no file", nullptr}, {"not json", "{oops"}, {"wrong shape", R"(["com.kx.redfort"])"}};
  for (auto& c : cases) {
    // Clears what the case before left behind, so that a null text really means no file; removing
    // a file that is not there is no error.
    std::filesystem::remove(dataDir.path() / "installed_apps.json");
    if (c.text) WriteInstalledApps(c.text);
    else AndroidBridge::Get().ReloadInstalledApps();
    auto& pm = AndroidBridge::Get().CurrentActivity().GetPackageManager();
    EXPECT_FALSE(pm.IsPackageInstalled("com.kx.redfort")) << c.name;
    EXPECT_FALSE(pm.GetLaunchIntentForPackage("com.kx.redfort")) << c.name;
    // An intent built by hand, without asking the package manager, is refused too.
    EXPECT_FALSE(AndroidBridge::Get().CurrentActivity().StartActivity({"android.intent.action.MAIN", "com.kx.redfort", ""}));
  }
}

TEST_F(AndroidBridgeTest, SystemOpenerGetsTheUrlAsOneArgumentOnlyWhenAllowed) {
  // An opener that writes the arguments it was given.
  auto script = dataDir.path() / "opener.sh";
  auto args = dataDir.path() / "args.txt";
  // The script writes the argument count and then each argument on its own line, so one URL gives
  // "1", a newline and the URL.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << args.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  engine::InstallAndroidBridge();
  auto& bridge = AndroidBridge::Get();
  bridge.SetSystemOpenerProgram(script.string());

  engine::Application::OpenURL("http://127.0.0.1/a");  // not allowed yet
  // The opener runs apart from the test. Without the wait, a missing file could just mean that it
  // had not finished.
  bridge.WaitForOpeners();
  EXPECT_FALSE(std::filesystem::exists(args));

  bridge.SetUseSystemOpener(true);
  engine::Application::OpenURL("market://details?id=com.kx.redfort");  // not a web address
  bridge.WaitForOpeners();
  EXPECT_FALSE(std::filesystem::exists(args));

  // Spaces, quotes and shell signs must arrive as they are. Had a shell read this text, the count
  // or the argument written by the script would differ.
  const std::string hostile = "http://127.0.0.1/p?q=$(touch injected);rm -rf x `id`";
  engine::Application::OpenURL(hostile);
  bridge.WaitForOpeners();
  std::ifstream in(args);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "1\n" + hostile + "\n");
  // The record holds each requested URL, including the two that were not passed to the opener.
  EXPECT_EQ(bridge.OpenedUrls().size(), 3u);
}

}  // namespace

// The small UI components: the ad button's loading state, the press effect, the settings
// switch, the star row, tabs and the frame-rate meter.
#include <gtest/gtest.h>

#include "game/save/data_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/game_object.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_const.h"
#include "tests/support/engine_fixture.h"
#include "ui/audio/audio_controller.h"
#include "ui/widgets/box5_star.h"
#include "ui/widgets/button_ad.h"
#include "ui/widgets/fps_display.h"
#include "ui/widgets/tab_group.h"
#include "ui/widgets/toggle_setting.h"
#include "ui/widgets/ui_button_effect.h"

namespace {

using engine::GameObject;

// Tests the small UI components one at a time on a plain canvas, without the game shell. The
// fixtures build the objects a component expects around it, then the tests press, toggle or wait,
// and compare the widget with the log, the stored settings or the recorded sounds. Where a
// component depends on fields set after it is added, the build runs inside a ConstructionScope, or
// the test steps a frame or calls Awake itself. Some state is global, such as the log, the
// settings, the audio record and the debug flags, so tests clear or set the part they are about to
// check.
class WidgetsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // Without a parent the object goes directly under the canvas. Each child gets a RectTransform
  // here, so callers add only what is special to their widget.
  GameObject* Child(const std::string& name, GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, (parent ? parent : canvas)->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
  }
  GameObject* canvas = nullptr;
};

// ---- ButtonAd

class ButtonAdTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    // Stays open until isPingPong is set on the last line. The first test expects the animator to
    // carry that value already, without any further call.
    engine::Engine::ConstructionScope scope;
    GameObject* go = Child("BtnAd");
    go->AddComponent<engine::Image>();
    button = go->AddComponent<engine::Button>();
    animator = go->AddComponent<engine::Animator>();
    ad = go->AddComponent<ButtonAd>();
    ad->isPingPong = true;
  }
  engine::Button* button = nullptr;
  engine::Animator* animator = nullptr;
  ButtonAd* ad = nullptr;
};

TEST_F(ButtonAdTest, LoadingThenLoadDoneAfterAQuarterSecond) {
  EXPECT_TRUE(animator->GetBool("PingPong"));
  ad->SetLoading();
  EXPECT_TRUE(log->Has("Set Loading: False True"));
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(animator->GetBool("Loading"));
  ad->SetLoadDone();
  // The two waits enclose the delay: still loading after 0.2 s, finished by 0.3 s.
  RunSeconds(0.2);
  EXPECT_TRUE(ad->IsLoading());
  RunSeconds(0.1);
  EXPECT_TRUE(log->Has("Set Load Done: True False"));
  EXPECT_FALSE(ad->IsLoading());
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(animator->GetBool("Loading"));
}

TEST_F(ButtonAdTest, LoadDoneOnAHiddenButtonWaitsUntilItIsShownAgain) {
  ad->SetLoading();
  ad->gameObject()->SetActive(false);
  ad->SetLoadDone();
  // Four times the quarter-second delay, so the button is still loading because it is hidden and
  // not because too little time has passed.
  RunSeconds(1);
  EXPECT_TRUE(ad->IsLoading());
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(log->Contains("Set Load Done"));
  ad->gameObject()->SetActive(true);  // showing resets it
  EXPECT_FALSE(ad->IsLoading());
  EXPECT_TRUE(button->interactable);
}

TEST_F(ButtonAdTest, LoadDoneWithoutLoadingChangesNothing) {
  button->interactable = false;  // someone else switched it off
  // LoadDone acts at once, unlike SetLoadDone with its delay, so no time has to pass before the
  // checks. Since the button was not loading, it must not undo a lock that something else put on
  // it.
  ad->LoadDone();
  EXPECT_TRUE(log->Has("Set Load Done: False False"));
  EXPECT_FALSE(button->interactable);
}

// ---- UIButtonEffect

TEST_F(WidgetsTest, PressEffectShrinksAndClicksOnlyAnInteractableButton) {
  // Registered before the AudioController is created, so the clip is there when a press asks for
  // it, and its plays can be counted under the name "Click".
  engine::AudioClip::Register("Audios/Click", engine::AudioClip::FromSamples("Click", std::vector<int16_t>(2000, 900)));
  auto* audioGo = GameObject::Create("AudioController");
  audioGo->AddComponent<engine::AudioSource>();
  audioGo->AddComponent<AudioController>();
  struct Case {
    bool interactable;
    size_t clicks;
    float heldScale;
  };
  for (Case c : {Case{false, 0, 1.0f}, Case{true, 1, 0.9f}}) {
    // Forgets the sounds of the previous case, so the count below belongs to this press alone.
    engine::AudioSystem::Get().nullBackend()->Clear();
    GameObject* go = Child(c.interactable ? "Live" : "Dead");
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    button->interactable = c.interactable;
    go->AddComponent<UIButtonEffect>();
    engine::PointerEventData data;
    // The handlers are called directly on every component of the object, so Button and effect both
    // see the press, whether or not the button is interactable. It is then up to the effect to
    // check that.
    for (auto& comp : go->components()) comp->OnPointerDown(data);
    RunSeconds(0.3);
    EXPECT_NEAR(go->transform()->localScale().x, c.heldScale, 1e-4) << c.interactable;
    EXPECT_EQ(engine::AudioSystem::Get().nullBackend()->PlaysOf("Click").size(), c.clicks) << c.interactable;
    if (!c.interactable) go->transform()->SetLocalScale(glm::vec3(0.5f));  // a release must not touch it
    for (auto& comp : go->components()) comp->OnPointerUp(data);
    RunSeconds(0.3);
    // The live button returns from 0.9 to 1.0. The dead one must keep the 0.5 set above; a release
    // that restored the scale regardless would bring it to 1.0.
    EXPECT_NEAR(go->transform()->localScale().x, c.interactable ? 1.0f : 0.5f, 1e-4) << c.interactable;
  }
}

// ---- ToggleSetting

class ToggleSettingTest : public WidgetsTest {
 protected:
  ToggleSetting* MakeSwitch(ToggleSetting::SettingEnum type) {
    // Keeps the switch under construction until SettingType is assigned at the end, since the type
    // decides which setting it shows.
    engine::Engine::ConstructionScope scope;
    GameObject* go = Child("Switch");
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Toggle>();
    GameObject* bg = Child("Background", go);
    background = bg->AddComponent<engine::Image>();
    auto* s = go->AddComponent<ToggleSetting>();
    s->SettingType = type;
    return s;
  }
  // Belongs to the switch made last: each MakeSwitch call overwrites it, so it has to be checked
  // before the next switch is built.
  engine::Image* background = nullptr;
};

TEST_F(ToggleSettingTest, ShowsTheInverseOfTheSettingWithAnOpaqueBackgroundWhenOn) {
  DataManager::Instance().SettingData.SetSound(true);
  ToggleSetting* s = MakeSwitch(ToggleSetting::SettingEnum::SOUND);
  Step();
  // The toggle runs opposite to the setting: with sound on it reports off, while the background is
  // fully opaque.
  EXPECT_FALSE(s->toggle()->isOn());
  EXPECT_FLOAT_EQ(background->color.a, 1.0f);
}

TEST_F(ToggleSettingTest, PlayerChangeStoresTheSettingAndReports) {
  // Has to come before the analytics object is fetched; the assertion below stops the test if
  // there is none.
  KXMOD::Instance()->Initialize();
  KXAnalytics* analytics = KXMOD::Analytics();
  ASSERT_NE(analytics, nullptr);
  analytics->EnableAnalytics = analytics->EnableDebug = true;
  struct Case {
    ToggleSetting::SettingEnum type;
    const char* event;
    // A pointer to the getter lets one loop read three different settings.
    bool (SettingData::*read)() const;
  };
  const Case cases[] = {
      {ToggleSetting::SettingEnum::MUSIC, "setting_music", &SettingData::Music},
      {ToggleSetting::SettingEnum::SOUND, "setting_sound", &SettingData::Sound},
      {ToggleSetting::SettingEnum::VIBRATION, "setting_vibrate", &SettingData::Vibration},
  };
  for (const Case& c : cases) {
    ToggleSetting* s = MakeSwitch(c.type);
    Step();
    SettingData& settings = DataManager::Instance().SettingData;
    bool before = (settings.*c.read)();
    // Cleared after the switch has been built and stepped, so only messages caused by the change
    // itself can satisfy the checks.
    log->Clear();
    // Traced for a setting that is on: the toggle stands at false, setting it to true is a real
    // change, the setting becomes false, the background alpha drops to 0 and the report carries
    // the value 0.
    s->toggle()->SetIsOn(before);  // the toggle shows the inverse: this flips the setting
    EXPECT_EQ((settings.*c.read)(), !before) << c.event;
    EXPECT_FLOAT_EQ(background->color.a, before ? 0.0f : 1.0f) << c.event;
    EXPECT_TRUE(log->Contains(std::string(c.event) + " : value : " + (before ? "0" : "1"))) << c.event;
    EXPECT_TRUE(log->Has("Save Setting")) << c.event;
  }
  // A type outside the three changes nothing and reports nothing.
  ToggleSetting* odd = MakeSwitch(static_cast<ToggleSetting::SettingEnum>(7));
  Step();
  // Both checks below look for missing messages, so lines left from the earlier switches have to
  // go first.
  log->Clear();
  odd->toggle()->SetIsOn(!odd->toggle()->isOn());
  EXPECT_FALSE(log->Contains("setting_"));
  EXPECT_FALSE(log->Has("Save Setting"));
}

// ---- Box5Star

TEST_F(WidgetsTest, StarsLightUpToThePressedOne) {
  Box5Star* box = nullptr;
  {
    // Covers the row and its five stars, so ArrStar is complete before the scope ends.
    engine::Engine::ConstructionScope scope;
    GameObject* row = Child("Box5Star");
    box = row->AddComponent<Box5Star>();
    for (int i = 0; i < 5; ++i) {
      GameObject* star = Child("Star" + std::to_string(i), row);
      star->AddComponent<engine::Image>();
      star->AddComponent<engine::Button>();
      Child("Light", star)->AddComponent<engine::Image>();
      box->ArrStar.push_back(star->AddComponent<StarRate>());
    }
  }
  Step();
  // Draws the row as text, one character per star, so a failure shows the whole pattern at a
  // glance.
  auto lit = [&] {
    std::string s;
    for (StarRate* star : box->ArrStar) s += star->IsLit() ? '*' : '.';
    return s;
  };
  EXPECT_EQ(lit(), ".....");
  // Index 2 is the third star, so indices 0 to 2 light up and the rating is 3.
  box->ArrStar[2]->button()->onClick.Invoke();
  EXPECT_EQ(lit(), "***..");
  EXPECT_EQ(box->GetNumStar(), 3);
  EXPECT_TRUE(log->Has("Star Change: 3"));
  // Pressing a lower star must also put out the ones above it: from three down to one.
  box->ArrStar[0]->button()->onClick.Invoke();
  EXPECT_EQ(lit(), "*....");
  EXPECT_EQ(box->GetNumStar(), 1);
  box->Reset();
  EXPECT_EQ(lit(), ".....");
  EXPECT_EQ(box->GetNumStar(), 0);
}

// ---- Tabs

TEST_F(WidgetsTest, SelectingATabShowsOnlyItsContent) {
  TabGroup* group = canvas->AddComponent<TabGroup>();
  group->tabIdle = std::make_shared<engine::Sprite>();
  group->tabSelected = std::make_shared<engine::Sprite>();
  std::vector<TabButton*> tabs;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = Child("Tab" + std::to_string(i));
    go->AddComponent<engine::Image>();
    auto* tab = go->AddComponent<TabButton>();
    tab->tabGroup = group;
    tab->tabContent = Child("Content" + std::to_string(i));
    tabs.push_back(tab);
  }
  Step();
  // The test never fills this list itself; the tabs must have registered with the group they were
  // given. It is checked before the click, which relies on all three being known.
  ASSERT_EQ(group->tabButtons.size(), 3u);
  engine::PointerEventData data;
  tabs[1]->OnPointerClick(data);
  EXPECT_EQ(group->selectedTab, tabs[1]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs[i]->tabContent->activeSelf(), i == 1) << i;
    // The sprites are shared pointers, so this compares identity: the tab has to use the group's
    // own sprite object, even though both sprites are empty.
    EXPECT_EQ(tabs[i]->background->sprite, i == 1 ? group->tabSelected : group->tabIdle) << i;
  }
}

// ---- FPSDisplay

TEST_F(WidgetsTest, FrameRateSettlesAtSixtyOnASteadySixty) {
  // These flags are static and affect whether the meter is shown, so the test sets them itself and
  // does not rely on what ran before.
  KXCONST::DisableAllDebugMode = KXCONST::DisableInGameDebug = false;
  GameObject* go = Child("FPS");
  auto* text = Child("Text", go)->AddComponent<engine::Text>();
  auto* fps = go->AddComponent<FPSDisplay>();
  fps->fpsMeter = text;
  fps->Awake();  // the meter was set after creation
  // 200 frames are a little over three seconds at 60 per second, time for the displayed rate to
  // settle.
  Step(200);
  EXPECT_EQ(text->text, "60 fps");

  // Set before the second meter is created, because the check follows directly without a frame in
  // between.
  KXCONST::DisableInGameDebug = true;
  auto* hidden = Child("FPS2")->AddComponent<FPSDisplay>();
  EXPECT_FALSE(hidden->IsShowFPS);
  // Put back, so that tests running later in the same process do not find the display disabled.
  KXCONST::DisableInGameDebug = false;
}

}  // namespace

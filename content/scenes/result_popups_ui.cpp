/*
 * Builds the victory, defeat and boss popups and draws the art of the multiplier wheel pixel by
 * pixel. Victory and defeat come from one template, BuildResult, and BuildResultPopups then adds
 * what differs: the tutorial for one, the retry button for the other. WheelSections is the single
 * source of the wheel's angles, so the painted slices, the multiplier labels and the rewards given
 * to FortuneWheel agree. Angles are in degrees, 0 pointing up and positive to the right. The art
 * reaches the images through SpriteAssets, which is why it is registered before any image loads
 * it.
 */
#include "content/scenes/result_popups_ui.h"

#include "content/tutorials/tutorial_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "content/pieces/cross_promo_piece.h"
#include "content/pieces/popup_piece.h"
#include "content/ui/ui_kit.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/image/sprite_assets.h"
#include "platform/image/texture_assets.h"
#include "ui/popups/collect_effect.h"
#include "ui/popups/fortune_wheel.h"
#include "ui/popups/popup_boss.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_defeat.h"
#include "ui/popups/popup_victory.h"
#include "ui/widgets/button_ad.h"

namespace content {

namespace {
using engine::GameObject;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using ui::Palette;

constexpr float kPi = 3.14159265f;
constexpr vec2 kCentre{0.5f, 0.5f};
const vec2 kPanelSize{940.0f, 1160.0f};
// The panel sits above the screen's middle, leaving room below for the cross promotion.
constexpr float kPanelRise = 100.0f;
// The wheel: its centre (the arrow's pivot) on the panel, and its radius.
const vec2 kWheelCentre{0.0f, -90.0f};
constexpr float kWheelRadius = 340.0f;
constexpr const char* kWheelFace = "UI/Wheel/Face";
constexpr const char* kWheelArrow = "UI/Wheel/Arrow";

// Every multiplier without a case of its own, x2 among them, gets the violet default.
vec4 SectionColour(int multiply) {
  switch (multiply) {
    case 5: return {0.98f, 0.62f, 0.12f, 1.0f};
    case 4: return {0.90f, 0.30f, 0.45f, 1.0f};
    case 3: return {0.25f, 0.66f, 0.95f, 1.0f};
    default: return {0.55f, 0.38f, 0.88f, 1.0f};
  }
}

// Turns a signed distance in pixels, negative inside the shape, into an opacity with a soft edge
// one pixel wide: -0.5 and below gives 1, 0 gives 0.5, and 0.5 and above gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Lays one colour over another, with colours not multiplied by their alpha. An opaque colour at
// coverage 0.25 over an opaque ground gives a quarter of the upper and three quarters of the
// lower. Two fully clear inputs return early, as the division by outA would otherwise be by zero.
vec4 Over(vec4 below, vec4 above, float coverage) {
  float a = above.a * coverage;
  float outA = a + below.a * (1.0f - a);
  if (outA <= 0.0f) return vec4(0.0f);
  return vec4((vec3(above) * a + vec3(below) * below.a * (1.0f - a)) / outA, outA);
}

// Both result popups show the wheel and every level builds them again: the drawn art is
// kept for the sections it shows (a designer's file is still looked up first each time).
// Never freed: textures outlive the program's other static objects.
struct DrawnWheel {
  std::vector<FortuneWheelConfig> sections;
  engine::TexturePtr face, arrow;
};
DrawnWheel& Drawn() {
  static auto* drawn = new DrawnWheel();
  return *drawn;
}
// Lists of different length compare as different. The angles are compared exactly, which is enough
// here: a needless mismatch costs only a redraw.
bool SameSections(const std::vector<FortuneWheelConfig>& a, const std::vector<FortuneWheelConfig>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const FortuneWheelConfig& x, const FortuneWheelConfig& y) {
    return x.fromAngle == y.fromAngle && x.toAngle == y.toAngle && x.multiply == y.multiply;
  });
}

// The half-disc face: a coloured slice per section, white seams, a gold rim.
engine::TexturePtr DrawWheelFace(const std::vector<FortuneWheelConfig>& sections) {
  const int w = 800, h = 420;
  // The disc's centre lies at (400, 408) in the picture, 12 pixels above its bottom, which leaves
  // a strip for the flat edge. The radius of 388 leaves 12 pixels on either side too. BuildWheel
  // repeats 800, 420, 388 and 12 when it sizes the image, so change them together.
  const float cx = w * 0.5f, cy = h - 12.0f, radius = 388.0f;
  return ui::Picture("WheelFace", w, h, [=](float x, float y) {
    // The picture's y runs down; flipping it makes up positive, as the angles need.
    vec2 v{x - cx, cy - y};
    float r = glm::length(v);
    if (r > radius + 2.0f || v.y < -12.0f) return vec4(0.0f);
    float phi = std::atan2(v.x, v.y) * 180.0f / kPi;  // 0 up, +90 right: the negated arrow angle
    // The ground for directions no section holds, such as those just below the centre line; the
    // flat gold edge covers nearly all of it.
    vec4 c{0.2f, 0.2f, 0.3f, 1.0f};
    for (const FortuneWheelConfig& s : sections)
      if (s.fromAngle <= phi && phi < s.toAngle) c = SectionColour(s.multiply);
    // lighter towards the rim
    c = vec4(glm::mix(vec3(c) * 0.85f, vec3(c), std::clamp(r / radius, 0.0f, 1.0f)), 1.0f);
    for (const FortuneWheelConfig& s : sections) {
      float a = s.fromAngle * kPi / 180.0f;
      vec2 dir{std::sin(a), std::cos(a)};
      // The cross product with a unit vector is the distance from the line through the centre, so
      // the seam is about 6 pixels wide. The dot product keeps only the half on the section's
      // side, or each seam would run on through the centre. The start of the first section, at
      // -90.5, gets none, since it lies on the flat edge.
      float seam = std::abs(v.x * dir.y - v.y * dir.x);
      if (glm::dot(v, dir) > 0 && std::abs(s.fromAngle) < 89.0f) c = Over(c, vec4(1.0f), Coverage(seam - 3.0f));
    }
    // A gold band from 368 to 388 pixels out, then a thin dark line along its outer border.
    float rim = std::abs(r - (radius - 10.0f)) - 10.0f;
    c = Over(c, vec4(1.0f, 0.82f, 0.3f, 1.0f), Coverage(rim));
    c = Over(c, vec4(0.55f, 0.35f, 0.05f, 1.0f), Coverage(std::abs(r - radius) - 2.0f));
    // the flat bottom edge
    c = Over(c, vec4(1.0f, 0.82f, 0.3f, 1.0f), Coverage(std::abs(v.y + 2.0f) - 9.0f));
    // Cuts the outline last, so that the rim and edge colours painted above cannot spill past the
    // disc.
    c.a *= Coverage(r - radius) * Coverage(-v.y - 12.0f);
    return c;
  });
}

// The needle points up from its hub at the bottom.
engine::TexturePtr DrawWheelArrow() {
  const int aw = 90, ah = 400;
  return ui::Picture("WheelArrow", aw, ah, [=](float x, float y) {
    vec2 p{x - aw * 0.5f, ah - y};  // from the hub's centre line, up
    // The hub is a disc of radius 40 centred 45 pixels above the picture's bottom. BuildWheel sets
    // the arrow's pivot to that same point.
    float hub = glm::length(p - vec2(0.0f, 45.0f)) - 40.0f;
    float t = std::clamp((p.y - 45.0f) / (ah - 60.0f), 0.0f, 1.0f);
    // The half width shrinks from 28 at the hub to 2 near the tip, where t reaches 1 at a height
    // of 385.
    float half = 26.0f * (1.0f - t) + 2.0f;
    // The larger of several distances is the overlap of the shapes, here the taper between heights
    // 45 and 392. The smaller, on the next line, joins blade and hub into one outline.
    float blade = std::max(std::abs(p.x) - half, std::max(45.0f - p.y, p.y - (ah - 8.0f)));
    float shape = std::min(hub, blade);
    vec4 c = vec4(0.25f, 0.05f, 0.05f, Coverage(shape));
    // The same outline drawn in by 5 pixels, so the dark colour below remains as a border. The
    // gold disc after it has a radius of 24.
    c = Over(c, vec4(0.92f, 0.18f, 0.15f, 1.0f), Coverage(shape + 5.0f));
    c = Over(c, vec4(1.0f, 0.85f, 0.3f, 1.0f), Coverage(hub + 16.0f));
    return c;
  });
}

void RegisterWheelArt(const std::vector<FortuneWheelConfig>& sections) {
  DrawnWheel& drawn = Drawn();
  auto face = engine::LoadTextureOr(kWheelFace, [&] {
    // The face is redrawn only when the sections differ from those it was painted for, so the copy
    // of the sections must be updated together with it. The arrow does not depend on them and is
    // drawn once.
    if (!drawn.face || !SameSections(drawn.sections, sections)) {
      drawn.face = DrawWheelFace(sections);
      drawn.sections = sections;
    }
    return drawn.face;
  });
  auto faceSprite = std::make_shared<engine::Sprite>();
  faceSprite->name = kWheelFace;
  faceSprite->texture = face;
  engine::SpriteAssets::Register(kWheelFace, faceSprite);

  auto arrow = engine::LoadTextureOr(kWheelArrow, [&] {
    if (!drawn.arrow) drawn.arrow = DrawWheelArrow();
    return drawn.arrow;
  });
  auto arrowSprite = std::make_shared<engine::Sprite>();
  arrowSprite->name = kWheelArrow;
  arrowSprite->texture = arrow;
  engine::SpriteAssets::Register(kWheelArrow, arrowSprite);
}

// The art must be registered before the Load calls below ask for it by name.
FortuneWheel* BuildWheel(GameObject* panel) {
  const std::vector<FortuneWheelConfig> sections = WheelSections();
  RegisterWheelArt(sections);
  auto* go = GameObject::Create("FortuneWheel", panel->transform());
  ui::Place(go, kCentre, kWheelCentre, {2 * kWheelRadius, kWheelRadius});
  // With the pivot at the bottom middle, kWheelCentre is the centre of the disc. Face, labels and
  // arrow all anchor to that point, so their positions are offsets from the hub.
  go->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
  auto* wheel = go->AddComponent<FortuneWheel>();
  wheel->rewards = sections;

  auto* face = GameObject::Create("Face", go->transform());
  // The picture is larger than the disc in it, so the image is scaled up to give the disc a radius
  // of exactly 340: about 701 by 368, moved down 10.5 so that the disc's centre falls on the
  // pivot.
  auto* faceRect = ui::Place(face, {0.5f, 0.0f}, {0.0f, -12.0f * kWheelRadius / 388.0f},
                             {2 * kWheelRadius * 800.0f / 776.0f, kWheelRadius * 420.0f / 388.0f});
  faceRect->pivot = {0.5f, 0.0f};
  auto* faceImage = face->AddComponent<engine::Image>();
  faceImage->sprite = engine::SpriteAssets::Load(kWheelFace);
  faceImage->raycastTarget = false;

  // A multiplier label in the middle of each section's slice.
  for (size_t i = 0; i < sections.size(); ++i) {
    const FortuneWheelConfig& s = sections[i];
    // For the first section, -90.5 to -54, the middle is -72.25 degrees, which puts the label at
    // about (-227, 73). The x5 label sits straight up at (0, 238). The clamp keeps a label from
    // dropping below the flat edge.
    float mid = std::clamp((s.fromAngle + s.toAngle) * 0.5f, -90.0f, 90.0f) * kPi / 180.0f;
    float reach = kWheelRadius * 0.7f;
    vec2 at{std::sin(mid) * reach, std::cos(mid) * reach};
    int size = s.multiply >= 5 ? 84 : 64;
    ui::Label(go, "X" + std::to_string(i), "x" + std::to_string(s.multiply), size, {0.5f, 0.0f}, at,
              {180.0f, 110.0f}, engine::TextStyle::Title);
  }

  auto* arrow = GameObject::Create("Arrow", go->transform());
  auto* arrowRect = ui::Place(arrow, {0.5f, 0.0f}, {0.0f, 0.0f}, {76.0f, kWheelRadius * 0.92f});
  // Puts the turning point on the hub's centre, so the needle swings round it. A designer's arrow
  // needs its hub at the same relative height, 45 of 400.
  arrowRect->pivot = {0.5f, 45.0f / 400.0f};
  auto* arrowImage = arrow->AddComponent<engine::Image>();
  arrowImage->sprite = engine::SpriteAssets::Load(kWheelArrow);
  arrowImage->raycastTarget = false;
  wheel->arrow = arrow->transform();
  return wheel;
}

// The object is only a small origin with no picture of its own; the effect holds the sprite, the
// count and the distance.
CollectEffect* Burst(GameObject* parent, const char* name, const char* sprite, vec2 at, int count, float distance) {
  auto* go = GameObject::Create(name, parent->transform());
  ui::Place(go, kCentre, at, {10.0f, 10.0f});
  auto* effect = go->AddComponent<CollectEffect>();
  effect->sprite = engine::SpriteAssets::Load(sprite);
  effect->count = count;
  effect->distance = distance;
  return effect;
}

// The content both result popups share, on the frame's panel.
template <class T>
T* BuildResult(engine::Transform* parent, const char* name, const char* title, vec4 headerColour) {
  // T has to offer every field set below under the same name, as both result popups do. The
  // frame's title and body stay empty because the ribbon carries the title.
  PopupFrame frame = BuildPopupFrame(parent, name, "", "", kPanelSize);
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<T>();
  popup->MainObj = frame.panel;
  GameObject* panel = frame.panel;

  engine::Image* ribbon = ui::Panel(panel, "Ribbon", {0.5f, 1.0f}, {0.0f, 0.0f}, {820.0f, 170.0f},
                                    engine::PanelStyle::Pill, headerColour);
  ribbon->raycastTarget = false;
  ui::Label(ribbon->gameObject(), "Title", title, 96, engine::TextStyle::Title);
  ui::Icon(panel, "StarLeft", ui::Icons::Star, {0.5f, 1.0f}, {-400.0f, 10.0f}, {120.0f, 120.0f});
  ui::Icon(panel, "StarRight", ui::Icons::Star, {0.5f, 1.0f}, {400.0f, 10.0f}, {120.0f, 120.0f});

  // Dark texts on the popup's light card.
  ui::Label(panel, "Reward", "REWARD", 44, kCentre, {0.0f, 445.0f}, {500.0f, 60.0f}, engine::TextStyle::Dark);
  ui::Icon(panel, "GemIcon", ui::Icons::Gem, kCentre, {-170.0f, 350.0f}, {124.0f, 124.0f});
  popup->gemEarnInLevelText = ui::Label(panel, "GemEarn", "+0", 100, kCentre, {60.0f, 350.0f}, {380.0f, 124.0f},
                                        engine::TextStyle::Gold);

  popup->fortuneWheel = BuildWheel(panel);
  popup->tutorial = ui::Label(panel, "Tutorial", "Tap CLAIM to stop the arrow!", 40, kCentre, {0.0f, -145.0f},
                              {800.0f, 60.0f}, engine::TextStyle::Dark)
                        ->gameObject();

  engine::Button* more = ui::Button(panel, "MoreGemButton", kCentre, {0.0f, -268.0f}, {640.0f, 170.0f},
                                    engine::SkinColor::Green, "");
  GameObject* moreGo = more->gameObject();
  ui::Label(moreGo, "Caption", "CLAIM", 40, {0.5f, 1.0f}, {0.0f, -38.0f}, {400.0f, 50.0f});
  popup->adIcon = ui::Icon(moreGo, "AdIcon", ui::Icons::Video, {0.0f, 0.5f}, {80.0f, 4.0f}, {100.0f, 100.0f})
                      ->gameObject();
  popup->watchAdsGemText = ui::Label(moreGo, "Value", "0", 76, {0.5f, 0.5f}, {-10.0f, -18.0f}, {340.0f, 96.0f});
  ui::Icon(moreGo, "GemIcon", ui::Icons::Gem, {1.0f, 0.5f}, {-90.0f, -14.0f}, {90.0f, 90.0f});
  moreGo->AddComponent<ButtonAd>();  // the HUD puts it into its loading state while a video loads
  popup->moreGemButton = more;

  engine::Button* skip = ui::Button(panel, "SkipButton", kCentre, {0.0f, -458.0f}, {500.0f, 104.0f},
                                    engine::SkinColor::Grey, "COLLECT", 42);
  popup->skipButton = skip;
  popup->skipButtonCanvasGroup = skip->gameObject()->AddComponent<engine::CanvasGroup>();
  // Relies on ui::Button naming its caption child "Label"; the chain goes straight through the
  // result, so that name must not change.
  popup->skipText = skip->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();

  // Starts from the same point as the gem icon above, so moving the icon means moving this too.
  popup->effect = Burst(panel, "Effect", ui::Icons::Gem, {-170.0f, 350.0f}, 12, 300.0f);
  popup->effect2 = Burst(panel, "Effect2", ui::Icons::Star, {0.0f, 350.0f}, 10, 460.0f);
  // Moves the panel with everything on it, since its children are placed relative to it.
  panel->GetComponent<engine::RectTransform>()->anchoredPosition.y = kPanelRise;

  // Below the panel, above the banner: the promoted games, at 0.6 of their own size.
  auto* promo = GameObject::Create("CrossPromo", frame.root->transform());
  // Hangs on the root and not on the panel, so the rise is added by hand: 100 - 580 - 125 gives
  // -605. At scale 0.6 the area is 198 high and starts about 26 below the panel's bottom edge.
  ui::Place(promo, {0.5f, 0.5f}, {0.0f, kPanelRise - kPanelSize.y / 2 - 125.0f}, {900.0f, 330.0f});
  promo->transform()->SetLocalScale(glm::vec3(0.6f));
  BuildCrossPromoArea(promo->transform());
  popup->crossPromoContainer = promo;
  return popup;
}
}  // namespace

// Each section must start where the one before it ends. The face tests from <= angle < to, so 18
// degrees belongs to the x3 on the right, a gap would show the dark ground, and in an overlap the
// later section would win.
std::vector<FortuneWheelConfig> WheelSections() {
  // The ends reach half a degree past the sweep, so the arrow at rest on either edge
  // still lands on a section.
  return {{-90.5f, -54.0f, 2}, {-54.0f, -18.0f, 3}, {-18.0f, 18.0f, 5}, {18.0f, 54.0f, 3}, {54.0f, 90.5f, 2}};
}

void BuildResultPopups(engine::Transform* parent, PopupController& popups) {
  ui::RegisterIcons();
  popups.PopupVictory = BuildResult<PopupVictory>(parent, "PopupVictory", "VICTORY!", Palette::Green);
  // The wheel's tutorial, with its hand over everything else of the popup.
  GameObject* victory = popups.PopupVictory->gameObject();
  // Added once the popup's content exists, so that it comes after it and is drawn on top.
  popups.PopupVictory->freeSpinTutorial =
      BuildTutorialFromAsset(TutorialNames::VictoryAsset, victory, victory, victory);

  auto* defeat = BuildResult<PopupDefeat>(parent, "PopupDefeat", "DEFEAT", Palette::Red);
  // The retry sits between the claim and the collect buttons.
  defeat->retryButton = ui::Button(defeat->MainObj, "RetryButton", kCentre, {0.0f, -418.0f}, {500.0f, 100.0f},
                                   engine::SkinColor::Orange, "RETRY BOSS", 48);
  // Makes room for the retry button, which reaches down to -468. At -526 with a height of 90 the
  // collect button runs from -481 to -571, still inside the panel's bottom edge at -580.
  if (auto* skipRect = defeat->skipButton->GetComponent<engine::RectTransform>()) {
    skipRect->anchoredPosition.y = -526.0f;
    skipRect->sizeDelta.y = 90.0f;
  }
  // Starts hidden, with its place already cleared, so showing it needs no new layout.
  defeat->retryButton->gameObject()->SetActive(false);
  popups.PopupDefeat = defeat;

  PopupFrame frame = BuildPopupFrame(parent, "PopupBoss", "",
                                     "A mighty boss guards this level.\nBeat it for a big gem reward!",
                                     {880.0f, 760.0f});
  auto* boss = frame.root->AddComponent<PopupBoss>();
  boss->MainObj = frame.panel;
  // Unlike the result popups, this one keeps the frame's body text, as its description.
  boss->descText = frame.body;
  engine::Image* ribbon = ui::Panel(frame.panel, "Ribbon", {0.5f, 1.0f}, {0.0f, 0.0f}, {760.0f, 160.0f},
                                    engine::PanelStyle::Pill, Palette::Red);
  ribbon->raycastTarget = false;
  ui::Label(ribbon->gameObject(), "Title", "BOSS LEVEL", 88, engine::TextStyle::Title);
  ui::Icon(frame.panel, "StarLeft", ui::Icons::Star, {0.5f, 1.0f}, {-370.0f, 10.0f}, {110.0f, 110.0f});
  ui::Icon(frame.panel, "StarRight", ui::Icons::Star, {0.5f, 1.0f}, {370.0f, 10.0f}, {110.0f, 110.0f});
  // The ribbon ends 380 to the right of the middle and this button begins there, its top just
  // under the star. Widening either makes them overlap.
  boss->BtnClose = ui::Button(frame.panel, "BtnClose", {1.0f, 1.0f}, {-10.0f, -120.0f}, {100.0f, 108.0f},
                              engine::SkinColor::Grey, "");
  ui::Icon(boss->BtnClose->gameObject(), "Icon", "UI/Skin/Close", {0.5f, 0.5f}, {0.0f, 6.0f}, {60.0f, 60.0f});
  boss->btnPlay = ui::Button(frame.panel, "BtnPlay", {0.5f, 0.0f}, {0.0f, 140.0f}, {500.0f, 160.0f},
                             engine::SkinColor::Red, "FIGHT BOSS", 60);
  boss->btnPlay->gameObject()->AddComponent<ButtonAd>();
  popups.PopupBoss = boss;
}

}  // namespace content

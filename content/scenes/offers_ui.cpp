/*
 * Builds the unit offers entirely in code: a prefab for each race and level, the hidden templates
 * the offer manager picks from, and the offer popup. BuildOffers drives it in a fixed order,
 * because the templates are instantiated by prefab name and so the prefabs must be registered
 * first. OfferPrefabName is the one place that forms those names, used for registering, for
 * loading and by the offer object itself. Whatever has to change later, such as the video counter,
 * the portrait, the stats and the button, is handed over through the public fields of
 * UnitOfferItem, PopupOffer and OfferManager.
 */
#include "content/scenes/offers_ui.h"

#include <string>

#include "content/pieces/popup_piece.h"
#include "content/ui/ui_kit.h"
#include "content/units/figure_builder.h"
#include "content/units/unit_prefabs.h"
#include "game/config/const.h"
#include "game/config/game_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "ui/offers/offer_manager.h"
#include "ui/offers/popup_offer.h"
#include "ui/offers/unit_offer_item.h"
#include "ui/popups/popup_controller.h"
#include "ui/widgets/button_ad.h"
#include "ui/widgets/ping_pong_effect.h"

namespace content {

namespace {
using engine::GameObject;
using engine::PrimitiveType;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Used as an anchor: a position given with it is an offset from the middle of the parent, with y
// going up.
constexpr vec2 kCentre{0.5f, 0.5f};
const vec2 kPanel{920.0f, 1200.0f};

const vec4 kPedestal = Rgb(120, 84, 200);
const vec4 kPedestalTop = Rgb(250, 205, 70);
// Glow and beam have a low alpha: the beam stands around the figure, which has to show through it.
const vec4 kGlow{1.0f, 0.85f, 0.3f, 0.38f};
const vec4 kBeam{1.0f, 0.92f, 0.55f, 0.14f};
const vec4 kBadge = Rgb(230, 60, 70);

// The level here counts from 0, so the first melee offer is "Offers/Melee/0", although the player
// sees it as level 1.
std::string OfferPrefabName(Race race, int level) {
  return std::string(OfferPrefabRoot()) + ToString(race) + "/" + std::to_string(level);
}

// Makes a new material on each call, so recolouring one shape leaves the others alone. Without a
// texture the plain colour is used.
engine::MaterialPtr Unlit(const vec4& color, const engine::TexturePtr& texture = nullptr) {
  auto material = std::make_shared<engine::Material>("Offer", color);
  material->shader = "Unlit";
  if (texture) material->SetMainTexture(texture);
  return material;
}

// Position, scale and angles are all local to the parent, so the whole offer moves and scales with
// its root.
GameObject* Shape(engine::Transform* parent, const std::string& name, PrimitiveType type, const vec3& position,
                  const vec3& scale, const engine::MaterialPtr& material, const vec3& euler = vec3(0.0f)) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  go->transform()->SetLocalScale(scale);
  go->transform()->SetLocalEulerAngles(euler);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetPrimitive(type);
  renderer->SetSharedMaterial(material);
  return go;
}

// Gold sparkles rising off the pedestal, without end.
void AddSparkles(engine::Transform* parent) {
  auto* go = GameObject::Create("Sparkles", parent);
  go->transform()->SetLocalPosition({0.0f, 0.25f, 0.0f});
  // Tips the emitter's cone from pointing forward to pointing up.
  go->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->loop = true;
  ps->duration = 2.0f;
  ps->startLifetime = 1.4f;
  ps->startSpeed = 0.9f;
  ps->startSize = 0.09f;
  ps->startColor = {1.0f, 0.9f, 0.45f, 1.0f};
  // Nine sparkles a second living 1.4 seconds make about 13 alive at once, so the limit of 24
  // below is not reached. Raising the rate or the lifetime needs a look at that limit too.
  ps->rateOverTime = 9.0f;
  ps->coneAngle = 12.0f;
  ps->coneRadius = 0.36f;
  ps->maxParticles = 24;
}

// The offer object of a kind: pedestal, glow, figure, video badge with the counter, and
// the collider that takes the touch.
void BuildOfferObject(GameObject& root, Race race, int level) {
  // The object's name counts levels from 1, while item->level and the prefab name count from 0:
  // melee level 4 is called "Offer Melee 5" and comes from "Offers/Melee/4".
  root.SetName("Offer " + ToString(race) + " " + std::to_string(level + 1));
  engine::Transform* t = root.transform();
  auto* item = root.AddComponent<UnitOfferItem>();
  item->race = race;
  item->level = level;
  // This looks up the very prefab whose builder is running, so the lookup must not run the builder
  // itself, or it would recurse without end.
  item->prefab = engine::Resources::LoadPrefab(OfferPrefabName(race, level));

  // The heights are stacked by hand, with a cylinder reaching one unit up and down at scale 1: the
  // pedestal fills 0 to 0.2, its top 0.193 to 0.217, and the figure stands at 0.22. Change one and
  // the others must follow, or the figure sinks in or floats.
  Shape(t, "Glow", PrimitiveType::Cylinder, {0.0f, 0.01f, 0.0f}, {1.3f, 0.005f, 1.3f}, Unlit(kGlow));
  Shape(t, "Pedestal", PrimitiveType::Cylinder, {0.0f, 0.1f, 0.0f}, {0.86f, 0.1f, 0.86f},
        std::make_shared<engine::Material>("OfferPedestal", kPedestal));
  Shape(t, "PedestalTop", PrimitiveType::Cylinder, {0.0f, 0.205f, 0.0f}, {0.74f, 0.012f, 0.74f},
        std::make_shared<engine::Material>("OfferPedestalTop", kPedestalTop));
  Shape(t, "Beam", PrimitiveType::Cylinder, {0.0f, 0.95f, 0.0f}, {0.78f, 0.7f, 0.78f}, Unlit(kBeam));
  AddSparkles(t);

  // The unit faces the camera, a little smaller than on the board, and breathes.
  auto* figure = GameObject::Create("Figure", t);
  figure->transform()->SetLocalPosition({0.0f, 0.22f, 0.0f});
  figure->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  figure->transform()->SetLocalScale(vec3(0.82f));
  BuildUnitFigure(figure->transform(), race, level);
  auto* breathe = figure->AddComponent<PingPongEffect>();
  breathe->scaleAmount = 0.06f;
  breathe->speed = 0.8f;

  // The unit's level over its head, as the board's units carry theirs.
  auto* levelLabel = GameObject::Create("Level", t);
  levelLabel->transform()->SetLocalPosition({0.0f, 1.55f, 0.0f});
  auto* number = levelLabel->AddComponent<engine::TextMesh>();
  number->text = std::to_string(level + 1);
  number->fontSize = 10;
  number->characterSize = 0.42f;
  number->color = {1.0f, 0.86f, 0.25f, 1.0f};
  number->bold = true;
  number->outlineWidth = 0.14f;
  number->outlineColor = {0.12f, 0.08f, 0.2f, 1.0f};
  number->faceCamera = true;

  // The badge over it: a video sign and the videos watched ("3/10").
  auto* badge = GameObject::Create("Badge", t);
  badge->transform()->SetLocalPosition({0.0f, 2.05f, 0.0f});
  auto* sign = badge->AddComponent<engine::TextMesh>();
  sign->text = "\xE2\x96\xB6";  // the play sign of a video
  sign->fontSize = 10;
  sign->characterSize = 0.4f;
  sign->color = {1.0f, 1.0f, 1.0f, 1.0f};
  sign->bold = true;
  sign->outlineWidth = 0.22f;
  sign->outlineColor = kBadge;
  sign->faceCamera = true;
  // The sign and the counter stand at the same point, since the counter is a child of the badge
  // with no position of its own. Only their opposite face offsets keep them side by side.
  sign->faceOffset = {-0.5f, 0.0f};
  auto* counter = GameObject::Create("Counter", badge->transform())->AddComponent<engine::TextMesh>();
  counter->text = "0/10";
  counter->fontSize = 10;
  counter->characterSize = 0.34f;
  counter->color = {1.0f, 1.0f, 1.0f, 1.0f};
  counter->bold = true;
  counter->outlineWidth = 0.16f;
  counter->outlineColor = {0.16f, 0.08f, 0.22f, 1.0f};
  counter->faceCamera = true;
  counter->faceOffset = {0.12f, 0.0f};
  // The item reaches its counter through this field; "0/10" is just the text it starts with.
  item->counterText = counter;

  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  // Centre 1.0 and height 2.1 span -0.05 to 2.05, from under the pedestal up to the badge, so one
  // box takes a touch on any part of the figure.
  collider->SetCenter({0.0f, 1.0f, 0.0f});
  collider->SetSize({1.1f, 2.1f, 1.1f});
}

// Registers a builder for every level, including those below the first one offered. Race and level
// are captured by value because the builders are kept after the loop has ended. MAX_UNIT_LEVEL is
// a count, so the last level is one less.
void RegisterOfferPrefabs() {
  for (Race race : {Race::Melee, Race::Ranger})
    for (int level = 0; level < CONST::MAX_UNIT_LEVEL; ++level)
      engine::Resources::RegisterPrefab(OfferPrefabName(race, level),
                                        [race, level](GameObject& root) { BuildOfferObject(root, race, level); });
}

// The templates of one race, in rising level order from minOfferUnitLevel - 1 up to the
// catalog's top, under an inactive holder (they are never shown themselves).
std::vector<UnitOfferItem*> BuildTemplates(engine::Transform* holder, Race race) {
  std::vector<UnitOfferItem*> offers;
  // minOfferUnitLevel counts from 1: a value of 5 starts at level 4, and 0 or less is held at
  // level 0. A value above MAX_UNIT_LEVEL leaves the list empty.
  const int first = std::max(0, GameConfig::Instance().minOfferUnitLevel - 1);
  for (int level = first; level < CONST::MAX_UNIT_LEVEL; ++level)
    if (auto* offer = engine::InstantiateAs<UnitOfferItem>(engine::Resources::LoadPrefab(OfferPrefabName(race, level)),
                                                            holder))
      offers.push_back(offer);
  // A position in the list is not a level: the list starts at the first offered level, and a
  // template that could not be made is skipped. Read the level from the item.
  return offers;
}

// A small inset box with a caption and a gold value (damage, health).
engine::Text* StatBox(GameObject* panel, const std::string& name, const std::string& caption, vec2 position) {
  // Only the value label is returned, for the popup to fill in; the caption stays as built.
  GameObject* box = ui::Panel(panel, name, kCentre, position, {360.0f, 170.0f}, engine::PanelStyle::Inset)->gameObject();
  ui::Label(box, "Caption", caption, 38, kCentre, {0.0f, 42.0f}, {330.0f, 60.0f}, engine::TextStyle::Dark);
  return ui::Label(box, "Value", "0", 64, kCentre, {0.0f, -28.0f}, {330.0f, 90.0f}, engine::TextStyle::Gold);
}

PopupOffer* BuildPopup(engine::Transform* parent) {
  PopupFrame frame = BuildPopupFrame(parent, "PopupOffer", "SPECIAL OFFER", "", kPanel);
  // The frame brings a body text, but this popup lays out its own content on the panel, so the
  // body is hidden.
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<PopupOffer>();
  popup->MainObj = frame.panel;
  popup->BtnClose = AddPopupCloseButton(frame);
  GameObject* panel = frame.panel;

  // The portrait in a well with light rays behind it.
  GameObject* avatarParent =
      ui::Panel(panel, "AvatarWell", kCentre, {0.0f, 245.0f}, {520.0f, 450.0f}, engine::PanelStyle::Inset)->gameObject();
  // Made before the avatar, because later siblings are drawn over earlier ones.
  auto* rays = ui::Icon(avatarParent, "Rays", ui::Icons::Star, kCentre, {0.0f, 0.0f}, {410.0f, 410.0f});
  rays->color = {1.0f, 0.9f, 0.5f, 0.35f};
  auto* avatarGo = GameObject::Create("UnitAvatar", avatarParent->transform());
  ui::Place(avatarGo, kCentre, {0.0f, 0.0f}, {420.0f, 420.0f});
  popup->unitAvatar = avatarGo->AddComponent<engine::Image>();
  popup->unitAvatar->preserveAspect = true;
  popup->unitAvatar->raycastTarget = false;

  popup->unitName = ui::Label(panel, "UnitName", "", 66, kCentre, {0.0f, -40.0f}, {800.0f, 90.0f},
                              engine::TextStyle::Dark);
  popup->unitDamage = StatBox(panel, "Damage", "DAMAGE", {-200.0f, -180.0f});
  popup->unitHealth = StatBox(panel, "Health", "HEALTH", {200.0f, -180.0f});

  engine::Button* ads = ui::Button(panel, "AdsButton", kCentre, {0.0f, -400.0f}, {640.0f, 190.0f},
                                   engine::SkinColor::Green, "");
  GameObject* adsGo = ads->gameObject();
  // The icon covers 40 to 150 from the button's left edge. The texts are 440 wide and shifted 55
  // to the right, so they begin at 155 and just clear it.
  ui::Icon(adsGo, "AdIcon", ui::Icons::Video, {0.0f, 0.5f}, {95.0f, 0.0f}, {110.0f, 110.0f});
  ui::Label(adsGo, "Label", "GET IT", 62, kCentre, {55.0f, 22.0f}, {440.0f, 90.0f});
  popup->adsCountText = ui::Label(adsGo, "Count", "(0/10)", 48, kCentre, {55.0f, -40.0f}, {440.0f, 70.0f},
                                  engine::TextStyle::Gold);
  adsGo->AddComponent<ButtonAd>()->isPingPong = true;
  popup->adsButton = ads;
  return popup;
}

}  // namespace

// Ends with the slash, so a name is formed by appending the race straight to it.
const char* OfferPrefabRoot() { return "Offers/"; }

// Fills popups.PopupOffer and the manager's two lists. Without a mainObject the manager is created
// with no parent, and the paths in OfferNames then no longer lead to it.
void BuildOffers(GameObject* mainObject, engine::Transform* popupParent, PopupController& popups) {
  ui::RegisterIcons();
  RegisterOfferPrefabs();
  popups.PopupOffer = BuildPopup(popupParent);

  auto* managerObject = GameObject::Create("OfferManager", mainObject ? mainObject->transform() : nullptr);
  auto* manager = managerObject->AddComponent<OfferManager>();
  auto* holder = GameObject::Create("Templates", managerObject->transform());
  // Switched off before it is filled, so no template is active in the scene even for a moment. The
  // templates themselves are not switched off here; it is the holder that hides them.
  holder->SetActive(false);
  manager->meleeOffers = BuildTemplates(holder->transform(), Race::Melee);
  manager->rangerOffers = BuildTemplates(holder->transform(), Race::Ranger);
}

}  // namespace content

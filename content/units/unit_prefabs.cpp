/*
 * Registers builder functions under prefab names and, when one runs, assembles a figure from
 * primitives and wraps it into a unit, projectile, effect or boss. RegisterUnitPrefabs comes
 * first: it renews the shared stat records and hands each one both to a template's builder and to
 * the list that AddUnitCatalog later copies from, so the catalog and the units point at the same
 * record. Builders look up effects and projectiles by name only when they run, so those names must
 * be registered by then. Units of both races and the bosses all pass through FinishUnit, which
 * adds the components around the finished model.
 */
#include "content/units/unit_prefabs.h"

#include "content/units/unit_look.h"
#include "platform/render/blob_shadow.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "content/units/figure_builder.h"
#include "content/units/figure_portrait.h"
#include "content/units/unit_avatar.h"
#include "content/units/unit_sounds.h"
#include "content/units/unit_body.h"
#include "content/units/unit_stats.h"
#include "game/config/const.h"
#include "game/enemies/fracture_break_eff.h"
#include "game/units/projectile.h"
#include "game/units/unit.h"
#include "platform/bt/behavior_tree.h"
#include "platform/engine/debug.h"
#include "platform/engine/resources.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using P = PrimitiveType;

// Goes in step with kBosses: RegisterBoss reads both at id - 1, so id 3 pairs "Raptor1" with the
// third look. Reordering one array alone gives names the wrong figures.
const char* const kBossPrefabNames[5] = {"Ceberus", "Green Dragon", "Raptor1", "Raptor2", "Red Dragon"};

namespace {
// A unit kind's portrait, drawn the first time a unit of that kind is made (not at start:
// most kinds never appear in a run), then shared by every unit of the kind.
std::function<engine::SpritePtr()> AvatarOnFirstUse(std::string name, Race race, glm::vec4 color) {
  // The sprite sits behind a shared pointer because the returned function is copied into the
  // prefab builder: every copy then sees the same slot, and a portrait drawn through one is found
  // by the others.
  auto drawn = std::make_shared<engine::SpritePtr>();
  return [drawn, name = std::move(name), race, color] {
    // Only a non-null sprite counts as drawn; after a null result the next call tries again.
    if (!*drawn) *drawn = MakeUnitAvatar(name, race, color);
    return *drawn;
  };
}

// One colour per level, so a merge always shows a new figure.
const std::array<glm::vec4, 11> kBeastSkin = {Rgb(120, 190, 80),  Rgb(150, 160, 60), Rgb(60, 170, 150), Rgb(70, 120, 210),
                                              Rgb(140, 90, 200),  Rgb(200, 80, 170), Rgb(210, 60, 60),  Rgb(230, 140, 40),
                                              Rgb(230, 200, 60),  Rgb(60, 60, 70),   Rgb(235, 235, 240)};
// Indexed by level with no bounds check, as kBeastSkin is, so CONST::MAX_UNIT_LEVEL may not go
// above 11 without more colours in both arrays.
const std::array<glm::vec4, 11> kHumanCloth = {Rgb(90, 140, 220), Rgb(60, 170, 110), Rgb(200, 170, 60), Rgb(190, 80, 60),
                                               Rgb(130, 90, 180), Rgb(60, 160, 180), Rgb(180, 60, 120), Rgb(90, 90, 100),
                                               Rgb(220, 120, 40), Rgb(40, 60, 120),  Rgb(230, 210, 120)};
const glm::vec4 kSkin = Rgb(240, 200, 160);
const glm::vec4 kDark = Rgb(30, 30, 35);
const glm::vec4 kIvory = Rgb(240, 235, 210);
const glm::vec4 kWood = Rgb(130, 85, 45);
const glm::vec4 kSteel = Rgb(150, 155, 165);

// The shared records of the catalog, made afresh by every RegisterUnitPrefabs.
std::vector<UnitStatPtr>& Records(Race race) {
  // Function statics, returned by reference, so registering and filling the catalog work on the
  // same lists. Clearing a list drops only its own references: a builder or unit that holds an
  // older record keeps it alive.
  static std::vector<UnitStatPtr> melee, ranger;
  return race == Race::Melee ? melee : ranger;
}

// Level 0 gives 0.7 and level 10 gives 1.2. The collider sizes are multiplied by this too, so a
// higher level is also a bigger body in the fight.
float FigureScale(int level) { return 0.7f + 0.05f * static_cast<float>(level); }

// ---- effects and projectiles

std::string EffectName(const char* what) { return std::string("Effects/") + what; }

// With a rate of 0 all particles come from the burst, and maxParticles equals its count so that
// the whole burst fits.
void BuildBurst(GameObject& root, glm::vec4 color, int count, float speed, float size, float cone) {
  auto* ps = root.AddComponent<engine::ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.25f;
  ps->startLifetime = 0.35f;
  ps->startSpeed = speed;
  ps->startSize = size;
  ps->startColor = color;
  ps->rateOverTime = 0;
  ps->burstCount = count;
  ps->coneAngle = cone;
  ps->maxParticles = count;
  AddDisposable(root);
}

void RegisterEffects() {
  engine::Resources::RegisterPrefab(EffectName("MeleeHit"), [](GameObject& g) { BuildBurst(g, Rgb(255, 240, 200), 8, 2.5f, 0.12f, 40); });
  engine::Resources::RegisterPrefab(EffectName("Muzzle"), [](GameObject& g) { BuildBurst(g, Rgb(255, 220, 120), 6, 3.0f, 0.08f, 15); });
  engine::Resources::RegisterPrefab(EffectName("Explosion"), [](GameObject& g) { BuildBurst(g, Rgb(255, 150, 60), 14, 2.0f, 0.15f, 180); });
  // UnitLook asks for this one by its full name, "Effects/DeathPuff". The lifetime is raised after
  // BuildBurst, which adds the particle system and sets 0.35 on it.
  engine::Resources::RegisterPrefab(EffectName("DeathPuff"), [](GameObject& g) {
    BuildBurst(g, Rgb(235, 230, 220), 14, 1.2f, 0.45f, 180);
    g.GetComponent<engine::ParticleSystem>()->startLifetime = 0.55f;
  });
  engine::Resources::RegisterPrefab(EffectName("FireBreath"), [](GameObject& g) { BuildBurst(g, Rgb(255, 90, 30), 20, 4.0f, 0.25f, 20); });
}

struct ProjectileLook {
  const char* name;
  PrimitiveType shape;
  glm::vec3 scale;
  glm::vec4 color;
  float speed;
  float trailWidth;
};

// The order matters: ProjectileForLevel picks entries 0 to 2 by index, while the boss builder
// loads Fireball by name. Add new kinds at the end.
const ProjectileLook kProjectiles[] = {
    {"Arrow", P::Cube, {0.04f, 0.04f, 0.35f}, Rgb(140, 100, 60), 7.0f, 0.03f},
    {"Bullet", P::Sphere, {0.1f, 0.1f, 0.1f}, Rgb(255, 220, 80), 9.0f, 0.05f},
    {"Shell", P::Sphere, {0.2f, 0.2f, 0.2f}, Rgb(255, 120, 40), 6.0f, 0.1f},
    {"Fireball", P::Sphere, {0.45f, 0.45f, 0.45f}, Rgb(255, 80, 20), 5.0f, 0.25f},
};

// RegisterBoss spells out "Units/Projectile/Fireball" in full, so a change of this prefix has to
// be made there as well.
std::string ProjectileName(const ProjectileLook& p) { return std::string("Units/Projectile/") + p.name; }

void RegisterProjectiles() {
  for (const auto& look : kProjectiles) {
    engine::Resources::RegisterPrefab(ProjectileName(look), [look](GameObject& root) {
      root.SetTag("Projectile");
      Part(root.transform(), "Shape", look.shape, {0, 0, 0}, look.scale, look.color);
      auto* trail = GameObject::Create("Trail", root.transform())->AddComponent<engine::TrailRenderer>();
      trail->time = 0.2f;
      trail->SetWidth(look.trailWidth);
      trail->startColor = look.color;
      // The same colour with zero alpha, so the trail fades out without shifting towards another
      // hue.
      trail->endColor = glm::vec4(glm::vec3(look.color), 0.0f);
      auto* shadow = root.AddComponent<engine::BlobShadow>();
      // Half the wider horizontal side, but at least 0.12 so that small shots still show a shadow:
      // a Bullet's 0.05 is raised to 0.12, an Arrow gets 0.175.
      shadow->radius = std::max(0.12f, std::max(look.scale.x, look.scale.z) * 0.5f);
      shadow->opacity = 0.3f;
      auto* p = root.AddComponent<Projectile>();
      // The length along z is left out on purpose of the size: an Arrow gets 0.04 * 0.6 + 0.05 =
      // 0.074 despite being 0.35 long, a Fireball 0.32.
      AddProjectileBody(root, std::max(look.scale.x, look.scale.y) * 0.6f + 0.05f);
      p->speed = look.speed;
      p->muzzleEffect = engine::Resources::LoadPrefab(EffectName("Muzzle"));
      p->explosionEffect = engine::Resources::LoadPrefab(EffectName("Explosion"));
      p->splatterSound = UnitSound("Splatter");
    });
  }
}

// Levels 0 to 3 shoot arrows, 4 to 7 bullets, 8 and up shells. BuildHuman cuts the weapons and
// RegisterHuman the sounds at the same levels, so change all three together.
engine::PrefabPtr ProjectileForLevel(int level) {
  const auto& look = kProjectiles[level < 4 ? 0 : level < 8 ? 1 : 2];
  return engine::Resources::LoadPrefab(ProjectileName(look));
}

// ---- the unit object around a figure

constexpr float kFigureLook = 1.3f;

// Filled by position from braced lists in RegisterBeast, RegisterHuman and RegisterBoss, so the
// field order is part of the contract: a field put in the middle shifts the values after it in all
// three.
struct UnitSetup {
  std::string unitName;
  int level;
  Race race;
  float height;   // of the figure, for the collider and the health bar
  float width;
  float depth;
  glm::vec3 shootPoint;
  engine::PrefabPtr projectile;
  engine::SpritePtr avatar;
  bool attackFx;
  float attackDelay;
  engine::AudioClipPtr attackSound;
};

// Expects a model already built under root, with sizes in body units, before kFigureLook. For a
// level 0 beast the height is 0.7: the collider gets 0.7, the figure is drawn 1.3 times as large,
// and the number's fallback height is 0.7 * 1.3 + 0.45 = 1.36.
Unit* FinishUnit(GameObject& root, GameObject* model, const UnitSetup& s, const UnitStatPtr& stat) {
  auto* ai = root.AddComponent<bt::BehaviorTree>();
  // The behaviour tree starts switched off, and nothing in this function turns it on.
  ai->SetEnabled(false);
  AddUnitBody(root, {s.width, s.height, s.depth});
  auto* unit = root.AddComponent<Unit>();
  unit->unitName = s.unitName;
  unit->level = s.level;
  unit->race = s.race;
  unit->stat = stat;
  unit->AI = ai;
  unit->animator = AddUnitAnimator(root);
  // UnitLook finds the parts to tint and flash through this model, and takes its local scale at
  // the first Update as the size to settle back to after the pop, so the enlargement below must be
  // done while building.
  unit->baseModel = model;
  // Figures are drawn a little larger than their bodies, so a level reads at a glance on
  // a phone; the collider (and so the fight) keeps the body's size.
  model->transform()->SetLocalScale(model->transform()->localScale() * kFigureLook);
  // Hung from the root and not from the model, so neither kFigureLook nor the pop-in punch moves
  // the point shots leave from.
  unit->shootPosition = Pivot(root.transform(), "ShootPosition", s.shootPoint)->transform();
  unit->projectile = s.projectile;
  unit->avatar = s.avatar;
  unit->hasAttackFx = s.attackFx;
  if (s.attackFx) unit->attackFx = engine::Resources::LoadPrefab(EffectName("MeleeHit"));
  unit->attackDelay = s.attackDelay;
  unit->attackSound = s.attackSound;
  auto* shadow = root.AddComponent<engine::BlobShadow>();
  // Taken from the longer side of the footprint: a level 0 beast is 0.77 deep, which gives 0.77 *
  // 0.75 + 0.1, about 0.68.
  shadow->radius = std::max(s.width, s.depth) * 0.75f + 0.1f;
  // The number stands just over the health bar.
  root.AddComponent<UnitLook>()->labelHeight = s.height * kFigureLook + 0.45f;
  return unit;
}

// ---- beasts (Melee)

void BuildBeast(Transform* model, int level, float k, glm::vec4 skin) {
  // Every offset and size is multiplied by k, so proportions stay the same at any scale. The
  // figure faces +z: the head is at 0.45, the tail at -0.52.
  Part(model, "Body", P::Sphere, {0, 0.45f * k, 0}, glm::vec3(0.5f, 0.45f, 0.8f) * k, skin);
  // The two weights add up to 1, which keeps the mix between ivory and the skin, alpha included.
  Part(model, "Belly", P::Sphere, {0, 0.38f * k, 0.02f * k}, glm::vec3(0.4f, 0.3f, 0.65f) * k, kIvory * 0.5f + skin * 0.5f);
  Part(model, "Head", P::Sphere, {0, 0.72f * k, 0.45f * k}, glm::vec3(0.36f) * k, skin);
  Part(model, "Snout", P::Cube, {0, 0.64f * k, 0.64f * k}, glm::vec3(0.22f, 0.12f, 0.2f) * k, Shade(skin, 0.85f));
  for (int side : {-1, 1}) {
    float x = static_cast<float>(side);
    Part(model, "Eye", P::Sphere, {0.1f * x * k, 0.8f * k, 0.6f * k}, glm::vec3(0.07f) * k, kDark);
    for (float z : {-0.22f, 0.22f})
      Part(model, "Leg", P::Cylinder, {0.18f * x * k, 0.15f * k, z * k}, glm::vec3(0.13f, 0.15f, 0.13f) * k, Shade(skin, 0.8f));
  }
  Part(model, "Tail", P::Cube, {0, 0.45f * k, -0.52f * k}, glm::vec3(0.12f, 0.12f, 0.4f) * k, Shade(skin, 0.9f), {-15, 0, 0});
  // Levels count from 0, so horns first show on "Dino 4". The extras add up: a level 9 beast has
  // horns, spikes and wings.
  if (level >= 3)  // horns
    for (int side : {-1, 1})
      Part(model, "Horn", P::Cylinder, {0.12f * static_cast<float>(side) * k, 0.92f * k, 0.45f * k},
           glm::vec3(0.05f, 0.1f, 0.05f) * k, kIvory, {-20, 0, 0});
  if (level >= 6)  // back spikes
    for (int i = 0; i < 3; ++i)
      Part(model, "Spike", P::Cube, {0, 0.88f * k, (0.2f - 0.2f * static_cast<float>(i)) * k}, glm::vec3(0.06f, 0.16f, 0.1f) * k,
           kIvory, {0, 0, 45});
  if (level >= 9)  // wings
    for (int side : {-1, 1})
      Part(model, "Wing", P::Cube, {0.42f * static_cast<float>(side) * k, 0.75f * k, -0.05f * k}, glm::vec3(0.5f, 0.03f, 0.35f) * k,
           Shade(skin, 0.7f), {0, 0, 20.0f * static_cast<float>(side)});
}

void RegisterBeast(int level, UnitStatPtr stat) {
  auto avatar = AvatarOnFirstUse("Dino " + std::to_string(level + 1), Race::Melee, kBeastSkin[static_cast<size_t>(level)]);
  // The builder keeps the record's pointer, not a copy of its values, so all units from this
  // template share one stat record.
  engine::Resources::RegisterPrefab(UnitPrefabName(Race::Melee, level), [level, stat, avatar](GameObject& root) {
    float k = FigureScale(level);
    auto* model = GameObject::Create("Model", root.transform());
    BuildBeast(model->transform(), level, k, kBeastSkin[static_cast<size_t>(level)]);
    // Done before FinishUnit, so the model is still without the kFigureLook enlargement. The
    // sprite is dereferenced here and must not be null; the avatar() call below returns the same
    // one.
    PaintPortraitOnce(*avatar(), *model);
    FinishUnit(root, model,
               {"Dino " + std::to_string(level + 1), level, Race::Melee, 1.0f * k, 0.6f * k, 1.1f * k, {0, 0.6f * k, 0.7f * k}, nullptr, avatar(),
                true, 0.3f, UnitSound("Bite")},
               stat);
  });
}

// ---- humans (Ranger)

void BuildHuman(Transform* model, int level, float k, glm::vec4 cloth) {
  for (int side : {-1, 1}) {
    float x = static_cast<float>(side);
    Part(model, "Leg", P::Cylinder, {0.09f * x * k, 0.22f * k, 0}, glm::vec3(0.1f, 0.22f, 0.1f) * k, Shade(cloth, 0.6f));
    Part(model, "Arm", P::Cube, {0.2f * x * k, 0.62f * k, 0.08f * k}, glm::vec3(0.08f, 0.08f, 0.3f) * k, cloth);
  }
  Part(model, "Torso", P::Cube, {0, 0.62f * k, 0}, glm::vec3(0.32f, 0.36f, 0.2f) * k, cloth);
  Part(model, "Head", P::Sphere, {0, 0.96f * k, 0}, glm::vec3(0.26f) * k, kSkin);
  Part(model, "Eyes", P::Cube, {0, 0.98f * k, 0.12f * k}, glm::vec3(0.14f, 0.03f, 0.02f) * k, kDark);
  // Weapons replace one another by level, unlike the gear further down, which adds up.
  if (level < 4) {  // a bow
    Part(model, "Bow", P::Cube, {0, 0.64f * k, 0.3f * k}, glm::vec3(0.45f, 0.04f, 0.04f) * k, kWood);
  } else if (level < 8) {  // a rifle
    Part(model, "Rifle", P::Cube, {0.05f * k, 0.64f * k, 0.32f * k}, glm::vec3(0.06f, 0.08f, 0.5f) * k, kDark);
  } else {  // a shoulder cannon
    // Turned 90 degrees about x so that the cylinder's long axis lies along z, pointing forward.
    Part(model, "Cannon", P::Cylinder, {0.2f * k, 0.85f * k, 0.2f * k}, glm::vec3(0.14f, 0.3f, 0.14f) * k, kSteel, {90, 0, 0});
  }
  // Slightly wider and deeper than the torso (0.34 by 0.22 against 0.32 by 0.2), or it would be
  // buried inside it.
  if (level >= 2) Part(model, "Belt", P::Cube, {0, 0.46f * k, 0}, glm::vec3(0.34f, 0.05f, 0.22f) * k, kWood);
  if (level >= 5) Part(model, "Helmet", P::Sphere, {0, 1.04f * k, 0}, glm::vec3(0.3f, 0.16f, 0.3f) * k, kSteel);
  if (level >= 7)
    for (int side : {-1, 1})
      Part(model, "Pad", P::Cube, {0.2f * static_cast<float>(side) * k, 0.8f * k, 0}, glm::vec3(0.14f, 0.06f, 0.16f) * k, kSteel);
  if (level >= 9) Part(model, "Cape", P::Cube, {0, 0.6f * k, -0.13f * k}, glm::vec3(0.34f, 0.5f, 0.03f) * k, Shade(cloth, 0.5f));
}

void RegisterHuman(int level, UnitStatPtr stat) {
  auto avatar = AvatarOnFirstUse("Human " + std::to_string(level + 1), Race::Ranger, kHumanCloth[static_cast<size_t>(level)]);
  engine::Resources::RegisterPrefab(UnitPrefabName(Race::Ranger, level), [level, stat, avatar](GameObject& root) {
    float k = FigureScale(level);
    auto* model = GameObject::Create("Model", root.transform());
    BuildHuman(model->transform(), level, k, kHumanCloth[static_cast<size_t>(level)]);
    PaintPortraitOnce(*avatar(), *model);
    FinishUnit(root, model,
               {"Human " + std::to_string(level + 1), level, Race::Ranger, 1.15f * k, 0.5f * k, 0.4f * k, {0, 0.64f * k, 0.6f * k},
                ProjectileForLevel(level), avatar(), false, 0.2f, UnitSound(level < 4 ? "Bow" : level < 8 ? "Rifle" : "Cannon")},
               stat);
  });
}

// ---- bosses

struct BossLook {
  Race race;
  glm::vec4 color;
  float scale;
  // Counts the head BuildBeast already makes, so 3 adds two more.
  int heads;
  bool wings;
};

const BossLook kBosses[5] = {
    {Race::Melee, Rgb(110, 30, 30), 2.0f, 3, false},    // Ceberus: the three-headed hound
    {Race::Ranger, Rgb(60, 150, 60), 2.2f, 1, true},    // Green Dragon
    {Race::Melee, Rgb(150, 110, 60), 1.7f, 1, false},   // Raptor1
    {Race::Melee, Rgb(70, 100, 170), 1.8f, 1, false},   // Raptor2
    {Race::Ranger, Rgb(190, 40, 30), 2.4f, 1, true},    // Red Dragon
};

void BuildBoss(Transform* model, const BossLook& b) {
  float k = b.scale;
  // Level 6 here only chooses the details: horns and spikes, but not the wings of level 9, so a
  // winged boss gets just the larger pair added below.
  BuildBeast(model, 6, k, b.color);
  for (int i = 1; i < b.heads; ++i) {  // the extra heads either side
    // The first extra head goes to one side and any other to the opposite side, so three heads is
    // the most that fit without two sharing a place.
    float x = (i == 1 ? -0.3f : 0.3f) * k;
    Part(model, "Head", P::Sphere, {x, 0.7f * k, 0.42f * k}, glm::vec3(0.3f) * k, b.color);
    Part(model, "Snout", P::Cube, {x, 0.62f * k, 0.6f * k}, glm::vec3(0.18f, 0.1f, 0.18f) * k, Shade(b.color, 0.85f));
  }
  if (b.wings)
    for (int side : {-1, 1})
      Part(model, "Wing", P::Cube, {0.55f * static_cast<float>(side) * k, 0.85f * k, 0}, glm::vec3(0.7f, 0.03f, 0.45f) * k,
           Shade(b.color, 0.7f), {0, 0, 25.0f * static_cast<float>(side)});
}

// Broken pieces of a boss, hidden until its death bursts them.
FractureBreakEff* BuildFragments(GameObject& root, const BossLook& b) {
  // Hung from the root beside the model, so the pieces take neither its enlargement nor UnitLook's
  // tint and flash.
  auto* go = GameObject::Create("Fragments", root.transform());
  float k = b.scale;
  for (int i = 0; i < 8; ++i) {
    // The index is split into three two-way choices, making a 2 by 2 by 2 block: piece 5 has x =
    // 0.2k, y = 0.25k and z = 0.25k.
    float x = (static_cast<float>(i % 2) - 0.5f) * 0.4f * k;
    float y = (0.25f + 0.25f * static_cast<float>((i / 2) % 2)) * k;
    float z = (static_cast<float>(i / 4) - 0.5f) * 0.5f * k;
    Part(go->transform(), "Piece", P::Cube, {x, y, z}, glm::vec3(0.3f) * k, i % 3 == 0 ? kIvory : b.color);
  }
  auto* eff = go->AddComponent<FractureBreakEff>();
  go->SetActive(false);
  return eff;
}

void RegisterBoss(int id) {
  // The id is not checked, so it must be 1 to 5.
  const BossLook& b = kBosses[id - 1];
  // The boss table rewrites health, damage and attack rate of this record.
  auto stat = std::make_shared<UnitStat>();
  stat->health = 5000;
  stat->damage = 200;
  stat->attackRate = 0.5f;
  // Grows with the figure, so a large boss reaches past its own body: 3.0 at scale 2.0, 3.6 at
  // 2.4.
  stat->attackRange = 1.5f * b.scale;
  stat->speed = 1.2f;
  stat->hitCount = 1;
  std::string name = kBossPrefabNames[id - 1];
  auto avatar = AvatarOnFirstUse(name, b.race, b.color);
  engine::Resources::RegisterPrefab(name, [b, stat, name, avatar](GameObject& root) {
    auto* model = GameObject::Create("Model", root.transform());
    BuildBoss(model->transform(), b);
    float k = b.scale;
    FractureBreakEff* fragments = BuildFragments(root, b);
    // The 0 is the unit's level and is separate from the figure level BuildBoss uses. Ranger
    // bosses get a fireball and no hit effect, Melee bosses the reverse.
    Unit* unit = FinishUnit(root, model,
               {name, 0, b.race, 1.0f * k, 0.7f * k, 1.2f * k, {0, 0.65f * k, 0.75f * k},
                b.race == Race::Ranger ? engine::Resources::LoadPrefab("Units/Projectile/Fireball") : nullptr, avatar(),
                b.race == Race::Melee, 0.4f, UnitSound("Roar")},
               stat);
    unit->customDie = true;
    unit->fragments = fragments;
  });
}

}  // namespace

engine::GameObject* BuildUnitFigure(engine::Transform* parent, Race race, int level) {
  // The level indexes the colour arrays unchecked below, so this test has to come first; callers
  // must be ready for nullptr.
  if (level < 0 || level >= CONST::MAX_UNIT_LEVEL) return nullptr;
  float k = FigureScale(level);
  auto* model = GameObject::Create("Model", parent);
  if (race == Race::Melee) BuildBeast(model->transform(), level, k, kBeastSkin[static_cast<size_t>(level)]);
  else BuildHuman(model->transform(), level, k, kHumanCloth[static_cast<size_t>(level)]);
  // The level's scale is already in the parts; this adds the enlargement FinishUnit gives, so a
  // displayed figure is as large as the one in play.
  model->transform()->SetLocalScale(glm::vec3(kFigureLook));
  return model;
}

// The level in the name counts from 0, while the unit's own name counts from 1: "Units/Melee/3"
// builds "Dino 4".
std::string UnitPrefabName(Race race, int level) { return "Units/" + ToString(race) + "/" + std::to_string(level); }

void RegisterUnitPrefabs() {
  RegisterEffects();
  RegisterProjectiles();
  // Emptied before the loop so that a record's index equals its level on repeated calls too. A
  // catalog filled before such a call still holds the earlier records and has to be filled again
  // to match the new templates.
  Records(Race::Melee).clear();
  Records(Race::Ranger).clear();
  for (int level = 0; level < CONST::MAX_UNIT_LEVEL; ++level) {
    Records(Race::Melee).push_back(std::make_shared<UnitStat>(CurveStat(Race::Melee, level)));
    Records(Race::Ranger).push_back(std::make_shared<UnitStat>(CurveStat(Race::Ranger, level)));
    RegisterBeast(level, Records(Race::Melee).back());
    RegisterHuman(level, Records(Race::Ranger).back());
  }
  for (int id = 1; id <= 5; ++id) RegisterBoss(id);
}

UnitManager* AddUnitCatalog(GameObject& host) {
  engine::Engine::ConstructionScope scope;
  auto* catalog = host.AddComponent<UnitManager>();
  for (int level = 0; level < CONST::MAX_UNIT_LEVEL; ++level) {
    for (Race race : {Race::Melee, Race::Ranger}) {
      auto prefab = engine::Resources::LoadPrefab(UnitPrefabName(race, level));
      auto& records = Records(race);
      // A missing prefab or record skips both pushes, so the prefab and stat lists stay in step.
      // Later levels then move down a place: index equals level only when nothing was skipped.
      if (!prefab || level >= static_cast<int>(records.size())) {
        engine::Debug::LogError("Unit catalog: no prefab " + UnitPrefabName(race, level) + " (RegisterUnitPrefabs first)");
        continue;
      }
      (race == Race::Melee ? catalog->MeleeList : catalog->RangerList).push_back(prefab);
      (race == Race::Melee ? catalog->MeleeStat : catalog->RangerStat).push_back(records[static_cast<size_t>(level)]);
    }
  }
  return catalog;
}

std::vector<engine::PrefabPtr> BossTemplates() {
  std::vector<engine::PrefabPtr> out;
  // Whatever LoadPrefab returns is stored unchecked, which keeps the boss with a given id at index
  // id - 1. Call this after RegisterUnitPrefabs.
  for (const char* name : kBossPrefabNames) out.push_back(engine::Resources::LoadPrefab(name));
  return out;
}

}  // namespace content

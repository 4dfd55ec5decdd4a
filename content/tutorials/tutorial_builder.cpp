/*
 * Turns JSON entries into scene objects. An asset is loaded and checked, then each entry used
 * becomes a root object with a Tutorial, a hand, an arrow, optional anchors and one child per task
 * object. A BuildContext carries the pieces that belong to the tutorial being built, and the
 * lookup helpers read it to turn paths into objects, components and board cells. Most lookups
 * happen during the build, so the objects a task names must already exist by then; a few callbacks
 * look theirs up when they run. A failed lookup leaves a null field in the task instead of
 * stopping the build.
 */
#include "content/tutorials/tutorial_builder.h"

#include <map>
#include <memory>

#include "content/pieces/system_popup_art.h"
#include "game/battle/game_controller.h"
#include "game/board/field.h"
#include "platform/engine/automation.h"
#include "platform/engine/debug.h"
#include "platform/engine/resources.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_click_task.h"
#include "tutorial/tutorial_disable_component.h"
#include "tutorial/tutorial_disable_task.h"
#include "tutorial/tutorial_drag_to_place_box.h"
#include "tutorial/tutorial_enable_component.h"
#include "tutorial/tutorial_enable_task.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_merge_unit.h"
#include "tutorial/tutorial_move_game_oject.h"
#include "tutorial/tutorial_run_mono_behavior_action.h"
#include "tutorial/tutorial_show_hand.h"
#include "tutorial/tutorial_wait.h"
#include "tutorial/tutorial_wait_fortune_wheel_x5.h"
#include "ui/popups/fortune_wheel.h"
#include "ui/widgets/tutorial_hand.h"

namespace content {

namespace {
using engine::GameObject;
using Json = nlohmann::json;

// The finger tip of the hand picture (128 x 160, pointing up), as the rectangle's pivot.
constexpr glm::vec2 kHandTip{52.0f / 128.0f, 1.0f - 8.0f / 160.0f};
// Keeps the picture's 128 to 160 proportion, 116 / 145 = 0.8. At this size the finger tip lies
// about 47 units from the left and 138 from the bottom.
constexpr glm::vec2 kHandSize{116.0f, 145.0f};

// What one tutorial's entries are resolved against.
struct BuildContext {
  // Names the tutorial in log messages; nothing is looked up by it.
  std::string tutorial;
  // Start of the paths beginning with "./"; while it is null such a path finds nothing and is
  // logged.
  GameObject* relativeRoot = nullptr;
  // Null when the tutorial was given no parent for a hand.
  GameObject* hand = nullptr;
  GameObject* arrow = nullptr;
};

void Warn(const BuildContext& ctx, const std::string& what) {
  engine::Debug::LogWarning("Tutorial " + ctx.tutorial + ": " + what);
}

// The hand and arrow names are matched before any scene search, because each tutorial builds its
// own under the same names and must get its own back. An empty path, or the hand's name when there
// is no hand, gives null without a warning; a failed search is logged.
GameObject* Resolve(const BuildContext& ctx, const std::string& path) {
  if (path.empty()) return nullptr;
  if (path == TutorialNames::Hand) return ctx.hand;
  if (path == TutorialNames::MergeArrow) return ctx.arrow;
  GameObject* go = nullptr;
  // A prefix test: "./Panel/Button" is looked up as "Panel/Button" below relativeRoot.
  if (path.rfind("./", 0) == 0) {
    if (ctx.relativeRoot)
      if (engine::Transform* t = ctx.relativeRoot->transform()->Find(path.substr(2))) go = t->gameObject();
  } else {
    go = engine::Automation::FindByPath(path);
  }
  if (!go) Warn(ctx, "no object at \"" + path + "\"");
  return go;
}

// A missing key is taken as an optional field and gives null silently, while a value that is not a
// string is logged. Callers have to accept null in both cases.
GameObject* ResolveField(const BuildContext& ctx, const Json& task, const char* key) {
  if (!task.contains(key)) return nullptr;
  if (!task[key].is_string()) {
    Warn(ctx, std::string("\"") + key + "\" must be an object path");
    return nullptr;
  }
  return Resolve(ctx, task[key].get<std::string>());
}

engine::Transform* ResolveTransform(const BuildContext& ctx, const Json& task, const char* key) {
  GameObject* go = ResolveField(ctx, task, key);
  return go ? go->transform() : nullptr;
}

// Without a "type" the entry means a Button. The result is null when the object or the component
// on it is not found, and the caller stores that null in the task.
engine::Behaviour* ResolveComponent(const BuildContext& ctx, const Json& task) {
  GameObject* go = ResolveField(ctx, task, "component");
  if (!go) return nullptr;
  std::string type = task.value("type", "Button");
  engine::Behaviour* found = nullptr;
  if (type == "Button") found = go->GetComponent<engine::Button>();
  else if (type == "Field") found = go->GetComponent<Field>();
  else if (type == "FortuneWheel") found = go->GetComponent<FortuneWheel>();
  else if (type == "TutorialHand") found = go->GetComponent<TutorialHand>();
  else Warn(ctx, "unknown component type \"" + type + "\" (Button, Field, FortuneWheel, TutorialHand)");
  if (!found && type != "") Warn(ctx, "no " + type + " on \"" + go->Path() + "\"");
  return found;
}

// Cell numbers are zero-based indices into placeableBoxes: with 10 boxes, 0 to 9 are accepted and
// 10 is logged and gives null. A missing key gives null silently.
PlaceBox* Cell(const BuildContext& ctx, Field* field, const Json& task, const char* key) {
  if (!task.contains(key)) return nullptr;
  if (!task[key].is_number_integer() || !field) {
    Warn(ctx, std::string("\"") + key + "\" must be a board cell number");
    return nullptr;
  }
  int index = task[key].get<int>();
  if (index < 0 || index >= static_cast<int>(field->placeableBoxes.size())) {
    Warn(ctx, std::string("\"") + key + "\" " + std::to_string(index) + " is no board cell");
    return nullptr;
  }
  return field->placeableBoxes[static_cast<size_t>(index)].Get();
}

// All or nothing: unless the value is an array of exactly three numbers, the whole fallback is
// returned and nothing is logged. [1, 2] or [1, "a", 3] keeps none of its parts.
glm::vec3 Vec3(const Json& task, const char* key, glm::vec3 fallback) {
  if (!task.contains(key) || !task[key].is_array() || task[key].size() != 3) return fallback;
  for (const auto& v : task[key])
    if (!v.is_number()) return fallback;
  return {task[key][0].get<float>(), task[key][1].get<float>(), task[key][2].get<float>()};
}

// Whole numbers count too, so 2 reads as 2.0; a quoted "2" gives the fallback.
float Number(const Json& task, const char* key, float fallback) {
  return task.contains(key) && task[key].is_number() ? task[key].get<float>() : fallback;
}

// Only true and false are accepted; 1 or "true" gives the fallback.
bool Flag(const Json& task, const char* key, bool fallback) {
  return task.contains(key) && task[key].is_boolean() ? task[key].get<bool>() : fallback;
}

// Names are case-sensitive, and one that is not in the table becomes Linear without a warning. A
// new easing needs a row here before an asset can use it.
engine::Ease EaseNamed(const std::string& name) {
  static const std::map<std::string, engine::Ease> eases = {
      {"Linear", engine::Ease::Linear},       {"InSine", engine::Ease::InSine},
      {"OutSine", engine::Ease::OutSine},     {"InOutSine", engine::Ease::InOutSine},
      {"InQuad", engine::Ease::InQuad},       {"OutQuad", engine::Ease::OutQuad},
      {"InOutQuad", engine::Ease::InOutQuad}, {"OutCubic", engine::Ease::OutCubic},
      {"OutBack", engine::Ease::OutBack},     {"OutBounce", engine::Ease::OutBounce},
  };
  auto it = eases.find(name);
  return it == eases.end() ? engine::Ease::Linear : it->second;
}

// The scene calls a TutorialRunMonoBehaviorAction may name.
std::function<void()> ActionNamed(const BuildContext& ctx, const std::string& name, GameObject* target) {
  // The callbacks outlive this build, so they hold a Ref and fetch the object and its component
  // when they run. If either is absent by then, the call does nothing.
  engine::Ref<GameObject> ref(target);
  if (name == "FortuneWheel.StopSpin")
    return [ref] {
      if (GameObject* go = ref.Get())
        if (auto* wheel = go->GetComponent<FortuneWheel>()) wheel->StopSpin();
    };
  if (name == "TutorialHand.Hide")
    return [ref] {
      if (GameObject* go = ref.Get())
        if (auto* hand = go->GetComponent<TutorialHand>()) hand->Hide();
    };
  if (name == "Log")
    return [text = ctx.tutorial] { engine::Debug::Log("Tutorial " + text + " reached its log step"); };
  Warn(ctx, "unknown action \"" + name + "\" (FortuneWheel.StopSpin, TutorialHand.Hide, Log)");
  // An empty function. The task component is still added with it, because AddTask only rejects
  // unknown kinds.
  return nullptr;
}

// Adds the task of one entry to `go`; false when the entry names no known kind.
bool AddTask(const BuildContext& ctx, GameObject* go, const Json& task) {
  const std::string kind = task.value("kind", "");
  if (kind == "TutorialClickTask") {
    auto* t = go->AddComponent<TutorialClickTask>();
    if (GameObject* b = ResolveField(ctx, task, "button")) t->button = b->GetComponent<engine::Button>();
    t->rotatingAndOffset = ResolveTransform(ctx, task, "rotatingAndOffset");
  } else if (kind == "TutorialDisableComponent") {
    go->AddComponent<TutorialDisableComponent>()->component = ResolveComponent(ctx, task);
  } else if (kind == "TutorialEnableComponent") {
    go->AddComponent<TutorialEnableComponent>()->component = ResolveComponent(ctx, task);
  } else if (kind == "TutorialDisableTask" || kind == "TutorialEnableTask") {
    // Entries that are not strings are skipped silently and paths that do not resolve are left
    // out, so the list can end up shorter than the one in the file, or empty.
    std::vector<GameObject*> objects;
    if (task.contains("objects") && task["objects"].is_array())
      for (const auto& p : task["objects"])
        if (p.is_string())
          if (GameObject* o = Resolve(ctx, p.get<std::string>())) objects.push_back(o);
    if (kind == "TutorialDisableTask") go->AddComponent<TutorialDisableTask>()->disableObjects = objects;
    else go->AddComponent<TutorialEnableTask>()->enableObjects = objects;
  } else if (kind == "TutorialDragToPlaceBox") {
    auto* t = go->AddComponent<TutorialDragToPlaceBox>();
    // Must be set before the two cells, which are looked up in this field. With no field in the
    // scene, both come out null.
    t->field = engine::FindObjectOfType<Field>(true);
    t->from = Cell(ctx, t->field, task, "from");
    t->target = Cell(ctx, t->field, task, "target");
    if (task.contains("fromUnit")) {
      // Only the exact word "Melee" selects Race::Melee; any other string selects Race::Ranger.
      Race race = task.value("fromUnit", "") == "Melee" ? Race::Melee : Race::Ranger;
      // The unit is asked for when the task calls this, not while building, so it reflects the
      // units present at that moment. It is null when there is no GameController.
      t->fromUnit = [race]() -> Unit* {
        auto* controller = engine::FindObjectOfType<GameController>();
        return controller ? controller->GetFirstUnit(race) : nullptr;
      };
    }
  } else if (kind == "TutorialMoveGameOject") {
    auto* t = go->AddComponent<TutorialMoveGameOject>();
    t->target = ResolveField(ctx, task, "target");
    t->from = ResolveTransform(ctx, task, "from");
    t->to = ResolveTransform(ctx, task, "to");
    // The component's own value is passed as the fallback here and below, so a key left out of the
    // entry keeps the default set in the class.
    t->offset = Vec3(task, "offset", t->offset);
    t->duration = Number(task, "duration", t->duration);
    t->easing = EaseNamed(task.value("easing", "Linear"));
    t->isLoop = Flag(task, "isLoop", t->isLoop);
    t->callbackWhenFinish = Flag(task, "callbackWhenFinish", t->callbackWhenFinish);
  } else if (kind == "TutorialRunMonoBehaviorAction") {
    go->AddComponent<TutorialRunMonoBehaviorAction>()->action =
        ActionNamed(ctx, task.value("action", ""), ResolveField(ctx, task, "target"));
  } else if (kind == "TutorialShowHand") {
    go->AddComponent<TutorialShowHand>()->rotatingAndOffset = ResolveTransform(ctx, task, "rotatingAndOffset");
  } else if (kind == "TutorialWait") {
    go->AddComponent<TutorialWait>()->duration = Number(task, "duration", 1.0f);
  } else if (kind == "TutorialMergeUnit") {
    auto* t = go->AddComponent<TutorialMergeUnit>();
    t->field = engine::FindObjectOfType<Field>(true);
    // An "arrow" key wins even when its path finds nothing, which leaves the arrow null. Only
    // leaving the key out selects the tutorial's own arrow.
    t->arrow = task.contains("arrow") ? ResolveField(ctx, task, "arrow") : ctx.arrow;
    t->arrowMovingDuration = Number(task, "arrowMovingDuration", t->arrowMovingDuration);
    t->arrowOffset = Vec3(task, "arrowOffset", t->arrowOffset);
  } else if (kind == "TutorialWaitFortuneWheelX5") {
    auto* t = go->AddComponent<TutorialWaitFortuneWheelX5>();
    if (GameObject* w = ResolveField(ctx, task, "fortuneWheel")) t->fortuneWheel = w->GetComponent<FortuneWheel>();
    if (!t->fortuneWheel) Warn(ctx, "the x5 wait has no wheel; it ends after its timeout");
  } else {
    // No component was added, so `go` is still an empty object; BuildTutorial logs it and switches
    // it off.
    return false;
  }
  return true;
}

// Marks a designer places for the hand: an empty element under a UI object, at an
// offset from its middle ({"name", "parent", "position": [x, y]}).
void BuildAnchors(const BuildContext& ctx, const Json& entry) {
  // Anchors are built in list order, so one may use an earlier one as its parent.
  if (!entry.contains("anchors") || !entry["anchors"].is_array()) return;
  for (const Json& a : entry["anchors"]) {
    if (!a.is_object() || !a.contains("parent") || !a["parent"].is_string()) {
      Warn(ctx, "an anchor needs a \"parent\" path");
      continue;
    }
    GameObject* parent = Resolve(ctx, a["parent"].get<std::string>());
    if (!parent) continue;
    auto* go = GameObject::Create(a.value("name", std::string("HandAnchor")), parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // A valid two-number "position" replaces "position3". Only x and y reach the rectangle; the
    // third number of "position3" is dropped.
    glm::vec3 at = Vec3(a, "position3", {0.0f, 0.0f, 0.0f});
    if (a.contains("position") && a["position"].is_array() && a["position"].size() == 2 && a["position"][0].is_number() &&
        a["position"][1].is_number())
      at = {a["position"][0].get<float>(), a["position"][1].get<float>(), 0.0f};
    rect->anchoredPosition = {at.x, at.y};
    rect->sizeDelta = {10.0f, 10.0f};
  }
}

// The hand's pivot is its finger tip, so placing the rectangle puts the tip, not the middle of the
// picture, on the spot. It starts inactive, and BuildTutorial hands its TutorialHand to the
// tutorial.
GameObject* BuildHand(GameObject* parent) {
  auto* go = GameObject::Create(TutorialNames::Hand, parent->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Anchored to the parent's lower left corner, so anchoredPosition is measured from there.
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->pivot = kHandTip;
  rect->sizeDelta = kHandSize;
  auto* image = go->AddComponent<engine::Image>();
  image->sprite = SystemSprite(SystemArt::Hand);
  image->raycastTarget = false;  // the finger under the hand must reach the button
  go->AddComponent<TutorialHand>();
  go->SetActive(false);
  return go;
}

// A gold arrow lying over the board, pointing along its forward axis.
GameObject* BuildArrow(GameObject* parent) {
  auto* go = GameObject::Create(TutorialNames::MergeArrow, parent->transform());
  auto material = std::make_shared<engine::Material>("TutorialArrow");
  material->shader = "Unlit";
  material->SetColor("_Color", {1.0f, 0.82f, 0.2f, 1.0f});
  auto part = [&](const char* name, glm::vec3 at, glm::vec3 scale, float yaw) {
    auto* p = GameObject::Create(name, go->transform());
    p->transform()->SetLocalPosition(at);
    p->transform()->SetLocalScale(scale);
    p->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    auto* r = p->AddComponent<engine::MeshRenderer>();
    r->SetPrimitive(engine::PrimitiveType::Cube);
    r->SetSharedMaterial(material);
  };
  // The shaft runs along z from -0.5 to 0.1. The two head bars are turned 35 degrees towards each
  // other, so their front ends meet near the middle at about z = 0.29 and form the point.
  part("Shaft", {0.0f, 0.0f, -0.2f}, {0.14f, 0.08f, 0.6f}, 0.0f);
  part("HeadLeft", {-0.09f, 0.0f, 0.14f}, {0.1f, 0.08f, 0.36f}, 35.0f);
  part("HeadRight", {0.09f, 0.0f, 0.14f}, {0.1f, 0.08f, 0.36f}, -35.0f);
  go->SetActive(false);
  return go;
}

// Past these checks "tutorials" is known to be an array, so callers index it directly. An empty
// array passes, and its entries are not looked at here.
std::optional<Json> LoadAsset(const std::string& asset) {
  std::optional<Json> doc = engine::Resources::LoadJson(asset);
  if (!doc) {
    engine::Debug::LogWarning("Tutorials: no asset \"" + asset + "\"");
    return std::nullopt;
  }
  if (!doc->is_object() || !(*doc).contains("tutorials") || !(*doc)["tutorials"].is_array()) {
    engine::Debug::LogWarning("Tutorials: \"" + asset + "\" has no \"tutorials\" list");
    return std::nullopt;
  }
  return doc;
}
}  // namespace

// Null only when the entry is not an object. Bad tasks or anchors are logged and the tutorial is
// still returned, possibly with no working task.
Tutorial* BuildTutorial(const Json& entry, GameObject* parent, GameObject* handParent, GameObject* relativeRoot) {
  if (!entry.is_object()) {
    engine::Debug::LogWarning("Tutorials: an entry is not an object; left out");
    return nullptr;
  }
  // Held until the function returns. BuildLevelTutorials opens one around its whole loop as well,
  // so these scopes nest.
  engine::Engine::ConstructionScope scope;
  BuildContext ctx;
  ctx.tutorial = entry.value("name", std::string("Tutorial"));
  ctx.relativeRoot = relativeRoot;
  auto* root = GameObject::Create(ctx.tutorial, parent ? parent->transform() : nullptr);
  // The hand and arrow come before the anchors and tasks, since Resolve answers their names from
  // the context and would give null if they were not set yet.
  if (handParent) ctx.hand = BuildHand(handParent);
  ctx.arrow = BuildArrow(root);
  auto* tutorial = root->AddComponent<Tutorial>();
  // A missing or non-integer id becomes 0, so tutorials without one share the same id.
  tutorial->tutorialId = entry.contains("tutorialId") && entry["tutorialId"].is_number_integer()
                             ? entry["tutorialId"].get<int32_t>()
                             : 0;
  tutorial->hand = ctx.hand ? ctx.hand->GetComponent<TutorialHand>() : nullptr;
  // Has to run before the tasks, whose paths may name these anchors.
  BuildAnchors(ctx, entry);
  int index = 0;
  if (entry.contains("tasks") && entry["tasks"].is_array()) {
    for (const Json& task : entry["tasks"]) {
      // Counts skipped entries too, so default names follow the position in the file: if the
      // second entry is not an object, an unnamed third one is still "Task3".
      ++index;
      if (!task.is_object()) {
        Warn(ctx, "task " + std::to_string(index) + " is not an object; left out");
        continue;
      }
      std::string name = task.value("name", "Task" + std::to_string(index));
      auto* go = GameObject::Create(name, root->transform());
      if (!AddTask(ctx, go, task)) {
        Warn(ctx, "task \"" + name + "\" has unknown kind \"" + task.value("kind", "") + "\"; left out");
        go->SetActive(false);  // inactive children hold no task of the tutorial
      }
      // A designer can leave a task in the file and switch it off.
      if (!Flag(task, "active", true)) go->SetActive(false);
    }
  }
  // Only a missing or empty list gets here with 0; a list holding nothing but bad entries has
  // already logged each of them.
  if (index == 0) Warn(ctx, "has no task");
  return tutorial;
}

// The tutorials become children of one root object and the hands go on the canvas. No relativeRoot
// is passed, so level assets need full paths; "./" paths find nothing here. Entries that are not
// objects are missing from the manager's list, which otherwise keeps the asset's order.
TutorialManager* BuildLevelTutorials(GameObject* canvas, const std::string& asset) {
  std::optional<Json> doc = LoadAsset(asset);
  if (!doc) return nullptr;
  engine::Engine::ConstructionScope scope;
  auto* root = GameObject::Create(TutorialNames::Root);
  auto* manager = root->AddComponent<TutorialManager>();
  for (const Json& entry : (*doc)["tutorials"])
    if (Tutorial* t = BuildTutorial(entry, root, canvas)) manager->tutorials.push_back(t);
  return manager;
}

// Later entries of the asset are ignored. If the first one is not an object the result is null,
// and the next is not tried.
Tutorial* BuildTutorialFromAsset(const std::string& asset, GameObject* parent, GameObject* handParent,
                                 GameObject* relativeRoot) {
  std::optional<Json> doc = LoadAsset(asset);
  if (!doc || (*doc)["tutorials"].empty()) return nullptr;
  return BuildTutorial((*doc)["tutorials"][0], parent, handParent, relativeRoot);
}

}  // namespace content

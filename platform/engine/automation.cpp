#include "platform/engine/automation.h"

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"
#include "platform/engine/number_text.h"
#include "platform/engine/pool.h"
#include "platform/engine/prefs.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween.h"
#include "platform/input/input.h"

namespace engine {

namespace {
using Json = Automation::Json;

// The process's resident memory now and at its peak (VmRSS, VmHWM of /proc/self/status).
struct ProcessMemory {
  long rssKb = -1;
  long peakRssKb = -1;
  long heapKb = -1;  // in use by malloc (glibc's count; the sanitizers' allocator gives none)
};

ProcessMemory ReadProcessMemory() {
  ProcessMemory m;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) m.rssKb = std::strtol(line.c_str() + 6, nullptr, 10);
    if (line.rfind("VmHWM:", 0) == 0) m.peakRssKb = std::strtol(line.c_str() + 6, nullptr, 10);
  }
  struct mallinfo2 heap = ::mallinfo2();
  m.heapKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
  return m;
}

std::map<std::string, Automation::Handler>& Handlers() {
  static std::map<std::string, Automation::Handler> h;
  return h;
}
// One provider of state fields: one name, or several filled from one object. A versioned
// entry keeps its last value and text while its version stays the same.
struct StateEntry {
  std::vector<std::string> names;
  std::vector<std::string> keys;  // each name as written before its value: ,"name":
  std::function<Json()> provider;
  std::function<uint64_t()> version;  // empty: asked at every answer
  bool kept = false;
  uint64_t keptVersion = 0;
  std::vector<Json> keptValues;     // one per name
  std::vector<std::string> keptTexts;
};

std::vector<StateEntry>& StateFields() {
  static std::vector<StateEntry> f;
  return f;
}

// Whether the built-in "state" command answers (Answer writes it without building it).
bool& BuiltInState() {
  static bool builtIn = false;
  return builtIn;
}

// Whether a field is named like a member an answer starts with.
bool& NameOfHead() {
  static bool clash = false;
  return clash;
}

void NoteName(const std::string& name) {
  for (const char* head : {"do", "ok", "frame", "time", "realtime", "timeScale", "scenes", "activeScene", "paused"})
    if (name == head) NameOfHead() = true;
}

std::string KeyText(const std::string& name) {
  std::string key = ",";
  Automation::AppendText(key, Json(name));
  key += ':';
  return key;
}

StateEntry MakeEntry(const std::vector<std::string>& names, std::function<Json()> provider,
                     std::function<uint64_t()> version) {
  StateEntry e;
  e.names = names;
  for (auto& n : names) {
    NoteName(n);
    e.keys.push_back(KeyText(n));
  }
  e.provider = std::move(provider);
  e.version = std::move(version);
  return e;
}

// Takes a name out of the entry holding it; where it was, or the end.
size_t Unregister(const std::string& name) {
  auto& fields = StateFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    auto& names = fields[i].names;
    for (size_t k = 0; k < names.size(); ++k) {
      if (names[k] != name) continue;
      if (names.size() == 1) {
        fields.erase(fields.begin() + static_cast<long>(i));
        return i;
      }
      names.erase(names.begin() + static_cast<long>(k));
      fields[i].keys.erase(fields[i].keys.begin() + static_cast<long>(k));
      fields[i].kept = false;
      return i + 1;
    }
  }
  return fields.size();
}

// The values of an entry's fields now. A provider that throws gives each of its fields
// {"error": why} (and says so through threw).
std::vector<Json> Values(StateEntry& e, bool* threw = nullptr) {
  std::vector<Json> values;
  values.reserve(e.names.size());
  try {
    Json v = e.provider();
    if (e.names.size() == 1) {
      values.push_back(std::move(v));
    } else if (v.is_object() || v.is_null()) {
      for (auto& n : e.names) {
        auto it = v.find(n);
        values.push_back(v.is_object() && it != v.end() ? std::move(*it) : Json(nullptr));
      }
    } else {
      for (size_t i = 0; i < e.names.size(); ++i)
        values.push_back(Json{{"error", std::string("the fields' provider gave no object but ") + v.type_name()}});
    }
  } catch (const std::exception& ex) {
    values.assign(e.names.size(), Json{{"error", ex.what()}});
    if (threw) *threw = true;
  }
  return values;
}

// Brings a versioned entry up to date; false for an entry asked at every answer.
bool Refresh(StateEntry& e) {
  if (!e.version) return false;
  uint64_t now = 0;
  bool known = true;
  try {
    now = e.version();
  } catch (const std::exception&) {
    known = false;  // no version to trust: ask the provider and keep nothing
  }
  if (known && e.kept && now == e.keptVersion) return true;
  bool threw = false;
  e.keptValues = Values(e, &threw);
  e.keptTexts.clear();
  for (auto& v : e.keptValues) {
    std::string text;
    Automation::AppendText(text, v);
    e.keptTexts.push_back(std::move(text));
  }
  e.kept = known && !threw;  // an error is told again by asking again
  e.keptVersion = now;
  return true;
}

Json StateHead() {
  Json s;
  s["frame"] = Time::frameCount();
  s["time"] = Time::timeAsDouble();
  s["realtime"] = Time::realtimeSinceStartupAsDouble();
  s["timeScale"] = Time::timeScale();
  Json scenes = Json::array();
  for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i)->name());
  s["scenes"] = scenes;
  Scene* active = SceneManager::GetActiveScene();
  s["activeScene"] = active ? Json(active->name()) : Json(nullptr);
  s["paused"] = Application::isPaused();
  return s;
}

// Starts that create objects (a level building its armies) leave new Starts behind: run
// passes until none is left, so a first-line state sees every unit set up.
void RunPendingStarts() {
  if (!Engine::Get().InFrame())
    for (int pass = 0; pass < 16 && Engine::Get().StartPending() > 0; ++pass) {
    }
}

// The JSON text of one string as the library writes it with ensure_ascii off: ", \ and
// the control characters escaped, every other byte as it is; a text that is not valid
// UTF-8 goes through the library's own writer (U+FFFD for each bad sequence).
void AppendString(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  bool plain = true;
  bool ascii = true;
  for (unsigned char c : text) {
    if (c < 0x20 || c == '"' || c == '\\') plain = false;
    if (c >= 0x80) ascii = false;
  }
  if (!ascii && !IsValidUtf8(text)) {
    out += DumpJson(Json(text));
    return;
  }
  out += '"';
  if (plain) {
    out += text;
  } else {
    for (unsigned char c : text) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
          } else {
            out += static_cast<char>(c);
          }
      }
    }
  }
  out += '"';
}

template <class Int>
void AppendInteger(std::string& out, Int n) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, r.ptr);
}

void AppendMembers(std::string& out, const Json& object, bool first) {
  for (auto& [k, v] : object.get_ref<const Json::object_t&>()) {
    if (!first) out += ',';
    first = false;
    AppendString(out, k);
    out += ':';
    Automation::AppendText(out, v);
  }
}

double Number(const Json& cmd, const char* key) {
  if (!cmd.contains(key) || !cmd[key].is_number()) throw AutomationError(std::string("missing number \"") + key + "\"");
  return cmd[key].get<double>();
}

// A count of frames: a whole number from 0 to the largest int, else an error naming it.
int Count(const Json& cmd, const char* key) {
  if (!cmd.contains(key) || !cmd[key].is_number()) throw AutomationError(std::string("missing number \"") + key + "\"");
  auto n = JsonIntegerAs<int>(cmd[key]);
  if (!n || *n < 0)
    throw AutomationError(std::string("\"") + key + "\" must be a whole number from 0 to " +
                          std::to_string(std::numeric_limits<int>::max()));
  return *n;
}

// A screen coordinate: a number a float holds (1e300 is no point on any screen).
float Coordinate(double d, const char* what) {
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    throw AutomationError(std::string("\"") + what + "\" is no screen coordinate");
  return static_cast<float>(d);
}

glm::vec2 Point(const Json& v, const char* what) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw AutomationError(std::string("\"") + what + "\" must be [x, y]");
  return {Coordinate(v[0].get<double>(), what), Coordinate(v[1].get<double>(), what)};
}

bool ActiveForInput(GameObject* go) { return go && go->activeInHierarchy(); }

GameObject* FindInScene(const std::vector<std::string>& parts, size_t first, Scene* scene) {
  // The name's length first: it sits near the object's start, while its flags lie further on
  // and the parent is the transform's (other places in memory, for each of the thousands of
  // objects a level holds); the letters last, for a root.
  const std::string& name = parts[first];
  for (auto& go : Engine::Get().objects()) {
    if (go->name().size() != name.size() || go->transform()->parent()) continue;
    if (go->IsDestroyPending() || go->name() != name) continue;
    if (scene && go->scene() != scene) continue;
    Transform* t = go->transform();
    for (size_t i = first + 1; i < parts.size() && t; ++i) t = t->Find(parts[i]);
    if (t) return t->gameObject();
  }
  return nullptr;
}

// Answers of FindByPath while the tree stays as it was: every change a path search reads
// (an object made, renamed, moved, marked for destruction; a scene loaded or gone) moves
// Engine::TreeVersion, so a remembered object is still there, and still the first match.
struct PathAnswers {
  uint64_t version = 0;
  std::unordered_map<std::string, GameObject*> found;
};
constexpr size_t kRememberedPaths = 256;  // a script naming ever new paths gets no endless table

PathAnswers& RememberedPaths() {
  static PathAnswers answers;
  return answers;
}

GameObject* SearchPath(const std::string& path) {
  std::vector<std::string> parts = GameObject::SplitPath(path);
  if (parts.empty()) return nullptr;
  if (parts.size() > 1) {
    if (Scene* s = SceneManager::GetSceneByName(parts[0]))
      if (auto* go = FindInScene(parts, 1, s)) return go;
    if (parts[0] == "DontDestroyOnLoad")
      if (auto* go = FindInScene(parts, 1, Engine::Get().persistentScene())) return go;
  }
  return FindInScene(parts, 0, nullptr);
}
}  // namespace

void Automation::RegisterCommand(const std::string& name, Handler h) {
  if (name == "state") BuiltInState() = false;  // another state command: Answer runs it
  Handlers()[name] = std::move(h);
}
bool Automation::HasCommand(const std::string& name) { return Handlers().count(name) > 0; }
std::vector<std::string> Automation::Commands() {
  std::vector<std::string> out;
  for (auto& [n, h] : Handlers()) out.push_back(n);
  return out;
}

void Automation::RegisterStateField(const std::string& name, std::function<Json()> provider) {
  RegisterStateField(name, std::move(provider), nullptr);
}

void Automation::RegisterStateField(const std::string& name, std::function<Json()> provider,
                                    std::function<uint64_t()> version) {
  size_t at = Unregister(name);
  auto& f = StateFields();
  f.insert(f.begin() + static_cast<long>(at), MakeEntry({name}, std::move(provider), std::move(version)));
}

void Automation::UnregisterStateField(const std::string& name) { Unregister(name); }

void Automation::RegisterStateFields(const std::vector<std::string>& names, std::function<Json()> provider) {
  if (names.empty()) return;
  size_t at = StateFields().size();
  for (auto& n : names) at = std::min(at, Unregister(n));
  auto& f = StateFields();
  f.insert(f.begin() + static_cast<long>(at), MakeEntry(names, std::move(provider), nullptr));
}

Json Automation::Execute(const Json& command) {
  Json result;
  if (!command.is_object() || !command.contains("do") || !command["do"].is_string()) {
    result["ok"] = false;
    result["error"] = "a command is an object with a \"do\" name";
    result["unknown"] = true;
    return result;
  }
  std::string name = command["do"].get<std::string>();
  result["do"] = name;
  auto it = Handlers().find(name);
  if (it == Handlers().end()) {
    result["ok"] = false;
    result["error"] = "unknown command \"" + name + "\"";
    result["unknown"] = true;
    return result;
  }
  try {
    RunPendingStarts();
    Json fields = it->second(command);
    result["ok"] = true;
    if (fields.is_object()) {
      // Moved member by member after the head: only a field named like one of its two
      // members ("do", "ok") takes that member's place.
      auto& members = result.get_ref<Json::object_t&>();
      auto& moved = fields.get_ref<Json::object_t&>();
      members.reserve(members.size() + moved.size());
      for (auto& [k, v] : moved) {
        if (k == "do" || k == "ok") result[k] = std::move(v);
        else members.emplace_back(k, std::move(v));
      }
    }
  } catch (const std::exception& e) {
    result["ok"] = false;
    result["error"] = e.what();
  }
  return result;
}

Json Automation::State() {
  Json s = StateHead();
  for (auto& e : StateFields()) {
    if (Refresh(e)) {
      for (size_t i = 0; i < e.names.size(); ++i) s[e.names[i]] = e.keptValues[i];
    } else {
      std::vector<Json> values = Values(e);
      for (size_t i = 0; i < e.names.size(); ++i) s[e.names[i]] = std::move(values[i]);
    }
  }
  return s;
}

std::string Automation::Answer(const Json& command) {
  bool ok = false;
  return Answer(command, ok);
}

std::string Automation::Answer(const Json& command, bool& ok) {
  const bool state = BuiltInState() && !NameOfHead() && command.is_object() && command.contains("do") &&
                     command["do"].is_string() && command["do"].get_ref<const std::string&>() == "state";
  // A field named like a member of the head would take its place in a built object.
  if (!state) {
    Json result = Execute(command);
    const auto it = result.find("ok");
    ok = it != result.end() && it->is_boolean() && it->get<bool>();
    return DumpJson(result);
  }
  ok = false;
  std::string out;
  try {
    RunPendingStarts();
    out.reserve(16384);
    out += "{\"do\":\"state\",\"ok\":true";
    AppendMembers(out, StateHead(), false);
    for (auto& e : StateFields()) {
      if (Refresh(e)) {
        for (size_t i = 0; i < e.names.size(); ++i) {
          out += e.keys[i];
          out += e.keptTexts[i];
        }
      } else {
        std::vector<Json> values = Values(e);
        for (size_t i = 0; i < e.names.size(); ++i) {
          out += e.keys[i];
          AppendText(out, values[i]);
        }
      }
    }
    out += '}';
  } catch (const std::exception& ex) {
    Json result{{"do", "state"}, {"ok", false}, {"error", ex.what()}};
    return DumpJson(result);
  }
  ok = true;
  return out;
}

void Automation::AppendText(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      out += '{';
      AppendMembers(out, value, true);
      out += '}';
      return;
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (auto& v : value.get_ref<const Json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        AppendText(out, v);
      }
      out += ']';
      return;
    }
    case Json::value_t::string:
      AppendString(out, value.get_ref<const std::string&>());
      return;
    case Json::value_t::boolean:
      out += value.get_ref<const Json::boolean_t&>() ? "true" : "false";
      return;
    case Json::value_t::number_integer:
      AppendInteger(out, value.get_ref<const Json::number_integer_t&>());
      return;
    case Json::value_t::number_unsigned:
      AppendInteger(out, value.get_ref<const Json::number_unsigned_t&>());
      return;
    case Json::value_t::number_float: {
      double d = value.get_ref<const Json::number_float_t&>();
      if (!std::isfinite(d)) {
        out += "null";
        return;
      }
      char buf[64];
      char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
      out.append(buf, end);
      return;
    }
    case Json::value_t::null:
      out += "null";
      return;
    case Json::value_t::binary:
    case Json::value_t::discarded:
      out += DumpJson(value);
      return;
  }
}

GameObject* Automation::FindByPath(const std::string& path) {
  PathAnswers& memo = RememberedPaths();
  if (memo.version != Engine::TreeVersion()) {
    memo.found.clear();
    memo.version = Engine::TreeVersion();
  }
  if (auto it = memo.found.find(path); it != memo.found.end()) return it->second;
  if (memo.found.size() >= kRememberedPaths) memo.found.clear();
  GameObject* found = SearchPath(path);
  memo.found.emplace(path, found);
  return found;
}

void Automation::RegisterCoreCommands() {
  RegisterCommand("frames", [](const Json& c) {
    Engine::Get().RunFrames(Count(c, "n"));
    return Json{{"frame", Time::frameCount()}};
  });
  RegisterCommand("seconds", [](const Json& c) {
    double s = Number(c, "s");
    if (s < 0) throw AutomationError("\"s\" must not be negative");
    if (!Engine::Get().RunSeconds(s)) throw AutomationError("\"s\" is too long to run as frames");
    return Json{{"frame", Time::frameCount()}, {"time", Time::timeAsDouble()}};
  });
  RegisterCommand("touch", [](const Json& c) {
    std::string phase = c.value("phase", "");
    glm::vec2 p(Coordinate(Number(c, "x"), "x"), Coordinate(Number(c, "y"), "y"));
    if (phase == "down") InputInjector::TouchDown(p);
    else if (phase == "move") InputInjector::TouchMove(p);
    else if (phase == "up") InputInjector::TouchUp(p);
    else throw AutomationError("\"phase\" must be down, move or up");
    // The touch is seen in the next frame; "step": false leaves that frame to the next
    // command (several events of one frame, as a recorded session replays them).
    if (c.value("step", true)) Engine::Get().Step();
    return Json{{"frame", Time::frameCount()}};
  });
  RegisterCommand("key", [](const Json& c) {
    std::string phase = c.value("phase", "");
    KeyCode key = KeyFromName(c.value("key", ""));
    if (key == KeyCode::None) throw AutomationError("\"key\" must name a key: Escape, F1, Space, ...");
    if (phase == "down") InputInjector::KeyDown(key);
    else if (phase == "up") InputInjector::KeyUp(key);
    else throw AutomationError("\"phase\" must be down or up");
    if (c.value("step", true)) Engine::Get().Step();
    return Json{{"frame", Time::frameCount()}};
  });
  RegisterCommand("drag", [](const Json& c) {
    if (!c.contains("from") || !c.contains("to")) throw AutomationError("drag needs \"from\" and \"to\"");
    glm::vec2 from = Point(c["from"], "from"), to = Point(c["to"], "to");
    int frames = c.contains("frames") ? std::max(Count(c, "frames"), 1) : 10;
    InputInjector::TouchDown(from);
    Engine::Get().Step();
    for (int i = 1; i <= frames; ++i) {
      InputInjector::TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Engine::Get().Step();
    }
    InputInjector::TouchUp(to);
    Engine::Get().Step();
    return Json{{"frame", Time::frameCount()}};
  });
  RegisterCommand("click", [](const Json& c) {
    std::string path = c.value("path", "");
    GameObject* go = FindByPath(path);
    if (!go) throw AutomationError("no object at \"" + path + "\"");
    if (!ActiveForInput(go)) throw AutomationError("\"" + path + "\" is inactive");
    PointerEventData data;
    bool any = false;
    for (auto& comp : go->components()) {
      if (!comp->isActiveAndEnabled()) continue;
      if (!comp->IsInteractable()) throw AutomationError("\"" + path + "\" is not interactable");
    }
    for (auto& comp : go->components()) {
      if (!comp->isActiveAndEnabled()) continue;
      comp->OnPointerDown(data);
      comp->OnPointerUp(data);
      comp->OnPointerClick(data);
      any = true;
    }
    if (!any) throw AutomationError("\"" + path + "\" takes no clicks");
    Engine::Get().Step();
    return Json{{"frame", Time::frameCount()}};
  });
  RegisterCommand("find", [](const Json& c) {
    std::string path = c.value("path", "");
    GameObject* go = FindByPath(path);
    Json r{{"path", path}, {"exists", go != nullptr}};
    if (go) {
      r["active"] = go->activeInHierarchy();
      r["activeSelf"] = go->activeSelf();
      auto p = go->transform()->position();
      r["position"] = {p.x, p.y, p.z};
    }
    return r;
  });
  RegisterCommand("state", [](const Json&) { return State(); });
  BuiltInState() = true;
  RegisterCommand("prefs", [](const Json&) {
    Json all = Json::object();
    for (auto& [k, v] : PlayerPrefs::All()) {
      // A stored key or text may hold any bytes (a record kept aside unread, say).
      std::string key = CleanUtf8(k);
      if (auto* i = std::get_if<int>(&v)) all[key] = *i;
      else if (auto* f = std::get_if<float>(&v)) all[key] = *f;
      else all[key] = CleanUtf8(std::get<std::string>(v));
    }
    return Json{{"prefs", all}};
  });
  RegisterCommand("memory", [](const Json&) {
    Json pools = Json::object();
    for (auto& [name, c] : Pool::CountsByPrefab())
      pools[CleanUtf8(name)] = {{"spawned", c.spawned}, {"available", c.available}, {"entries", c.entries}};
    ProcessMemory m = ReadProcessMemory();
    return Json{{"rssKb", m.rssKb},
                {"peakRssKb", m.peakRssKb},
                {"heapKb", m.heapKb},
                {"objects", Engine::Get().objects().size()},
                {"tweens", Tweens::ActiveCount()},
                {"pools", pools}};
  });
  RegisterCommand("pause", [](const Json&) {
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    return Json::object();
  });
  RegisterCommand("resume", [](const Json&) {
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    return Json::object();
  });
  RegisterCommand("quit", [](const Json&) {
    Application::Quit();
    return Json::object();
  });
  RegisterCommand("load", [](const Json& c) {
    std::string scene = c.value("scene", "");
    if (!SceneManager::HasScene(scene)) throw AutomationError("no scene named \"" + scene + "\"");
    SceneManager::LoadScene(scene, c.value("additive", false) ? LoadSceneMode::Additive : LoadSceneMode::Single);
    Engine::Get().Step();
    Scene* active = SceneManager::GetActiveScene();
    return Json{{"activeScene", active ? active->name() : ""}};
  });
}

}  // namespace engine

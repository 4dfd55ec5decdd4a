#include "game/board/board_automation.h"

#include "game/board/field.h"
#include "game/units/unit.h"
#include "platform/engine/automation.h"
#include "platform/engine/number_text.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace {
using Json = nlohmann::ordered_json;

// Frames the finger rests on the target before lifting, so the dragged unit settles
// under it.
constexpr int kSettleFrames = 5;

Field* FindField() { return engine::FindObjectOfType<Field>(); }

int CellArgument(const Json& command, const char* key) {
  if (!command.contains(key) || !command[key].is_number_integer())
    throw engine::AutomationError(std::string("drag_cell needs an integer \"") + key + "\"");
  // Past the range of an int it is no cell at all, not the cell its low bits name.
  auto cell = engine::JsonIntegerAs<int>(command[key]);
  if (!cell) throw engine::AutomationError(std::string("drag_cell: \"") + key + "\" " + command[key].dump() + " is no cell");
  return *cell;
}
}  // namespace

bool DragCell(Field& field, int from, int to, std::string& error, int moves, bool release) {
  int cells = static_cast<int>(field.placeableBoxes.size());
  if (from < 0 || from >= cells || to < 0 || to >= cells) {
    error = "cells are numbered 0 to " + std::to_string(cells - 1);
    return false;
  }
  PlaceBox* origin = field.placeableBoxes[static_cast<size_t>(from)].Get();
  PlaceBox* target = field.placeableBoxes[static_cast<size_t>(to)].Get();
  if (!origin || !target) {
    error = "the board has lost a cell";
    return false;
  }
  Unit* unit = origin->unit();
  if (!unit) {
    error = "no unit on cell " + std::to_string(from);
    return false;
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    error = "no main camera";
    return false;
  }
  glm::vec3 a = camera->WorldToScreenPoint(unit->transform()->position());
  glm::vec3 b = camera->WorldToScreenPoint(target->transform()->position());
  glm::vec2 start(a.x, a.y), end(b.x, b.y);
  moves = std::max(moves, 1);

  engine::InputInjector::TouchDown(start);
  engine::Engine::Get().Step();
  for (int i = 1; i <= moves; ++i) {
    engine::InputInjector::TouchMove(start + (end - start) * (static_cast<float>(i) / static_cast<float>(moves)));
    engine::Engine::Get().Step();
  }
  for (int i = 0; i < kSettleFrames; ++i) engine::Engine::Get().Step();
  // Held: the finger stays on the target (a picture of the drag); a later touch "up" drops.
  if (!release) return true;
  engine::InputInjector::TouchUp(end);
  engine::Engine::Get().Step();
  return true;
}

Json BoardState(const Field& field) {
  Json board = Json::object();
  // Built member by member: the braced form sorts out nested lists at run time, and the
  // answer goes out after every drag of a balance campaign.
  board.get_ref<Json::object_t&>().reserve(field.placeableBoxes.size());
  for (auto& ref : field.placeableBoxes) {
    PlaceBox* box = ref.Get();
    if (!box || !box->unit()) continue;
    Unit* unit = box->unit();
    board[std::to_string(box->index)] = engine::JsonMembers(2).Add("level", unit->level).Add("race", ToString(unit->race)).Take();
  }
  return board;
}

void RegisterBoardAutomation() {
  engine::Automation::RegisterCommand("drag_cell", [](const Json& command) {
    int from = CellArgument(command, "from"), to = CellArgument(command, "to");
    Field* field = FindField();
    if (!field) throw engine::AutomationError("no board in the loaded scenes");
    std::string error;
    const bool hold = command.contains("hold") && command["hold"].is_boolean() && command["hold"].get<bool>();
    if (!DragCell(*field, from, to, error, 10, !hold)) throw engine::AutomationError(error);
    // "board": false leaves the board out (a caller that reads it through its own look).
    if (command.contains("board") && command["board"].is_boolean() && !command["board"].get<bool>())
      return engine::JsonMembers(1).Add("frame", engine::Time::frameCount()).Take();
    field = FindField();
    return engine::JsonMembers(2)
        .Add("frame", engine::Time::frameCount())
        .Add("board", field ? BoardState(*field) : Json::object())
        .Take();
  });
  engine::Automation::RegisterStateField("board", []() -> Json {
    Field* field = FindField();
    return field ? BoardState(*field) : Json(nullptr);
  });
}

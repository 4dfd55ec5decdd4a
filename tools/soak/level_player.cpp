/*
 * Plays levels by sending JSON commands to a session and reading its answers. PlayOne reads the
 * state, then takes a waiting result, moves to another level, or merges, buys, fights and waits
 * for the result. Every command goes through Do, which counts it. The run of defeats is kept
 * between PlayOne calls, so being stuck is noticed across several of them.
 */
#include "tools/soak/level_player.h"

#include <map>
#include <utility>

namespace soak {

namespace {
// Anything but an object counts as a refusal; value() would throw on it.
bool Ok(const nlohmann::ordered_json& answer) { return answer.is_object() && answer.value("ok", false); }

bool IsResultPopup(const std::string& name) {
  return name == "PopupVictory" || name == "PopupDefeat" || name == "PopupBoss";
}
}  // namespace

LevelPlayer::Json LevelPlayer::Do(Json command) {
  ++_commands;
  return _session.Send(command);
}

LevelPlayer::Json LevelPlayer::State() { return Do({{"do", "state"}}); }

// Result popups stay open, as TakeResult has to press their buttons.
void LevelPlayer::CloseStrayPopups(const Json& state) {
  if (!state.contains("popups") || !state["popups"].is_array()) return;
  for (auto& p : state["popups"])
    if (p.is_string() && !IsResultPopup(p.get<std::string>())) Do({{"do", "hide_popup"}, {"name", p}});
}

void LevelPlayer::Merge(Json board) {
  for (int step = 0; step < 12 && board.is_object(); ++step) {
    // The first two cells holding the same level and race.
    std::map<std::pair<int, std::string>, int> firstCell;
    int from = -1, to = -1;
    for (auto& [cell, unit] : board.items()) {
      auto key = std::make_pair(unit.value("level", -1), unit.value("race", std::string()));
      auto it = firstCell.find(key);
      if (it == firstCell.end()) {
        firstCell[key] = std::stoi(cell);
      } else {
        // The later cell is dragged onto the earlier one with the same key.
        from = std::stoi(cell);
        to = it->second;
        break;
      }
    }
    if (from < 0) return;
    size_t before = board.size();
    Json answer = Do({{"do", "drag_cell"}, {"from", from}, {"to", to}});
    if (!Ok(answer) || !answer.contains("board")) return;
    board = answer["board"];
    // A merge leaves one unit fewer. Without this check a refused pair would be found and dragged
    // again until the steps ran out.
    if (board.size() >= before) return;  // the pair did not merge (the highest level)
  }
}

void LevelPlayer::Buy(const Json& state) {
  int bought = 0;
  bool meleeFailed = false, rangerFailed = false;
  // At most three purchases in six tries, taking the races in turn. Once one race is refused the
  // other gets the remaining tries, and two refusals end the loop.
  for (int i = 0; i < 6 && bought < 3 && !(meleeFailed && rangerFailed); ++i) {
    bool melee = (i % 2 == 0 && !meleeFailed) || rangerFailed;
    Json answer = Do({{"do", "buy"}, {"race", melee ? "Melee" : "Ranger"}});
    if (Ok(answer)) ++bought;
    else (melee ? meleeFailed : rangerFailed) = true;
  }
  (void)state;
}

// Asks for 40 steps of 5 seconds, 200 in all. False also when the program stops answering; state
// then holds the last answer.
bool LevelPlayer::WaitForResult(Json& state) {
  for (int i = 0; i < 40; ++i) {
    Do({{"do", "seconds"}, {"s", 5}});
    state = State();
    if (!state.is_object()) return false;
    if (state.contains("result") && !state["result"].is_null()) return true;
  }
  return false;
}

void LevelPlayer::TakeResult(const Json& state, LevelOutcome& outcome) {
  std::string popup = state["result"].value("popup", std::string());
  // This popup does not end the level: played stays false, so PlayOne goes round again.
  if (popup == "PopupBoss") {
    Do({{"do", "result"}, {"press", "play"}});
    Do({{"do", "seconds"}, {"s", 2}});
    return;
  }
  if (popup == "PopupVictory" || popup == "PopupDefeat") {
    outcome.played = true;
    outcome.won = popup == "PopupVictory";
    _defeatsInARow = outcome.won ? 0 : _defeatsInARow + 1;
    if (outcome.won) Do({{"do", "result"}, {"press", "stop"}});
    Do({{"do", "seconds"}, {"s", 2.5}});
    // The collect button fades in; a second try a moment later.
    if (!Ok(Do({{"do", "result"}, {"press", "collect"}}))) {
      Do({{"do", "seconds"}, {"s", 1.5}});
      Do({{"do", "result"}, {"press", "collect"}});
    }
    Do({{"do", "seconds"}, {"s", 3}});
    return;
  }
  // Another popup is only closed and leaves played false.
  if (!popup.empty()) Do({{"do", "hide_popup"}, {"name", popup}});
}

LevelOutcome LevelPlayer::PlayOne() {
  LevelOutcome outcome;
  std::string last;
  // Detours use up attempts too: a change of level, a refused fight or a popup that was not the
  // final result.
  for (int attempt = 0; attempt < 8; ++attempt) {
    Json s = State();
    if (!s.is_object()) {
      outcome.error = "the program is gone";
      return outcome;
    }
    if (s.contains("result") && !s["result"].is_null()) {
      TakeResult(s, outcome);
      if (outcome.played) return outcome;
      continue;
    }
    const Json& shell = s["shell"];
    if (!shell.is_object()) {
      outcome.error = "no shell is running";
      return outcome;
    }
    int level = shell.value("currentLevel", 0);
    int levels = shell.value("numLevels", 1);
    bool finished = shell.value("isFinished", false) || shell.value("scene", std::string()) == "LevelComingSoon";
    // level counts from zero: level 4 of 10 goes on to 6, the one after it in one-based terms,
    // while level 9 would give 11 and wraps to 1.
    if (finished || _defeatsInARow >= 3) {
      // Past the table's end, or stuck: on at the next level (one-based), from the first.
      int next = finished || level + 2 > levels ? 1 : level + 2;
      // The new level gets three defeats of its own before the next skip.
      _defeatsInARow = 0;
      Do({{"do", "goto_level"}, {"level", next}});
      Do({{"do", "seconds"}, {"s", 2}});
      continue;
    }
    CloseStrayPopups(s);
    // A fight already under way is not prepared again, only waited for.
    if (!s.value("playing", false)) {
      Merge(s["board"]);
      // Bought units can form new pairs, so the board is read afresh and merged once more.
      Buy(State());
      Merge(State()["board"]);
      Json fight = Do({{"do", "fight"}});
      if (!Ok(fight)) {
        // Kept for the final error message if no attempt succeeds.
        last = fight.is_object() ? fight.value("error", std::string()) : "no answer";
        Do({{"do", "seconds"}, {"s", 1}});
        continue;
      }
    }
    if (!WaitForResult(s)) {
      outcome.error = "no result within 200 s at level " + std::to_string(level + 1);
      return outcome;
    }
    // Uses the number copied before the fight: WaitForResult has overwritten s, and shell refers
    // into it, so shell must not be read here.
    outcome.level = level;
    TakeResult(s, outcome);
    if (outcome.played) return outcome;
  }
  outcome.error = "no level could be played in eight attempts (" + last + ")";
  return outcome;
}

}  // namespace soak

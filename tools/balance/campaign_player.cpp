/*
 * Plays one campaign of the real game in this process and gives back a row for each level played.
 * PlayCampaign attaches the log, sets the wall clock, starts the program headless on a virtual
 * clock, hands over to Player and tears the engine down at the end. Player goes level by level: it
 * waits until the level can be played, lets the policy buy and merge, fights, collects the result
 * and waits for what loads next. Moves go out as automation commands, and frames are run between
 * polls, so the waits are limited in game time.
 */
#include "tools/balance/campaign_player.h"

#include <cmath>
#include <fstream>
#include <memory>

#include "app/program.h"
#include "game/battle/game_controller.h"
#include "game/board/field.h"
#include "game/board/place_box.h"
#include "game/data/gem_manager.h"
#include "game/save/data_manager.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "platform/engine/automation.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/selectable.h"
#include "platform/gui/gui_automation.h"
#include "shell/level_scene_manager.h"
#include "tools/balance/bot_policy.h"
#include "ui/popups/popup_base.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/result_automation.h"

namespace balance {

namespace {
using Json = engine::Automation::Json;

// Every campaign starts at the same wall time, so dates never differ between runs.
constexpr const char* kStartTime = "2026-06-15T10:00:00";
constexpr double kReadyTimeout = 120.0;  // game seconds for a level to be ready to play
constexpr double kFightTimeout = 600.0;  // game seconds of one fight
constexpr double kResultTimeout = 60.0;  // game seconds for the result popup to pay and go
// The wait loops look at the clock once per poll, so a wait can run a few frames past its limit.
constexpr int kPollFrames = 6;
// Ends the preparation even if a policy keeps answering with something other than Fight.
constexpr int kMaxStepsPerTry = 200;


// The sum of 2^level over the enemy units the fight would take.
double EnemyStrength(const GameController& controller) {
  double strength = 0;
  // FightingUnits is filtered by team, so the player's own units do not count. Two enemies of
  // level 0 and one of level 3 give 1 + 1 + 8 = 10.
  for (const Unit* u : controller.FightingUnits())
    if (u->team == Team::Enemy) strength += std::ldexp(1.0, u->level);
  return strength;
}

// The engine's clock, which PlayCampaign makes virtual: the timeouts do not depend on how fast the
// machine is.
double Now() { return engine::Time::timeAsDouble(); }
void Frames(int n) { engine::Engine::Get().RunFrames(n); }

Json Run(const Json& command) { return engine::Automation::Execute(command); }

// One campaign's bot. It keeps a reference to the setup and a plain pointer to the log, so both
// must outlive it. The policy lives as long as the player, so a random policy's sequence runs on
// from level to level instead of starting again.
class Player {
 public:
  Player(const CampaignSetup& setup, std::ofstream* log) : _setup(setup), _log(log) {
    _policy = MakePolicy(setup.policy, setup.seed);
  }

  // Stops at the first level that fails and returns the rows so far together with the error.
  // Levels are one-based here, while the shell counts from zero.
  CampaignResult Play(const std::function<void(const LevelRow&)>& onLevel) {
    CampaignResult out;
    if (!_policy) {
      out.error = "unknown policy " + _setup.policy;
      return out;
    }
    // The profile is fresh, so level 1 must be up before anything else, even when the campaign
    // starts at a later level and jumps there next.
    if (!WaitReady(0)) {
      out.error = "the first level never became ready to play (" + Describe() + ")";
      out.gameSeconds = Now();
      return out;
    }
    int level = _setup.firstLevel;
    if (level > 1 && !GotoLevel(level, out.error)) {
      out.gameSeconds = Now();
      return out;
    }
    for (; level <= _setup.lastLevel; ++level) {
      LevelSceneManager* shell = Shell();
      if (shell && level > shell->GetNumLevel()) {
        out.error = "the level table has " + std::to_string(shell->GetNumLevel()) + " levels; the campaign ends there";
        break;
      }
      LevelRow row;
      std::string error;
      bool ok = PlayLevel(level, row, error);
      // The row is kept before the outcome is checked, so a level that got stuck is still in the
      // results, the log and the callback.
      out.rows.push_back(row);
      Mark(row);
      if (onLevel) onLevel(row);
      if (!ok) {
        out.error = "level " + std::to_string(level) + ": " + error;
        break;
      }
      LevelSceneManager* after = Shell();
      // After a win the next level is already loaded; after a wall the game is still on the lost
      // one, so the bot has to jump. With a table of 8 levels and lastLevel 10, a wall on level 8
      // makes no jump: the loop goes on to 9 and the check at its top ends the campaign.
      bool more = level < _setup.lastLevel && after && level < after->GetNumLevel();
      if (row.result == "wall" && more && !GotoLevel(level + 1, out.error)) break;
    }
    out.gameSeconds = Now();
    return out;
  }

 private:
  // ---- reading the level

  GameController* Controller() const { return engine::FindObjectOfType<GameController>(); }
  LevelSceneManager* Shell() const { return engine::FindObjectOfType<LevelSceneManager>(); }
  int64_t Gem() const { return DataManager::Instance().UserData.Gem(); }
  int CurrentLevel() const { return DataManager::Instance().UserData.CurrentLevel(); }

  // True when the shell is on this level, no fight is running or started, the fight button can be
  // clicked and no result popup or boss prompt is open. Until then a command could reach the level
  // that is going away.
  bool Ready(int zeroBasedLevel) const {
    GameController* c = Controller();
    LevelSceneManager* shell = Shell();
    if (!c || !shell || shell->CurrentLevel() != zeroBasedLevel) return false;
    if (c->IsPlaying() || c->FightStarted() || !engine::IsClickable(c->fightButton)) return false;
    return GlanceAtResult().popup.empty();
  }

  // A fresh snapshot of the game for the policy. Without a controller the buttons count as not
  // clickable, and the board and the enemy stay empty.
  BotView View(int tries, int bought) const {
    BotView v;
    GameController* c = Controller();
    v.gem = Gem();
    v.meleePrice = GemManager::Instance().GetPriceOfUnit(Race::Melee);
    v.rangerPrice = GemManager::Instance().GetPriceOfUnit(Race::Ranger);
    // The beast button buys the melee race and the human button the ranger race.
    v.canBuyMelee = c && engine::IsClickable(c->buyBeastGemButton);
    v.canBuyRanger = c && engine::IsClickable(c->buyHumanGemButton);
    if (UnitManager* catalog = UnitManager::Instance()) {
      v.meleeLevels = catalog->LevelCount(Race::Melee);
      v.rangerLevels = catalog->LevelCount(Race::Ranger);
    }
    if (c && c->field)
      for (auto& ref : c->field->placeableBoxes) {
        PlaceBox* box = ref.Get();
        // Cells are addressed by the box's own index, not by its place in the list. An index
        // outside 0 to 14 would write past the vector, so such a box is left out, as is an empty
        // one.
        if (!box || !box->unit() || box->index < 0 || box->index >= kBoardCells) continue;
        v.cells[box->index] = BoardUnit{box->unit()->level, box->unit()->race == Race::Melee};
      }
    if (c) v.enemyStrength = EnemyStrength(*c);
    LevelSceneManager* shell = Shell();
    v.boss = shell && shell->LoadedScene() == LevelSceneManager::kBossScene;
    v.tries = tries;
    v.boughtThisTry = bought;
    return v;
  }

  // Names the highest unit by race letter and level; melee wins a tie, so M3 and R3 give "M3" in
  // either order. An empty board gives "-".
  static std::string Strongest(const BotView& v) {
    std::string best;
    int bestLevel = -1;
    for (auto& c : v.cells)
      if (c && (c->level > bestLevel || (c->level == bestLevel && c->melee && best[0] != 'M'))) {
        bestLevel = c->level;
        best = (c->melee ? "M" : "R") + std::to_string(c->level);
      }
    return best.empty() ? "-" : best;
  }

  // Tells where the game stands, for the timeout messages: the open popups, then the scene and the
  // level, turned back to one-based.
  std::string Describe() const {
    std::string what;
    if (PopupController* popups = PopupController::Current())
      for (auto& name : popups->ActivePopupNames()) what += (what.empty() ? "open: " : ", ") + name;
    if (LevelSceneManager* shell = Shell())
      what += (what.empty() ? "" : "; ") + std::string("scene ") + shell->LoadedScene() + ", level " +
              std::to_string(shell->CurrentLevel() + 1);
    return what.empty() ? "no shell" : what;
  }

  // ---- what gets in the way

  // Popups a player closes on the way (rating, offers, free units, the lucky reward) and
  // the boss prompt, which the bot accepts. Pays nothing itself.
  void ClearTheWay() {
    if (engine::GameObject* ad = engine::Automation::FindByPath(kAdClose))
      if (ad->activeInHierarchy()) Run(_clickAdClose);
    // The boss prompt is answered by playing, and nothing else is closed in that call; the next
    // poll deals with what is left.
    if (GlanceAtResult().popup == "PopupBoss") {
      Run(_pressPlay);
      return;
    }
    PopupController* popups = PopupController::Current();
    if (!popups) return;
    for (PopupBase* popup : popups->AllPopups()) {
      if (!popup->IsShowing()) continue;
      std::string name = popup->ClassName();
      // Victory and defeat are left to Collect, which has to press their buttons to be paid;
      // hiding them here would skip that.
      if (name == "PopupVictory" || name == "PopupDefeat" || name == "PopupBoss" || name == "PopupLoading") continue;
      popup->Hide();
    }
  }

  // The test ad's close button (FindByPath remembers its answer while the objects' tree
  // stays, so asking at every poll costs no search).
  static constexpr const char* kAdClose = "TestAdScreen/Panel/CloseButton";

  bool WaitReady(int zeroBasedLevel) {
    double until = Now() + kReadyTimeout;
    while (Now() < until) {
      // Readiness is tested before anything is closed, so a level that is already playable is left
      // untouched.
      if (Ready(zeroBasedLevel)) return true;
      ClearTheWay();
      Frames(kPollFrames);
    }
    return false;
  }

  // The command takes the one-based level and WaitReady the zero-based one: level 7 is sent as 7
  // and awaited as 6. On failure `error` holds the reason.
  bool GotoLevel(int level, std::string& error) {
    Json r = Run({{"do", "goto_level"}, {"level", level}});
    if (!r.value("ok", false)) {
      error = "goto_level " + std::to_string(level) + ": " + r.value("error", std::string());
      return false;
    }
    if (!WaitReady(level - 1)) {
      error = "level " + std::to_string(level) + " never became ready to play (" + Describe() + ")";
      return false;
    }
    return true;
  }

  // ---- one level

  bool Prepare(int tries) {
    // Counts the purchases of this try alone; the policies compare it with their limit per try, so
    // each new try may buy again.
    int bought = 0;
    for (int step = 0; step < kMaxStepsPerTry; ++step) {
      // The view is read again at every step, because the last purchase or merge may have changed
      // the gems, the prices and the board.
      BotView v = View(tries, bought);
      BotAction a = _policy->Next(v);
      if (a.kind == BotAction::Fight) return true;
      Json r;
      if (a.kind == BotAction::Merge) {
        _drag["from"] = a.from;
        _drag["to"] = a.to;
        r = Run(_drag);
      } else {
        r = Run(a.kind == BotAction::BuyMelee ? _buyMelee : _buyRanger);
        ++bought;
      }
      // A refused step ends the preparation but not the campaign: the bot fights with what it has.
      // Asking again on an unchanged board would get the same answer from a policy without chance.
      if (!r.value("ok", false)) {
        engine::Debug::LogWarning("Balance bot: " + r.value("error", std::string("a step failed")));
        return true;
      }
    }
    return true;
  }

  // Plays fights until a win or the tries run out. False when the game stopped answering.
  bool PlayLevel(int level, LevelRow& row, std::string& error) {
    row.level = level;
    row.gemsBefore = Gem();
    row.meleePrice = GemManager::Instance().GetPriceOfUnit(Race::Melee);
    row.rangerPrice = GemManager::Instance().GetPriceOfUnit(Race::Ranger);
    // Set first so that each early return below leaves it standing; only a win or a wall replaces
    // it.
    row.result = "stuck";
    while (true) {
      Prepare(row.tries);
      // Read after the purchases and before the fight, so it names the army that went in. Later
      // tries overwrite it, and the row keeps the last one.
      row.strongest = Strongest(View(row.tries, 0));
      Json f = Run(_fight);
      if (!f.value("ok", false)) {
        error = "no fight: " + f.value("error", std::string());
        row.gemsAfter = Gem();
        return false;
      }
      // Counted once the fight has started, so a win at the first attempt gives 1. Prepare gets
      // the value from before, which is the number of fights lost so far.
      ++row.tries;
      double start = Now();
      // The controller is looked up again at each poll, because the scene may go away during the
      // wait; finding none also ends the wait.
      GameController* c = nullptr;
      while ((c = Controller()) && c->IsPlaying() && Now() - start < kFightTimeout) Frames(kPollFrames);
      row.fightSeconds += Now() - start;
      if (c && c->IsPlaying()) {
        error = "the fight did not end in " + std::to_string(static_cast<int>(kFightTimeout)) + " s";
        row.gemsAfter = Gem();
        return false;
      }
      bool won = false;
      if (!Collect(won, error)) {
        row.gemsAfter = Gem();
        return false;
      }
      bool last = won || row.tries >= _setup.maxTries;
      // Level 7 is zero-based 6, so after a win the shell should come to 7, which is level 8, and
      // after a defeat to 6 again.
      int next = won ? level : level - 1;  // zero-based level that loads next
      LevelSceneManager* shell = Shell();
      if (won && shell && level >= shell->GetNumLevel()) {
        // Past the last level of the table the shell shows its closing scene.
        Frames(60);
        row.result = "win";
        row.gemsAfter = Gem();
        return true;
      }
      // Waited for even when this was the last try, so the caller finds a level that is ready to
      // play or to jump from.
      if (!WaitReady(next)) {
        error = "the next level never became ready to play (" + Describe() + ")";
        row.gemsAfter = Gem();
        return false;
      }
      if (last) {
        row.result = won ? "win" : "wall";
        row.gemsAfter = Gem();
        return true;
      }
    }
  }

  // Waits for the result popup and takes its gems: the free spin's wheel when it is one
  // (it has no collect button), else the collect button once it can be pressed.
  bool Collect(bool& won, std::string& error) {
    double until = Now() + kResultTimeout;
    // Tells the two times without a result popup apart: before the press it has not opened yet,
    // after the press it has paid and closed.
    bool pressed = false;
    while (Now() < until) {
      ResultGlance r = GlanceAtResult();
      if (r.popup.empty() || r.popup == "PopupBoss") {
        if (pressed) return true;  // paid and closed
        ClearTheWay();
        Frames(kPollFrames);
        continue;
      }
      won = r.popup == "PopupVictory";
      // A press that fails leaves `pressed` false and is tried again at the next poll. Once one
      // succeeds, no second press is sent.
      if (!pressed && !r.collecting) {
        if (r.freeSpin && r.moreClickable) {
          if (int wait = _policy->WheelWaitFrames(); wait > 0) Frames(wait);
          pressed = Run(_pressStop).value("ok", false);
        } else if (r.skipClickable) {
          pressed = Run(_pressCollect).value("ok", false);
        }
      }
      Frames(kPollFrames);
    }
    error = "the result popup did not pay and close (" + Describe() + ")";
    return false;
  }

  // Writes to the same stream as the log sink, so the marker stands between the game's lines of
  // this level and the next. The flush keeps finished levels in the file if the process dies
  // later.
  void Mark(const LevelRow& row) {
    if (!_log) return;
    *_log << "# balance level " << row.level << " " << row.result << " gems " << row.gemsAfter << "\n";
    _log->flush();
  }

  const CampaignSetup& _setup;
  std::ofstream* _log;
  std::unique_ptr<BotPolicy> _policy;
  // The commands the bot sends, made once (a drag's cells are set before each send; the
  // board it reads its own way, so the drag's answer leaves it out).
  Json _drag{{"do", "drag_cell"}, {"from", 0}, {"to", 0}, {"board", false}};
  const Json _buyMelee{{"do", "buy"}, {"race", "Melee"}};
  const Json _buyRanger{{"do", "buy"}, {"race", "Ranger"}};
  const Json _fight{{"do", "fight"}};
  const Json _pressPlay{{"do", "result"}, {"press", "play"}};
  const Json _pressStop{{"do", "result"}, {"press", "stop"}};
  const Json _pressCollect{{"do", "result"}, {"press", "collect"}};
  const Json _clickAdClose{{"do", "click"}, {"path", kAdClose}};
};
}  // namespace

uint64_t CampaignSeed(uint64_t seed, const std::string& policy, int index) {
  // FNV-1a over the policy's name, mixed with the run's seed and the campaign's index.
  uint64_t h = 1469598103934665603ull;
  // The characters are read as unsigned, so a byte above 127 does not spread its sign over the
  // upper bits of the hash.
  for (unsigned char ch : policy) h = (h ^ ch) * 1099511628211ull;
  h ^= seed * 0x9E3779B97F4A7C15ull;
  // One is added so that campaign 0 is mixed in as well instead of contributing zero.
  h ^= static_cast<uint64_t>(index + 1) * 0xBF58476D1CE4E5B9ull;
  // Folds the upper bits into the low 31, the only ones the mask below keeps.
  h ^= h >> 31;
  return h & 0x7fffffffu;  // the game's seed is 32 bits; kept positive for the command line
}

CampaignResult PlayCampaign(const CampaignSetup& setup, const std::function<void(const LevelRow&)>& onLevel) {
  std::unique_ptr<std::ofstream> log;
  int sink = -1;
  if (!setup.logFile.empty()) {
    log = std::make_unique<std::ofstream>(setup.logFile, std::ios::binary | std::ios::trunc);
    std::ofstream* out = log.get();
    // Attached before the start so that startup lines are logged too. The lambda holds a plain
    // pointer to the stream, so the sink must be removed before `log` goes out of scope.
    sink = engine::Debug::AddSink([out](const engine::LogLine& line) {
      const char* tag = line.level == engine::LogLevel::Info ? "I " : line.level == engine::LogLevel::Warning ? "W " : "E ";
      *out << tag << line.text << "\n";
    });
  }
  if (auto start = engine::WallClock::ParseLocal(kStartTime)) engine::WallClock::StartAt(*start);

  app::ProgramOptions options;
  options.headless = true;
  options.dataDir = setup.dataDir;
  // The game gets the low 32 bits while the policy gets the whole seed; values from CampaignSeed
  // fit in 31 bits, so nothing is lost.
  options.seed = static_cast<unsigned>(setup.seed);
  options.skipTutorials = true;
  engine::EngineOptions eo;
  eo.virtualClock = true;
  eo.consoleLog = false;
  if (!setup.tablesDir.empty()) {
    // The designer's tables first; every other asset from the shipped folder behind them.
    engine::Resources::AddSearchRoot(engine::Resources::AssetsRoot());
    eo.assetsDir = setup.tablesDir;
  }
  CampaignResult result;
  if (!app::StartProgram(options, eo)) {
    result.error = "the game did not start";
  } else {
    Player player(setup, log.get());
    result = player.Play(onLevel);
  }
  // A failed start may or may not leave an engine behind, hence the test. The player is already
  // gone here, and the sink is removed last so that shutdown lines still reach the log.
  if (engine::Engine::Exists()) engine::Engine::Destroy();
  if (sink >= 0) engine::Debug::RemoveSink(sink);
  return result;
}

}  // namespace balance

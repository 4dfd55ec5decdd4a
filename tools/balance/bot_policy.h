// The simulated players of the balance simulator: what a bot sees of a level before a fight
// (wallet, prices, board, enemy army) and what it does next (buy, merge, or fight). The
// player (campaign_player.h) carries each choice out through the game's own commands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace balance {

constexpr int kBoardCells = 15;

struct BoardUnit {
  int level = 0;
  bool melee = false;
};

// The level as a player sees it between fights.
struct BotView {
  int64_t gem = 0;
  int64_t meleePrice = 0, rangerPrice = 0;
  bool canBuyMelee = false, canBuyRanger = false;  // the gem buttons are shown
  std::vector<std::optional<BoardUnit>> cells = std::vector<std::optional<BoardUnit>>(kBoardCells);
  int meleeLevels = 0, rangerLevels = 0;  // levels of the catalog per race: a unit merges below the top
  double enemyStrength = 0.0;             // the enemy army in level-0 units (a unit of level L counts 2^L)
  bool boss = false;                      // a boss level: its strength is not known from the units
  int tries = 0;                          // fights lost on this level so far
  int boughtThisTry = 0;
};

struct BotAction {
  enum Kind { Fight, BuyMelee, BuyRanger, Merge } kind = Fight;
  int from = -1, to = -1;  // Merge: drag cell `from` onto cell `to`
};

// A unit of level L counts as 2^L level-0 units (the tables' strength model).
double Strength(const BoardUnit& unit);
double BoardStrength(const BotView& view);
// A pair of equal units that can merge, lowest level first; none when there is none.
std::optional<BotAction> LowestMerge(const BotView& view);
int FreeCells(const BotView& view);

class BotPolicy {
 public:
  virtual ~BotPolicy() = default;
  virtual std::string Name() const = 0;
  // The next step before the fight; Fight ends the preparation.
  virtual BotAction Next(const BotView& view) = 0;
  // Frames to wait before stopping the result wheel of a free spin (the stop decides the
  // multiplier).
  virtual int WheelWaitFrames() { return 0; }
};

// "thrifty", "greedy", "random" (seeded); nullptr for another name.
std::unique_ptr<BotPolicy> MakePolicy(const std::string& name, uint64_t seed);
const std::vector<std::string>& PolicyNames();

}  // namespace balance

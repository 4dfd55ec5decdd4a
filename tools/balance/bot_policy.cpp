#include "tools/balance/bot_policy.h"

#include <algorithm>
#include <cmath>

namespace balance {

namespace {
// What a cautious player wants on the board before fighting: a quarter more than the enemy.
constexpr double kThriftyMargin = 1.25;
// A bot that cannot decide stops preparing after this many steps of one try.
constexpr int kMaxBuysPerTry = 60;

bool Mergeable(const BotView& v, const BoardUnit& u) { return u.level + 1 < (u.melee ? v.meleeLevels : v.rangerLevels); }

bool Affordable(const BotView& v, bool melee) {
  return melee ? v.canBuyMelee && v.gem >= v.meleePrice : v.canBuyRanger && v.gem >= v.rangerPrice;
}

BotAction Buy(bool melee) { return BotAction{melee ? BotAction::BuyMelee : BotAction::BuyRanger}; }

// Buys only the cheaper race, only until the board looks a quarter stronger than the enemy
// (everything it can on a boss level or after a defeat); merges every pair at once.
class ThriftyPolicy : public BotPolicy {
 public:
  std::string Name() const override { return "thrifty"; }
  BotAction Next(const BotView& v) override {
    if (auto merge = LowestMerge(v)) return *merge;
    bool enough = !v.boss && v.tries == 0 && BoardStrength(v) >= v.enemyStrength * kThriftyMargin;
    if (enough || v.boughtThisTry >= kMaxBuysPerTry || FreeCells(v) == 0) return BotAction{};
    bool melee = v.meleePrice <= v.rangerPrice;
    if (Affordable(v, melee)) return Buy(melee);
    return BotAction{};
  }
};

// Spends every gem on every level: the race it has fewer of while it can pay for it, else
// the other; when the board is full it merges (lowest pair first, so the merges climb to the
// highest level they can) and buys again.
class GreedyPolicy : public BotPolicy {
 public:
  std::string Name() const override { return "greedy"; }
  BotAction Next(const BotView& v) override {
    if (v.boughtThisTry < kMaxBuysPerTry && FreeCells(v) > 0) {
      int melee = 0, ranger = 0;
      for (auto& c : v.cells)
        if (c) (c->melee ? melee : ranger) += 1;
      bool first = melee <= ranger;
      if (Affordable(v, first)) return Buy(first);
      if (Affordable(v, !first)) return Buy(!first);
    }
    // Out of gems or of cells: merge everything it can, up to the strongest unit.
    if (auto merge = LowestMerge(v)) return *merge;
    return BotAction{};
  }
};

// A player who taps about: buys a random race a random number of times, merges a random
// pair now and then, and stops the wheel at a random moment. Seeded, so a campaign replays.
class RandomPolicy : public BotPolicy {
 public:
  explicit RandomPolicy(uint64_t seed) : _rng(seed) {}
  std::string Name() const override { return "random"; }
  BotAction Next(const BotView& v) override {
    if (v.boughtThisTry >= kMaxBuysPerTry) return BotAction{};
    int roll = static_cast<int>(_rng() % 100);
    if (roll < 25) return BotAction{};  // fights now
    if (roll < 55) {
      std::vector<BotAction> merges;
      for (int i = 0; i < kBoardCells; ++i)
        for (int j = 0; j < kBoardCells; ++j)
          if (i != j && v.cells[i] && v.cells[j] && v.cells[i]->melee == v.cells[j]->melee &&
              v.cells[i]->level == v.cells[j]->level && Mergeable(v, *v.cells[i]))
            merges.push_back(BotAction{BotAction::Merge, i, j});
      if (!merges.empty()) return merges[_rng() % merges.size()];
    }
    if (FreeCells(v) == 0) return BotAction{};
    bool melee = (_rng() & 1) != 0;
    if (Affordable(v, melee)) return Buy(melee);
    if (Affordable(v, !melee)) return Buy(!melee);
    return BotAction{};
  }
  int WheelWaitFrames() override { return static_cast<int>(_rng() % 120); }

 private:
  std::mt19937_64 _rng;
};
}  // namespace

double Strength(const BoardUnit& unit) { return std::ldexp(1.0, unit.level); }

double BoardStrength(const BotView& view) {
  double sum = 0;
  for (auto& c : view.cells)
    if (c) sum += Strength(*c);
  return sum;
}

int FreeCells(const BotView& view) {
  return static_cast<int>(std::count_if(view.cells.begin(), view.cells.end(), [](auto& c) { return !c; }));
}

std::optional<BotAction> LowestMerge(const BotView& v) {
  std::optional<BotAction> best;
  int bestLevel = 1 << 30;
  for (int i = 0; i < kBoardCells; ++i) {
    if (!v.cells[i] || !Mergeable(v, *v.cells[i]) || v.cells[i]->level >= bestLevel) continue;
    for (int j = i + 1; j < kBoardCells; ++j)
      if (v.cells[j] && v.cells[j]->melee == v.cells[i]->melee && v.cells[j]->level == v.cells[i]->level) {
        best = BotAction{BotAction::Merge, j, i};
        bestLevel = v.cells[i]->level;
        break;
      }
  }
  return best;
}

const std::vector<std::string>& PolicyNames() {
  static const std::vector<std::string> names{"thrifty", "greedy", "random"};
  return names;
}

std::unique_ptr<BotPolicy> MakePolicy(const std::string& name, uint64_t seed) {
  if (name == "thrifty") return std::make_unique<ThriftyPolicy>();
  if (name == "greedy") return std::make_unique<GreedyPolicy>();
  if (name == "random") return std::make_unique<RandomPolicy>(seed);
  return nullptr;
}

}  // namespace balance

#!/usr/bin/env python3
"""Generates the shipped level, boss and economy tables (assets/LevelRSD.json,
assets/BossRSD.json, assets/TarnwickRSD.json) from a few designed curves.

Run from anywhere:  python3 tools/content/generate_tables.py [--check]
--check regenerates in memory and fails when the committed files differ.
docs/content.md explains the curves and how to tune them.
"""
import argparse
import json
import math
import os
import sys

# ---- Tuning: edit these, then regenerate ---------------------------------------------

LEVELS = 100              # playable levels; after the last one the game shows "coming soon"
SECTION = 10              # levels per section (GameConfig levelsPerSection)
ENEMY_GROWTH = 1.022      # per-level growth of enemy strength on top of the linear part
SECTION_EASE = (0.90, 1.10)  # strength multiple at the first / last level of a section
MAX_ENEMY_UNITS = 15      # enemy positions
MAX_UNIT_LEVEL = 10       # highest zero-based unit level (11 levels per race)
WIN_MARGIN = 1.25         # player strength the curve budgets for, relative to the enemy's

GIFT_FIRST_OPEN = 50      # GameConfig gemGiftFirstOpen (assets/GameConfig.json)
COST_BASE, COST_GROWTH = 20, 1.04   # Cost(n) = COST_BASE * COST_GROWTH^(n-1)
INC_BASE, INC_GROWTH = 4, 1.03      # IncPerUnit(n) = INC_BASE * INC_GROWTH^(n-1)
WIN_SLACK = 1.10          # win pays this multiple of what the next level's units cost
WIN_SPREAD = 1.30         # WinMax (exclusive) = WinMin * WIN_SPREAD + 1
LOSE_SHARE = (0.25, 0.35)  # loss pays this share of WinMin (min, max)
MIN_WIN = 10
OFFLINE_MINUTES_PER_WIN = 60  # an hour away earns about one win
LUCKY_MULTIPLY_BASE, LUCKY_MULTIPLY_STEP = 2, 25  # +1 every 25 levels

BOSS_EVERY = 10           # a boss fight is offered on every 10th level
TWO_BOSSES_FROM = 50      # two bosses from this level on
BOSS_STRENGTH = 1.5       # a boss level is this much stronger than its normal fight
BOSS_IDS = 5              # boss templates 1..5
UNIT_HEALTH0, UNIT_DAMAGE0 = 100, 10  # assumed stats of a level-0 unit (see docs)
BOSS_WIN_MULTIPLE, BOSS_LOSE_MULTIPLE = 3.0, 0.5

# Enemy positions by preference (zero-based; row 1 = positions 0-4 faces the player).
MELEE_ORDER = [2, 1, 3, 0, 4, 7, 6, 8, 5, 9, 12, 11, 13, 10, 14]
RANGER_ORDER = [12, 11, 13, 10, 14, 7, 6, 8, 5, 9, 2, 1, 3, 0, 4]
COLUMNS = [f"R{r}_{c}" for r in (1, 2, 3) for c in range(1, 6)]


# ---- Curves ---------------------------------------------------------------------------

def enemy_strength(n):
    """Enemy army strength of level n in level-0 units (a level-L unit counts 2^L)."""
    lo, hi = SECTION_EASE
    ease = lo + (hi - lo) * ((n - 1) % SECTION) / (SECTION - 1)
    return max(1, round(n * ENEMY_GROWTH ** (n - 1) * ease))


def max_enemy_units(n):
    return min(MAX_ENEMY_UNITS, 2 + n // 3)


def split_army(strength, slots):
    """Unit levels (highest first) adding up to strength, using at most slots units."""
    for top in range(MAX_UNIT_LEVEL + 1):
        big, rest = divmod(strength, 2 ** top)
        levels = [top] * big + [b for b in range(top - 1, -1, -1) if rest & (1 << b)]
        if len(levels) <= slots or top == MAX_UNIT_LEVEL:
            return levels[:slots]
    raise AssertionError("unreachable")


def level_row(n):
    row = {"Lv": n}
    cells = [""] * MAX_ENEMY_UNITS
    melee, ranger = iter(MELEE_ORDER), iter(RANGER_ORDER)
    for i, lvl in enumerate(split_army(enemy_strength(n), max_enemy_units(n))):
        is_melee = i % 2 == 0
        order = melee if is_melee else ranger
        pos = next(p for p in order if not cells[p])
        cells[pos] = ("M" if is_melee else "R") + str(lvl)
    for col, text in zip(COLUMNS, cells):
        row[col] = text
    return row


def cost(n):
    return round(COST_BASE * COST_GROWTH ** (n - 1))


def inc(n):
    return max(1, round(INC_BASE * INC_GROWTH ** (n - 1)))


def player_needs(n):
    """Units the player should have obtained to win level n (2 starters at level 1)."""
    return max(2, math.ceil(enemy_strength(n) * WIN_MARGIN))


def trend_needs(n):
    """player_needs without the section ease: what the rewards budget for."""
    return max(2, math.ceil(max(1.0, n * ENEMY_GROWTH ** (n - 1)) * WIN_MARGIN))


class Player:
    """Counts of units obtained per race; buys the cheaper race first, as players do."""

    def __init__(self):
        self.melee, self.ranger = 1, 0  # counters of a new player (the starter Ranger is not counted)
        self.units = 2

    def price(self, n, melee):
        return cost(n) + (self.melee if melee else self.ranger) * inc(n)

    def buy_until(self, n, target):
        total = 0
        while self.units < target:
            melee = self.price(n, True) <= self.price(n, False)
            total += self.price(n, melee)
            if melee:
                self.melee += 1
            else:
                self.ranger += 1
            self.units += 1
        return total


def win_rewards():
    """WinMin of every level: what the units of the next level cost along the trend."""
    player = Player()
    player.buy_until(1, trend_needs(1))
    wins = []
    for n in range(1, LEVELS + 1):
        wins.append(max(MIN_WIN, round(player.buy_until(n + 1, trend_needs(n + 1)) * WIN_SLACK)))
    return wins


def budget_check(wins):
    """A player paid only WinMin who buys exactly what each level needs: the worst
    shortfall, in levels' wins, that losses, offline gems and lucky rewards must cover."""
    player, gems, worst = Player(), GIFT_FIRST_OPEN, 0.0
    for n in range(1, LEVELS + 1):
        gems -= player.buy_until(n, player_needs(n))
        worst = min(worst, gems / wins[n - 1])
        gems = max(gems, 0) + wins[n - 1]
    return -worst


def build():
    wins = win_rewards()
    econ = [{"n": n, "win": wins[n - 1], "cost": cost(n), "inc": inc(n)} for n in range(1, LEVELS + 1)]
    level = [level_row(n) for n in range(1, LEVELS + 1)]
    cost_rows = [{"Lv": e["n"], "Cost": e["cost"], "IncPerUnit": e["inc"]} for e in econ]
    earn_rows = []
    for e in econ:
        w = e["win"]
        earn_rows.append({"Lv": e["n"],
                          "LoseMin": math.ceil(w * LOSE_SHARE[0]), "LoseMax": math.ceil(w * LOSE_SHARE[1]) + 1,
                          "WinMin": w, "WinMax": math.ceil(w * WIN_SPREAD) + 1})
    offline_rows = [{"Lv": e["n"], "GemPerMinute": str(max(1, round(e["win"] / OFFLINE_MINUTES_PER_WIN)))}
                    for e in econ]
    reward_rows = [{"Lv": e["n"], "Multiply": LUCKY_MULTIPLY_BASE + (e["n"] - 1) // LUCKY_MULTIPLY_STEP}
                   for e in econ]

    boss_rows, boss_earn = [], []
    for n in range(BOSS_EVERY, LEVELS + 1, BOSS_EVERY):
        k = n // BOSS_EVERY
        count = 2 if n >= TWO_BOSSES_FROM else 1
        strength = enemy_strength(n) * BOSS_STRENGTH / count
        hp = round(UNIT_HEALTH0 * strength)
        dmg = round(UNIT_DAMAGE0 * 2 * math.sqrt(strength))
        ids = [(k - 1) % BOSS_IDS + 1, k % BOSS_IDS + 1]
        pos = [8] if count == 1 else [7, 9]
        row = {"Lv": n, "C": count}
        for b in range(2):
            on = b < count
            row[f"Id{b + 1}"] = ids[b] if on else 0
            row[f"Hp{b + 1}"] = hp if on else 0
            row[f"Dmg{b + 1}"] = dmg if on else 0
            row[f"AtkRate{b + 1}"] = 1 if on else 0
            row[f"Pos{b + 1}"] = pos[b] if on else 0
        boss_rows.append(row)
        w = econ[n - 1]["win"]
        bw = round(w * BOSS_WIN_MULTIPLE)
        bl = round(w * BOSS_LOSE_MULTIPLE)
        boss_earn.append({"Lv": n, "LoseMin": bl, "LoseMax": math.ceil(bl * 1.2) + 1,
                          "WinMin": bw, "WinMax": math.ceil(bw * WIN_SPREAD) + 1})

    return {
        "LevelRSD.json": {"Level": level},
        "BossRSD.json": {"Boss": boss_rows, "Earn": boss_earn},
        "TarnwickRSD.json": {"Cost": cost_rows, "Earn": earn_rows, "Offline": offline_rows, "Reward": reward_rows},
    }


def dump(workbook):
    """One row per line, so a change to a level shows as a one-line diff."""
    sheets = []
    for name, rows in workbook.items():
        body = ",\n".join("  " + json.dumps(r, separators=(",", ":")) for r in rows)
        sheets.append(f"{json.dumps(name)}:[\n{body}\n]")
    return "{" + ",\n".join(sheets) + "}\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--check", action="store_true", help="fail when the committed tables are out of date")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
    args = ap.parse_args()
    stale = []
    for file, workbook in build().items():
        path = os.path.normpath(os.path.join(args.out, file))
        text = dump(workbook)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print("wrote", path)
    print(f"worst shortfall of a WinMin-only player: {budget_check(win_rewards()):.2f} level wins")
    if stale:
        print("out of date:", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

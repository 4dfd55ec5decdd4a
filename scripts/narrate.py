#!/usr/bin/env python3
"""Turns a headless run's JSON answers and log lines (one stream, 2>&1) into a short account
a person reads: the level, what was bought and merged, the fight and its result, the gems.
scripts/run uses it for its headless fallback; --script runs keep the raw JSON."""
import json
import sys

RACES = {"Melee": "beast", "Ranger": "human"}


def army(units):
    if not units:
        return "nothing"
    return ", ".join(f"{RACES.get(u['race'], u['race'])} L{u['level']}"
                     + (f" on cell {u['cell']}" if u.get("cell", -1) >= 0 else "") for u in units)


def main():
    last_gem = None
    for raw in sys.stdin:
        line = raw.rstrip("\n")
        if line.startswith("{"):
            try:
                answer = json.loads(line)
            except ValueError:
                continue
            what, ok = answer.get("do"), answer.get("ok")
            if not ok:
                print(f"  ! {what} refused: {answer.get('error', 'no reason given')}")
            elif what == "state":
                shell, wallet = answer.get("shell") or {}, answer.get("wallet") or {}
                gem = wallet.get("gem")
                level = shell.get("currentLevel")
                teams = answer.get("teams") or {}
                head = f"Level {level + 1}" if level is not None else answer.get("activeScene", "?")
                print(f"{head}: {gem if gem is not None else '?'} gems"
                      + (f" ({gem - last_gem:+d})" if gem is not None and last_gem is not None and gem != last_gem else ""))
                print(f"  your army: {army(teams.get('Player'))}")
                print(f"  enemy:     {army(teams.get('Enemy'))}")
                result = answer.get("result")
                if result:
                    print(f"  {result.get('popup', 'result')}: {result.get('GemEarn')} gems to collect")
                last_gem = gem if gem is not None else last_gem
            elif what == "buy":
                print("  bought a unit")
            elif what == "drag_cell":
                board = answer.get("board") or {}
                merged = ", ".join(f"{RACES.get(u['race'], u['race'])} L{u['level']} on cell {c}" for c, u in board.items())
                print(f"  dragged a unit; the board now holds {merged or 'nothing'}")
            elif what == "fight":
                print("  FIGHT!")
            elif what == "tutorial_step":
                if answer.get("did") in ("tap", "drag"):
                    print(f"  followed the tutorial's hand: a {answer['did']}")
            elif what == "result":
                print("  stopped the wheel" if answer.get("press") == "stop" else "  pressed a result button")
        elif line[2:] in ("WIN", "LOSE"):
            print("  the fight is won" if line[2:] == "WIN" else "  the fight is lost")
        elif "==> Gem" in line:
            print("  " + line[2:].strip())
        elif line.startswith("E "):
            print("  error: " + line[2:])


if __name__ == "__main__":
    main()

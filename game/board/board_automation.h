// Automation of the merge board: {"do":"drag_cell","from":I,"to":J} drags the unit on
// cell I to cell J with real touches, and "state" gains a "board" field (cell -> level
// and race). RegisterBoardAutomation() adds both to the command registry.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class Field;

void RegisterBoardAutomation();

// Drags the unit standing on cell `from` to cell `to` of the board with touches at the
// cells' screen points (press, several moves, release), running frames as it goes.
// Returns false with a reason when the drag cannot start.
bool DragCell(Field& field, int from, int to, std::string& error, int moves = 10, bool release = true);

// {"<cell>": {"level": L, "race": "Melee"|"Ranger"}, ...} for every occupied cell.
nlohmann::ordered_json BoardState(const Field& field);

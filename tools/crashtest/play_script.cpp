/*
 * Builds the script as text, one JSON command per line: an opening wait, the same round for each
 * level, then quit. With no levels only the wait and the quit remain.
 */
#include "tools/crashtest/play_script.h"

namespace crashtest {

std::string PlayScript(int levels) {
  std::string s = "{\"do\":\"seconds\",\"s\":1.5}\n";
  auto add = [&s](const std::string& line) { s += line + "\n"; };
  for (int level = 0; level < levels; ++level) {
    for (const char* race : {"Melee", "Ranger", "Melee", "Ranger"}) add(std::string("{\"do\":\"buy\",\"race\":\"") + race + "\"}");
    // Odd cells go onto the cell before them: 1 to 0, 3 to 2, 5 to 4, 7 to 6.
    for (int cell = 1; cell < 9; cell += 2)
      add("{\"do\":\"drag_cell\",\"from\":" + std::to_string(cell) + ",\"to\":" + std::to_string(cell - 1) + "}");
    add("{\"do\":\"fight\"}");
    add("{\"do\":\"seconds\",\"s\":30}");
    add("{\"do\":\"result\",\"press\":\"stop\"}");
    add("{\"do\":\"seconds\",\"s\":2.5}");
    add("{\"do\":\"result\",\"press\":\"collect\"}");
    add("{\"do\":\"seconds\",\"s\":3}");
    // Levels 1, 4, 7 and so on, counted from 0, so a one-level script leaves the settings alone.
    if (level % 3 == 1) {
      add("{\"do\":\"show_popup\",\"name\":\"PopupSetting\"}");
      add("{\"do\":\"click\",\"path\":\"MainController/PopupController/PopupSetting/Panel/Sound/Switch\"}");
      add("{\"do\":\"hide_popup\",\"name\":\"PopupSetting\"}");
    }
    add("{\"do\":\"pause\"}");
    add("{\"do\":\"resume\"}");
  }
  add("{\"do\":\"quit\"}");
  return s;
}

}  // namespace crashtest

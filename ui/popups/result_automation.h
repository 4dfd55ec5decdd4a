// The result popups' automation: state.result (the open result popup with its gems,
// wheel and buttons) and {"do":"result","press":ROLE}, which presses that popup's button
// of the role through the UI, as a finger would.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

nlohmann::ordered_json ResultState();

// A few facts of state.result, read without building it, for a caller that looks at every
// few frames (the balance bot): which popup is open ("PopupBoss" or the result popup's
// object name; empty when none is, where state.result is null), and for a result popup
// whether it is counting its gems, is the free spin's wheel, and whether its claim ("more")
// and collect ("skip") buttons are clickable. `popup` names a live object: read it before
// the next frame.
struct ResultGlance {
  std::string_view popup;
  bool collecting = false;
  bool freeSpin = false;
  bool moreClickable = false;
  bool skipClickable = false;
};
ResultGlance GlanceAtResult();
void RegisterResultAutomation();

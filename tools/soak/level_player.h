// LevelPlayer: plays levels of the real game through the automation commands as a
// patient player would: closes stray popups, merges every matching pair on the board,
// buys while gems last, fights, waits for the result, stops the wheel and collects (or
// takes the defeat and goes on; plays a boss when offered). Past the last level of the
// table, or after three defeats in a row on one level, it goes on at the next level.
#pragma once

#include <string>

#include "tools/soak/program_session.h"

namespace soak {

struct LevelOutcome {
  bool played = false;  // a fight ran to its result
  bool won = false;
  int level = -1;       // zero-based, as the shell counts
  std::string error;    // why no level could be played
};

class LevelPlayer {
 public:
  explicit LevelPlayer(ProgramSession& session) : _session(session) {}
  LevelOutcome PlayOne();
  int commands() const { return _commands; }

 private:
  using Json = ProgramSession::Json;
  Json Do(Json command);
  Json State();
  void CloseStrayPopups(const Json& state);
  void Merge(Json board);
  void Buy(const Json& state);
  bool WaitForResult(Json& state);
  void TakeResult(const Json& state, LevelOutcome& outcome);

  ProgramSession& _session;
  int _commands = 0;
  int _defeatsInARow = 0;
};

}  // namespace soak

// A recorded session: its first script line (the "recording" command) says what a replay
// needs to start as the session did (seed, screen, wall time, tutorials, the profile it began
// with) and what it was recorded on (game version, the tables' digests); its last line
// ("replay_check") says how the session ended, and a replay compares itself with that.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/automation.h"

namespace app {

struct RecordingHeader {
  std::string version;                        // the game's version
  unsigned seed = 0;
  std::string screen;                         // "540x960"
  std::string now;                            // local wall time at the start, YYYY-MM-DDTHH:MM:SS
  bool skipTutorials = false;
  std::map<std::string, std::string> tables;  // asset path -> digest of its text
  engine::Automation::Json prefs = engine::Automation::Json::object();  // the profile at the start
};

// The digests of the tables and the configuration the game loads ("LevelRSD", ...).
std::map<std::string, std::string> TableDigests();
// The preferences store as JSON ({"key": {"int"|"float"|"text": value}}), and back into an
// empty store; false with `error` for an entry of another form.
engine::Automation::Json PrefsSnapshot();
bool RestorePrefs(const engine::Automation::Json& snapshot, std::string& error);

engine::Automation::Json HeaderCommand(const RecordingHeader& header);
// The header of a script, when its first command is a "recording"; nothing for a plain
// script; an error text for a header it cannot read.
std::optional<RecordingHeader> ReadHeader(std::istream& script, std::string& error);
// What differs between the recording and this game, one sentence each.
std::vector<std::string> HeaderDifferences(const RecordingHeader& header);

// How a session stands now: frame, board, gems, level, the fights' outcomes so far.
engine::Automation::Json SessionEnd(const std::vector<std::string>& fights);

struct ProgramOptions;

// Sets the options a replay of `header` starts with, saying on standard error what it
// replays and what differs (version, tables, options given that the recording overrides);
// the recorded profile is restored into the data folder once the engine exists (a data
// folder that already holds a profile is refused). False for a header it cannot use.
bool PrepareReplay(const RecordingHeader& header, ProgramOptions& options, int& width, int& height);

// Registers "recording" (the header line: answers what it says) and "replay_check" (fails,
// naming each difference, when the replay does not stand where the session ended). The
// fights are counted from the moment this is called.
void RegisterReplayCommands();

}  // namespace app

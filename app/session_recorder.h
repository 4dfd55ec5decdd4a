// Records a desktop session as an automation script that the headless program replays:
// the "recording" line (seed, screen, wall time, profile, version, tables), then each input
// event at the frame it reached the game, and at the end the frames to the last one and a
// "replay_check" of how the session ended (docs/balance.md).
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "app/recording.h"
#include "platform/input/input.h"

namespace app {

class SessionRecorder {
 public:
  ~SessionRecorder();
  // Opens the file and writes the header; false with `error` when it cannot be written.
  bool Open(const std::string& file, const RecordingHeader& header, std::string& error);
  // From now on every input event handed to the engine is written down.
  void Start();
  // Writes the rest: the frames up to now and the check of where the session stands.
  void Finish();

 private:
  void Write(const engine::Automation::Json& line);
  void Record(const engine::InjectedInput& input);

  std::ofstream _out;
  std::string _file;
  long long _replayFrames = 0;  // frames the replay has run after the lines written so far
  bool _finished = false;
  int _sink = -1;
  std::vector<std::string> _fights;
};

}  // namespace app

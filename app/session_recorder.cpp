/*
 * Writes a window session as a script that RunScript can replay. Open puts down the header before
 * the first scene loads, Start begins listening to input and log lines, and Finish adds the
 * closing check. Between them, Record turns each input event into a command, preceded by the
 * number of frames to run first. _replayFrames holds how many frames the written lines already
 * account for.
 */
#include "app/session_recorder.h"

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"
#include "platform/engine/time.h"

namespace app {

using Json = engine::Automation::Json;

// Both callbacks hold this object's address, so they must be gone before it is. This also covers a
// session that ended without Finish.
SessionRecorder::~SessionRecorder() {
  engine::InputInjector::SetObserver(nullptr);
  if (_sink >= 0) engine::Debug::RemoveSink(_sink);
}

bool SessionRecorder::Open(const std::string& file, const RecordingHeader& header, std::string& error) {
  _out.open(file, std::ios::binary | std::ios::trunc);
  if (!_out) {
    error = "cannot write the recording " + file;
    return false;
  }
  _file = file;
  _out << "# Merge Battle session: mergebattle --headless --script " << file << " --data-dir NEW_FOLDER replays it\n";
  Write(HeaderCommand(header));
  // Write has flushed by now, so a failed write of the header shows here as well.
  return static_cast<bool>(_out);
}

void SessionRecorder::Start() {
  engine::InputInjector::SetObserver([this](const engine::InjectedInput& input) { Record(input); });
  _sink = engine::Debug::AddSink([this](const engine::LogLine& line) {
    if (line.text == "WIN" || line.text == "LOSE") _fights.push_back(line.text);
  });
}

void SessionRecorder::Record(const engine::InjectedInput& input) {
  // An event handed over during a frame's input stage is seen in that frame; one between
  // frames in the next. The replay runs the frames before it, then queues it.
  const long long before = engine::Time::frameCount() - (engine::Engine::Get().InFrame() ? 1 : 0);
  // In frame 120 with _replayFrames at 100, before is 119, so 19 frames are written. A second
  // event in the same frame finds 119 already counted and adds no "frames" line.
  if (before > _replayFrames) {
    Write(Json{{"do", "frames"}, {"n", before - _replayFrames}});
    _replayFrames = before;
  }
  Json line;
  switch (input.kind) {
    case engine::InjectedInput::Down:
    case engine::InjectedInput::Move:
    case engine::InjectedInput::Up:
      line = Json{{"do", "touch"},
                  {"phase", input.kind == engine::InjectedInput::Down ? "down" : input.kind == engine::InjectedInput::Move ? "move" : "up"},
                  {"x", input.point.x},
                  {"y", input.point.y},
                  {"step", false}};
      break;
    case engine::InjectedInput::KeyDown:
    case engine::InjectedInput::KeyUp:
      line = Json{{"do", "key"},
                  {"key", engine::KeyName(input.key)},
                  {"phase", input.kind == engine::InjectedInput::KeyDown ? "down" : "up"},
                  {"step", false}};
      break;
  }
  Write(line);
}

void SessionRecorder::Finish() {
  // The window program calls this whether or not it records, so an unopened file or a second call
  // does nothing.
  if (_finished || !_out.is_open()) return;
  _finished = true;
  engine::InputInjector::SetObserver(nullptr);
  const long long frames = engine::Time::frameCount();
  // Covers the time after the last event: with 500 frames written and 620 played, 120 more bring
  // the replay to the frame the check expects.
  if (frames > _replayFrames) Write(Json{{"do", "frames"}, {"n", frames - _replayFrames}});
  // Reads the live state, so the engine must still exist.
  Json end = SessionEnd(_fights);
  Json check = Json::object();
  check["do"] = "replay_check";
  check.update(end);
  Write(check);
  _out.close();
  // Tested after close, which writes out what is left. Stream errors persist, so an earlier failed
  // write is reported too.
  if (!_out) engine::Debug::LogError("Recording: could not finish " + _file);
  else engine::Debug::Log("Recording: the session is in " + _file);
}

void SessionRecorder::Write(const Json& line) {
  _out << engine::DumpJson(line) << "\n";
  _out.flush();  // a session that ends in a crash still leaves every event before it
}

}  // namespace app

/*
 * Plays a clip by decoding it on a worker thread and showing its frames on the main thread when a
 * clock says they are due. Prepare and SetFrame post requests by raising a generation number; the
 * worker answers with a short queue of frames stamped with those numbers. Poll, run by Update and
 * isPrepared, takes in the result of the opening and the first frame after an open or a seek, and
 * Advance shows the frames after that. What the two threads share lives in Worker under its mutex,
 * while events are raised only after that mutex is released.
 */
#include "platform/video/video_player.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/video/video_decoder.h"

namespace engine {

namespace {
// Decoded frames kept ahead of playback: enough to ride out a slow frame, few enough
// that a 1080-pixel clip stays a few megabytes.
constexpr size_t kMaxQueued = 4;
// How long the virtual clock waits for the decoder before it gives up on a frame.
constexpr auto kVirtualWait = std::chrono::seconds(5);

bool OnVirtualClock() { return Engine::Exists() && Engine::Get().options().virtualClock; }

bool IsLocalPath(const std::string& url) {
  auto scheme = url.find("://");
  return scheme == std::string::npos || url.compare(0, 7, "file://") == 0;
}
std::string LocalPath(const std::string& url) { return url.compare(0, 7, "file://") == 0 ? url.substr(7) : url; }
}  // namespace

// The decoding thread and what it shares with the main thread. Requests carry
// generation numbers, so frames of a clip or position that was left behind are dropped.
struct VideoPlayer::Worker {
  // One entry of the queue, either a frame or, with end set, a marker that travels behind the last
  // frame, so the main thread meets the end only after taking the frames before it.
  struct Item {
    int openGen = 0;
    int seekGen = 0;
    bool end = false;        // the clip ended after the frames before it
    std::string error;       // with end: decoding failed
    VideoFrame frame;
  };

  // Guards the fields below except thread. The decoder is a local of Run and needs no lock,
  // because no other thread touches it.
  std::mutex m;
  std::condition_variable wake;   // main -> worker
  std::condition_variable ready;  // worker -> main
  bool quit = false;
  int openGen = 0;
  std::string path;
  int seekGen = 0;
  long seekTo = 0;

  int openedGen = 0;
  bool openOk = false;
  std::string openError;
  int width = 0, height = 0;
  double rate = 0;
  long frameCount = 0;
  std::deque<Item> items;
  std::thread thread;

  // The thread's loop: take the newest request, or decode one frame while the queue has room. The
  // lock is released around every decoder call so the main thread never waits for decoding just to
  // post a request; afterwards the generation numbers show whether the work is still wanted.
  void Run() {
    VideoDecoder decoder;
    int curOpen = 0, curSeek = 0;
    bool canDecode = false;
    long framesThisLoop = 0;
    std::unique_lock lk(m);
    for (;;) {
      wake.wait(lk, [&] {
        return quit || openGen != curOpen || seekGen != curSeek || (canDecode && items.size() < kMaxQueued);
      });
      if (quit) break;
      if (openGen != curOpen) {
        curOpen = openGen;
        // Taking over the seek number as well keeps a seek meant for the previous clip from being
        // run on this one.
        curSeek = seekGen;
        std::string p = path;
        items.clear();
        lk.unlock();
        bool ok = decoder.Open(p);
        lk.lock();
        // Another Prepare arrived while the file was opening; its result is not published and the
        // loop starts on the newer path.
        if (curOpen != openGen) continue;
        openedGen = curOpen;
        openOk = ok;
        openError = decoder.error();
        width = decoder.width();
        height = decoder.height();
        rate = decoder.frameRate();
        frameCount = decoder.frameCount();
        canDecode = ok;
        framesThisLoop = 0;
        ready.notify_all();
        continue;
      }
      if (seekGen != curSeek) {
        curSeek = seekGen;
        long target = seekTo;
        items.clear();
        lk.unlock();
        bool ok = decoder.Rewind();
        VideoFrame skipped;
        // Reaches the exact frame by decoding from the start: for target 90, frames 0 to 89 are
        // decoded without pixel conversion and the next call yields frame 90.
        for (long i = 0; ok && i < target && decoder.Next(skipped, false); ++i) {}
        lk.lock();
        canDecode = ok;
        framesThisLoop = 0;
        continue;
      }
      int o = curOpen, s = curSeek;
      lk.unlock();
      Item item;
      item.openGen = o;
      item.seekGen = s;
      bool ok = decoder.Next(item.frame);
      bool rewound = false;
      if (!ok) {
        item.end = true;
        item.error = decoder.error();
        if (item.error.empty() && framesThisLoop == 0) item.error = "the clip has no frames";
        // Rewinding right away lets a looping clip continue without a gap, as the first frames of
        // the next round queue up behind the end marker.
        if (item.error.empty()) rewound = decoder.Rewind();
      }
      lk.lock();
      if (o != openGen || s != seekGen) continue;
      if (ok) {
        ++framesThisLoop;
      } else {
        // After a clean end the next loop's frames follow at once; after an error nothing.
        canDecode = rewound;
        framesThisLoop = 0;
      }
      items.push_back(std::move(item));
      ready.notify_all();
    }
  }
};

VideoPlayer::VideoPlayer() : _texture(std::make_shared<Texture>()) {}

// The thread works through a plain pointer to the Worker, so it must be joined before _worker is
// released. After OnDestroy has joined it, joinable is false and this does nothing more.
VideoPlayer::~VideoPlayer() {
  if (_worker) {
    {
      std::lock_guard lk(_worker->m);
      _worker->quit = true;
    }
    _worker->wake.notify_all();
    if (_worker->thread.joinable()) _worker->thread.join();
  }
}

void VideoPlayer::Awake() {
  if (!targetImage) targetImage = gameObject()->GetComponent<Image>();
  _texture->name = gameObject()->name() + " video";
}

void VideoPlayer::EnsureWorker() {
  if (_worker) return;
  _worker = std::make_shared<Worker>();
  _worker->thread = std::thread([w = _worker.get()] { w->Run(); });
}

void VideoPlayer::Prepare() {
  _prepared = false;
  _playing = false;
  _firstFrameShown = false;
  _frame = -1;
  _clock = 0;
  _clipEnd = 0;
  _error.clear();
  if (url.empty()) {
    Fail("no url set");
    return;
  }
  if (!IsLocalPath(url)) {
    Fail("only local files are played (download the clip first)");
    return;
  }
  EnsureWorker();
  {
    std::lock_guard lk(_worker->m);
    _worker->openGen = ++_openGen;
    _worker->path = LocalPath(url);
  }
  _worker->wake.notify_all();
  // From here Poll watches for openedGen to reach _openGen. The frame number is kept so that the
  // virtual clock does not wait within the frame that called Prepare.
  _preparing = true;
  _prepareFrame = Time::frameCount();
}

bool VideoPlayer::isPrepared() {
  // Polling here lets a caller that waits for isPrepared see progress without relying on Update.
  Poll();
  return _prepared;
}

void VideoPlayer::Play() {
  if (!_prepared) {
    // Playing cannot start yet; Poll turns this wish into _playing once the first frame is shown.
    _playWhenPrepared = true;
    if (!_preparing) Prepare();
    _playWhenPrepared = true;
    return;
  }
  _playing = true;
}

void VideoPlayer::Pause() {
  _playing = false;
  _playWhenPrepared = false;
}

void VideoPlayer::Stop() {
  Pause();
  if (_prepared) SetFrame(0);
}

void VideoPlayer::SetFrame(long frame) {
  if (!_worker || (!_prepared && !_preparing)) return;
  if (frame < 0) frame = 0;
  if (frame == _frame && frame == 0 && _clock <= 0) return;  // already at the start
  {
    std::lock_guard lk(_worker->m);
    _worker->seekGen = ++_seekGen;
    _worker->seekTo = frame;
  }
  _worker->wake.notify_all();
  // Frame 45 at 30 frames a second puts the clock at 1.5 seconds; Poll replaces this with the
  // frame's own time when it arrives.
  _clock = _rate > 0 ? frame / _rate : 0;
  _clipEnd = _clock;
  // Makes Poll show the target frame even while paused, and holds the clock in Update until then.
  _firstFrameShown = false;
}

void VideoPlayer::Show(VideoFrame& f) {
  _texture->width = f.width;
  _texture->height = f.height;
  // The swap avoids copying the picture; the texture's previous pixels leave with the frame.
  _texture->pixels.swap(f.pixels);
  ++_texture->revision;
  _frame = f.index;
  ++_framesShown;
  if (auto* image = targetImage.Get()) {
    image->sprite = nullptr;
    image->texture = _texture;
  }
}

void VideoPlayer::Fail(const std::string& error) {
  _error = error;
  _preparing = false;
  _prepared = false;
  _playing = false;
  _playWhenPrepared = false;
  Debug::LogError("VideoPlayer " + (gameObject() ? gameObject()->name() : std::string()) + ": " + url + ": " + error);
  // Raised last, with the state already reset, so a handler can call Prepare again without its new
  // state being overwritten here.
  errorReceived.Invoke(this, error);
}

void VideoPlayer::Poll() {
  if (!_worker) return;
  std::string failure;
  {
    std::unique_lock lk(_worker->m);
    Worker& w = *_worker;
    auto drop = [&] {
      while (!w.items.empty() && (w.items.front().openGen != _openGen || w.items.front().seekGen != _seekGen)) w.items.pop_front();
    };
    if (_preparing) {
      // The virtual clock waits a frame for the file to open, never longer, so a run
      // sees the clip prepared in the frame after Prepare every time.
      if (w.openedGen != _openGen && OnVirtualClock() && Time::frameCount() > _prepareFrame)
        w.ready.wait_for(lk, kVirtualWait, [&] { return w.openedGen == _openGen; });
      if (w.openedGen == _openGen) {
        _preparing = false;
        if (!w.openOk) {
          failure = w.openError.empty() ? "cannot open the clip" : w.openError;
        } else {
          _width = w.width;
          _height = w.height;
          _rate = w.rate;
          _frameCount = w.frameCount;
          _firstFrameShown = false;
          _prepareFrame = Time::frameCount();
        }
      }
    }
    // Runs in the same call that saw the file open, and again after each SetFrame. Only the first
    // of these passes sets _prepared.
    if (failure.empty() && !_preparing && !_firstFrameShown && _openGen == w.openedGen && w.openOk) {
      drop();
      if (w.items.empty() && OnVirtualClock())
        w.ready.wait_for(lk, kVirtualWait, [&] { drop(); return !w.items.empty(); });
      if (!w.items.empty()) {
        Worker::Item item = std::move(w.items.front());
        w.items.pop_front();
        w.wake.notify_all();
        if (item.end) {
          // An end marker ahead of any frame means that nothing could be shown, which counts as a
          // failure.
          failure = item.error.empty() ? "the clip has no frames" : item.error;
        } else {
          _clock = item.frame.time;
          _clipEnd = item.frame.time + (_rate > 0 ? 1.0 / _rate : 0);
          Show(item.frame);
          _firstFrameShown = true;
          if (!_prepared) {
            _prepared = true;
            if (_playWhenPrepared) _playing = true;
            _playWhenPrepared = false;
          }
        }
      }
    }
  }
  // Fail runs a handler that may call Prepare or SetFrame; both lock the same mutex, so it has to
  // be free by now.
  if (!failure.empty()) Fail(failure);
}

void VideoPlayer::Update() {
  Poll();
  if (!_playing || !_firstFrameShown) return;
  _clock += Time::deltaTime();
  Advance();
}

// Takes every due frame off the queue but shows only the newest, so a slow game frame skips
// pictures instead of delaying the clip. At 30 frames a second with the clock at 0.06, frames up
// to about 0.077 are due: the one at 0.067 is shown and the one at 0.1 waits.
void VideoPlayer::Advance() {
  const double frameLength = _rate > 0 ? 1.0 / _rate : 1.0 / 30;
  // Half a frame early counts as due, so a 30 fps clip on a 60 Hz clock never drifts.
  const double early = frameLength * 0.5;
  int endsReached = 0;
  std::string failure;
  bool shown = false;
  VideoFrame latest;
  {
    std::unique_lock lk(_worker->m);
    Worker& w = *_worker;
    auto drop = [&] {
      while (!w.items.empty() && (w.items.front().openGen != _openGen || w.items.front().seekGen != _seekGen)) w.items.pop_front();
    };
    while (_playing) {
      drop();
      if (w.items.empty()) {
        // The virtual clock waits for the decoder only when a frame is due.
        if (!OnVirtualClock() || _clock + early < _clipEnd) break;
        if (!w.ready.wait_for(lk, kVirtualWait, [&] { drop(); return !w.items.empty(); })) break;
      }
      Worker::Item& item = w.items.front();
      if (item.end) {
        // The last picture keeps its own length on screen before the end counts.
        if (_clock + early < _clipEnd) break;
        // Copied first, because item refers into the queue and is gone after pop_front.
        std::string error = item.error;
        w.items.pop_front();
        w.wake.notify_all();
        if (!error.empty()) {
          failure = error;
          break;
        }
        ++endsReached;
        ++_loops;
        if (isLooping) {
          // Carries the overshoot into the next round: a clock of 10.01 on a clip ending at 10
          // goes on from 0.01. An end taken slightly early would give a negative value, hence the
          // floor of 0.
          _clock = std::max(0.0, _clock - _clipEnd);
          _clipEnd = 0;
        } else {
          _playing = false;
          _clock = 0;
          _clipEnd = 0;
        }
        continue;
      }
      if (item.frame.time > _clock + early) break;
      latest = std::move(item.frame);
      _clipEnd = latest.time + frameLength;
      shown = true;
      w.items.pop_front();
      w.wake.notify_all();
    }
  }
  if (shown) Show(latest);
  // Called without the lock and after Show, so a handler may seek and already sees the newest
  // picture. Each end passed in this update is reported once.
  for (int i = 0; i < endsReached; ++i) loopPointReached.Invoke(this);
  if (!failure.empty()) Fail(failure);
}

void VideoPlayer::OnDisable() { Pause(); }

// Waits for the decoder call in progress, then for the thread to leave its loop.
void VideoPlayer::OnDestroy() {
  if (!_worker) return;
  {
    std::lock_guard lk(_worker->m);
    _worker->quit = true;
  }
  _worker->wake.notify_all();
  if (_worker->thread.joinable()) _worker->thread.join();
}

}  // namespace engine

// VideoPlayer: plays a video file into a texture that an Image on the same object (or
// targetImage) shows. Set url, Prepare(), wait for isPrepared(), then Play(). Files are
// opened and decoded on a thread of the player's own; decoded frames are handed over on
// the main thread in Update and shown when the engine's game clock reaches them, so a
// clip plays at its own rate whatever the frame rate. On the virtual clock (headless
// runs, tests) the main thread waits for the frame it needs, so runs replay exactly;
// headless runs decode every frame but draw nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/texture.h"
#include "platform/gui/graphic.h"
#include "platform/gui/unity_event.h"

namespace engine {

class VideoPlayer : public Behaviour {
 public:
  // ---- settings
  std::string url;           // a file path (a downloaded clip)
  bool isLooping = true;     // start again at the end (loopPointReached is raised each time)
  Ref<Image> targetImage;    // where frames show; empty: the Image on this object

  // Raised on the main thread each time playback reaches the end of the clip.
  UnityEvent<VideoPlayer*> loopPointReached;
  // Raised when the file cannot be opened or decoded (the text says why).
  UnityEvent<VideoPlayer*, const std::string&> errorReceived;

  VideoPlayer();
  ~VideoPlayer() override;

  // ---- control
  // Opens url in the background; isPrepared() turns true once the first frame is ready.
  void Prepare();
  bool isPrepared();
  // Starts or resumes playback (preparing first when needed).
  void Play();
  void Pause();
  // Stops, back at the start; the last frame stays in the texture.
  void Stop();
  bool isPlaying() const { return _playing; }
  // The frame shown (-1 before the first one). Setting it seeks: 0 is the start.
  long frame() const { return _frame; }
  void SetFrame(long frame);
  double time() const { return _clock; }

  // ---- the clip
  int width() const { return _width; }
  int height() const { return _height; }
  double frameRate() const { return _rate; }
  long frameCount() const { return _frameCount; }
  const std::string& errorText() const { return _error; }
  // The texture frames are written into (empty until the first frame).
  TexturePtr texture() const { return _texture; }
  // Counters for the automation and tests.
  long framesShown() const { return _framesShown; }
  int loopsCompleted() const { return _loops; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Worker;
  void EnsureWorker();
  void Poll();
  void Advance();
  void Show(struct VideoFrame& frame);
  void Fail(const std::string& error);

  std::shared_ptr<Worker> _worker;
  TexturePtr _texture;
  int _openGen = 0;
  int _seekGen = 0;
  long _prepareFrame = -1;
  bool _preparing = false;
  bool _prepared = false;
  bool _playing = false;
  bool _playWhenPrepared = false;
  bool _firstFrameShown = false;
  double _clock = 0;
  double _clipEnd = 0;  // end time of the last frame handed over in this loop
  long _frame = -1;
  int _width = 0, _height = 0;
  double _rate = 0;
  long _frameCount = 0;
  std::string _error;
  long _framesShown = 0;
  int _loops = 0;
};

}  // namespace engine

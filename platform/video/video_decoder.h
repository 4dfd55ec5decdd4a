// VideoDecoder: reads the first video stream of an MP4 (or any container FFmpeg knows)
// frame by frame as RGBA pixels, rows from the top. Synchronous: the video player runs it
// on its own thread; tests and the benchmark call it directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct VideoFrame {
  long index = 0;      // frame number from the start of the clip
  double time = 0;     // seconds from the start of the clip
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // RGBA, width * height * 4 (empty when not converted)
};

class VideoDecoder {
 public:
  // Clips larger than this on either side are refused: a downloaded file decides the size.
  static constexpr int MaxSide = 4096;

  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens the file and its decoder; false with error() set when it has no video stream
  // that can be decoded.
  bool Open(const std::string& path);
  void Close();
  bool isOpen() const;
  const std::string& error() const { return _error; }

  int width() const;
  int height() const;
  double frameRate() const;   // frames a second (30 when the file does not say)
  double duration() const;    // seconds; 0 when unknown
  long frameCount() const;    // from the stream, else duration x rate; 0 when unknown

  // Decodes the next frame; false at the end of the clip or on an error (error() set).
  // With convert false only the decoding runs (pixels stay empty): what a headless
  // measurement of the decoder alone needs.
  bool Next(VideoFrame& out, bool convert = true);
  // Back to the first frame.
  bool Rewind();
  bool atEnd() const { return _atEnd; }

 private:
  struct State;
  std::unique_ptr<State> _s;
  std::string _error;
  bool _atEnd = false;
};

}  // namespace engine

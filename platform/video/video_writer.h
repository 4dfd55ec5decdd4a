// VideoWriter: encodes RGBA frames into an MP4 file (H.264 when the encoder is there,
// else MPEG-4 Part 2), for clips the project makes itself: the dev server's promotion
// video, test and benchmark clips. Nothing here is used by the game at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class VideoWriter {
 public:
  VideoWriter();
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  // Width and height must be even. False with error() set when the file or the encoder
  // cannot be opened.
  bool Open(const std::string& path, int width, int height, int framesPerSecond);
  // One frame of width * height RGBA pixels, rows from the top.
  bool Write(const uint8_t* rgba);
  // Flushes the encoder and writes the file's index; the file is complete only after it.
  bool Close();
  const std::string& error() const { return _error; }
  // The encoder in use ("libx264" or "mpeg4").
  std::string codecName() const;

 private:
  bool Drain(bool flush);
  struct State;
  std::unique_ptr<State> _s;
  std::string _error;
};

}  // namespace engine

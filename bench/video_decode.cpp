// Video decoding speed: frames a second the decoder (libavcodec H.264, then libswscale
// to RGBA for the UI texture) gets through on a 540-pixel-wide portrait clip, against
// the 30 or 60 frames a second a promotion clip must play at. Run:
//   build/bench/bench_video_decode
// The "fps" counter is the figure to compare; "realtime_x30" is how many 30 fps clips
// one core could keep playing at once.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/video/video_decoder.h"
#include "platform/video/video_writer.h"

namespace {

// A moving gradient with a bouncing block: enough change per frame that the encoder
// cannot make every frame a near copy of the last.
std::string MakeClip(int width, int height, int frames) {
  auto path = std::filesystem::temp_directory_path() / ("mb_bench_clip_" + std::to_string(width) + ".mp4");
  if (std::filesystem::exists(path)) return path.string();
  engine::VideoWriter writer;
  if (!writer.Open(path.string(), width, height, 30)) return {};
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  for (int f = 0; f < frames; ++f) {
    int bx = (f * 17) % (width - 80), by = static_cast<int>((0.5 + 0.4 * std::sin(f * 0.2)) * (height - 80));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
        bool block = x >= bx && x < bx + 80 && y >= by && y < by + 80;
        p[0] = block ? 240 : static_cast<uint8_t>((x + f * 3) & 255);
        p[1] = block ? 60 : static_cast<uint8_t>((y + f * 2) & 255);
        p[2] = static_cast<uint8_t>((x ^ y) & 255);
        p[3] = 255;
      }
    writer.Write(px.data());
  }
  writer.Close();
  return path.string();
}

void Decode(benchmark::State& state, bool convert) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9 / 2 * 2;
  std::string clip = MakeClip(width, height, 90);
  engine::VideoDecoder decoder;
  if (clip.empty() || !decoder.Open(clip)) {
    state.SkipWithError("cannot make or open the clip");
    return;
  }
  engine::VideoFrame frame;
  int64_t frames = 0;
  for (auto _ : state) {
    if (!decoder.Next(frame, convert)) {
      decoder.Rewind();
      decoder.Next(frame, convert);
    }
    benchmark::DoNotOptimize(frame.pixels.data());
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["realtime_x30"] =
      benchmark::Counter(static_cast<double>(frames) / 30.0, benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + (convert ? " to RGBA" : " decode only"));
}

void BM_DecodeToRgba(benchmark::State& state) { Decode(state, true); }
void BM_DecodeOnly(benchmark::State& state) { Decode(state, false); }

}  // namespace

BENCHMARK(BM_DecodeToRgba)->Arg(540)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOnly)->Arg(540)->Unit(benchmark::kMillisecond);

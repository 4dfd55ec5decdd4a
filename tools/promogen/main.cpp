// mb-promogen OUTPUT_DIR: writes the promotion server's sample media into OUTPUT_DIR:
// four app icons (app_red.png, app_green.png, app_blue.png, app_gold.png) and a
// three-second 30 fps clip (app_video.mp4).
#include <filesystem>
#include <iostream>

#include "platform/engine/texture.h"
#include "platform/image/image_codec.h"
#include "platform/video/video_writer.h"
#include "tools/promogen/promo_art.h"

namespace {
// The canvas already holds RGBA rows from the top, so its pixels are copied unchanged. A failure
// is reported here and the caller needs only the result.
bool SaveIcon(const std::filesystem::path& path, const promogen::Canvas& cv) {
  engine::Texture t;
  t.width = cv.width;
  t.height = cv.height;
  t.pixels = cv.pixels;
  if (engine::SavePng(t, path.string())) return true;
  std::cerr << "cannot write " << path << std::endl;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mb-promogen OUTPUT_DIR" << std::endl;
    return 2;
  }
  std::filesystem::path dir(argv[1]);
  // Creates missing parent folders too; a folder that already exists is left as it is.
  std::filesystem::create_directories(dir);
  using promogen::Emblem;
  using promogen::Rgba;
  const int icon = 256;
  // The && chain stops at the first icon that fails, so later ones are not drawn. Colours given
  // with three values keep the default alpha of 255.
  bool ok = SaveIcon(dir / "app_red.png", promogen::DrawIcon(icon, Rgba{240, 90, 80}, Rgba{170, 30, 50}, Emblem::Tower)) &&
            SaveIcon(dir / "app_green.png", promogen::DrawIcon(icon, Rgba{120, 220, 110}, Rgba{30, 130, 70}, Emblem::Shield)) &&
            SaveIcon(dir / "app_blue.png", promogen::DrawIcon(icon, Rgba{100, 170, 255}, Rgba{40, 60, 180}, Emblem::Star)) &&
            SaveIcon(dir / "app_gold.png", promogen::DrawIcon(icon, Rgba{255, 215, 90}, Rgba{220, 130, 20}, Emblem::Crown));
  if (!ok) return 1;

  // 90 frames at 30 a second make the three seconds.
  const int width = 256, height = 256, fps = 30, frames = 90;
  engine::VideoWriter writer;
  if (!writer.Open((dir / "app_video.mp4").string(), width, height, fps)) {
    std::cerr << "cannot encode the clip: " << writer.error() << std::endl;
    return 1;
  }
  // Frames go out in order, 0 to 89. The temporary canvas lives until Write returns, so the
  // pointer stays valid during the call.
  for (int i = 0; i < frames; ++i)
    if (!writer.Write(promogen::DrawClipFrame(width, height, i, frames).pixels.data())) {
      std::cerr << "cannot encode frame " << i << ": " << writer.error() << std::endl;
      return 1;
    }
  // The clip counts as written only once Close succeeds.
  if (!writer.Close()) {
    std::cerr << "cannot finish the clip: " << writer.error() << std::endl;
    return 1;
  }
  return 0;
}

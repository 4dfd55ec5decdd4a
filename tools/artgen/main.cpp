// mb-artgen OUTPUT_DIR: writes every UI skin picture as OUTPUT_DIR/<name>.png.
#include <filesystem>
#include <iostream>

#include "platform/gui/skin_painter.h"
#include "platform/image/image_codec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mb-artgen OUTPUT_DIR" << std::endl;
    return 2;
  }
  std::filesystem::path dir(argv[1]);
  // Missing parent folders are made too, and a folder that already exists is no error.
  std::filesystem::create_directories(dir);
  for (const engine::SkinPictureInfo& info : engine::SkinPictures()) {
    engine::TexturePtr picture = engine::PaintSkinPicture(info.name);
    const std::filesystem::path file = dir / (info.name + ".png");
    // The first picture that cannot be painted or saved ends the run with status 1; files written
    // before it stay.
    if (!picture || !engine::SavePng(*picture, file.string())) {
      std::cerr << "cannot write " << file << std::endl;
      return 1;
    }
  }
  return 0;
}

// mb-soundgen OUTPUT_DIR: writes every game sound as OUTPUT_DIR/<name>.wav.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/soundgen/sound_synth.h"

// Returns 2 for a wrong number of arguments and 1 at the first file that fails, leaving the sounds
// already written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mb-soundgen OUTPUT_DIR" << std::endl;
    return 2;
  }
  std::filesystem::path dir(argv[1]);
  std::filesystem::create_directories(dir);
  for (auto& [name, samples] : soundgen::AllSounds()) {
    auto bytes = soundgen::EncodeWav(samples);
    // Binary mode matters on Windows, where text mode would put an extra byte before each sample
    // byte equal to a newline.
    std::ofstream out(dir / (name + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "cannot write " << (dir / (name + ".wav")) << std::endl;
      return 1;
    }
  }
  return 0;
}

// What the window tests share: whether a virtual X server can be started, running the
// program in a window on a script, and reading the colour of a pixel of a screenshot.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/texture.h"

namespace testing_support {

inline bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs mergebattle in a 540x960 window under a virtual X server with `programArgs` and
// the script, in `dir` (its data folder dir/data); standard output and error go to
// dir/out.txt (WindowOutput). Returns the program's exit status (-1 when it did not exit
// normally). The status is written by the program's own shell inside the server's session:
// xvfb-run answers 5 instead when it fails to remove its temporary folder after the
// program ended, which says nothing about the program.
inline int RunInWindow(const std::filesystem::path& dir, const std::string& programArgs, const std::string& script) {
  auto scriptPath = dir / "s.jsonl";
  auto statusPath = dir / "status.txt";
  std::ofstream(scriptPath) << script;
  std::filesystem::remove(statusPath);
  std::string program = std::string(MB_BINARY_DIR) + "/app/mergebattle " + programArgs +
                        " --frames 1 --screen 540x960 --script " + scriptPath.string() + " --data-dir " +
                        (dir / "data").string();
  std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x1024x24' sh -c '" + program +
                    "; echo $? >" + statusPath.string() + "' >" + (dir / "out.txt").string() + " 2>&1";
  int st = std::system(cmd.c_str());
  std::ifstream status(statusPath);
  int code = -1;
  if (status >> code) return code > 128 ? -1 : code;
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

inline std::string WindowOutput(const std::filesystem::path& dir) {
  std::ifstream in(dir / "out.txt");
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Rgb {
  int r, g, b;
};

// The pixel at x, counting rows from the top of the picture.
inline Rgb Pixel(const engine::Texture& t, int x, int yFromTop) {
  const uint8_t* p = &t.pixels[(static_cast<size_t>(yFromTop) * t.width + x) * 4];
  return {p[0], p[1], p[2]};
}

inline int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace testing_support

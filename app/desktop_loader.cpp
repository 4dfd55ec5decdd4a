// Opens the window module beside the program and runs the game in it. The headless
// program never comes here, so it starts without the window, audio and font libraries.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/desktop_program.h"

namespace app {

namespace {
// Beside the program file itself, never a search path: what is loaded is what was built
// with this program.
std::filesystem::path ModulePath() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path() / "mergebattle-desktop.so";
}
}  // namespace

int RunDesktop(const ProgramOptions& options, int screenWidth, int screenHeight) {
  const std::filesystem::path module = ModulePath();
  if (module.empty()) {
    std::cerr << "No window: cannot tell where the program is (/proc/self/exe)" << std::endl;
    return 3;
  }
  // Bound at once, so a module that does not fit this program fails here, not mid-game.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "No window: cannot load " << module.string() << ": " << dlerror() << std::endl;
    return 3;
  }
  using Entry = int (*)(const ProgramOptions*, int, int);
  auto entry = reinterpret_cast<Entry>(dlsym(handle, "MergeBattleRunDesktop"));
  if (!entry) {
    std::cerr << "No window: " << module.string() << " has no entry point: " << dlerror() << std::endl;
    dlclose(handle);
    return 3;
  }
  // Left loaded: the window libraries may have exit handlers of their own.
  return entry(&options, screenWidth, screenHeight);
}

}  // namespace app

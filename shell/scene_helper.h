// SceneHelper: loading a scene by name (additively or replacing, optionally made the active
// scene one frame later) and unloading one in the background.
#pragma once

#include <optional>
#include <string>

class SceneHelper {
 public:
  // s empty: the active scene's own name.
  static void LoadScene(const std::string& s, bool additive, bool setActive);
  static void UnloadScene(const std::string& s);
};

// The backdrop of the boot and loading scenes: a full-screen canvas in the game's colours
// with the game's name, under which the loading scene puts its bar.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace content {

// The canvas object (sorting order 0).
engine::GameObject* BuildSplashBackdrop(const std::string& canvasName);

}  // namespace content

// Registers every scene builder and prefab the programs use. Call once per process,
// before the first scene loads; registering again replaces the same names.
#pragma once

namespace content {

void RegisterAll();

// The scene a program starts in when none is named.
const char* StartScene();

}  // namespace content

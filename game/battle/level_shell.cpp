/*
 * Holds the registered shell as a plain pointer that nothing here deletes.
 */
#include "game/battle/level_shell.h"

namespace {
LevelShell* g_shell = nullptr;
}

LevelShell* LevelShell::Current() { return g_shell; }
void LevelShell::Register(LevelShell* shell) { g_shell = shell; }
void LevelShell::Unregister(LevelShell* shell) {
  if (g_shell == shell) g_shell = nullptr;
}

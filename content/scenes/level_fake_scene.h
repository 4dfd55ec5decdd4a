// "LevelFake": a battle laid out by hand with placeholders — both armies stand where the
// designer put them, on a FieldFake board run by GameFakeController. No table, shop or
// offer: merge, rearrange, fight.
#pragma once

namespace content {

void RegisterLevelFakeScene();

}  // namespace content

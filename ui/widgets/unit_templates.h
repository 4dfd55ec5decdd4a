// UnitTemplates: one inactive copy of each unit template, kept for the popups that show a
// unit without fighting it (the collection cards, the unlock popup): its name and portrait
// are read from the copy. The copies never wake (their holder stays inactive) and live in
// the persistent scene until the engine goes.
#pragma once

#include "platform/engine/resources.h"

class Unit;

namespace UnitTemplates {

// The resting copy of a template, made on first use; nullptr for a missing template or one
// without a Unit.
const Unit* Get(const engine::PrefabPtr& prefab);

}  // namespace UnitTemplates

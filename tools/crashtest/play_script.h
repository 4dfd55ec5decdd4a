// PlayScript: the automation script a trial plays under the shell: per level it buys
// units of both races, drags units onto their neighbours (merging where they match),
// fights, stops the victory wheel and collects, pauses and resumes, and now and then
// flips a sound switch in the settings; at the end it quits. Every one of those steps
// stores a record. Steps the screen does not offer (a full board) fail harmlessly.
#pragma once

#include <string>

namespace crashtest {

std::string PlayScript(int levels);

}  // namespace crashtest

// Plays a promoted clip in a cell of the promotion views once the clip is prepared: the
// cover stays until the first frame can show, and a clip that cannot be opened keeps it.
// Shared by the list's cells and the frame.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/coroutine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/video/video_player.h"

// Runs on the cell's own coroutine; `onShown` is called once the clip plays.
engine::Coroutine PlayPromotedClip(engine::Ref<engine::VideoPlayer> video, engine::Ref<engine::GameObject> cover,
                                   std::string path, bool loop, std::function<void()> onShown);

// UnityEvent<Args...>: the UI toolkit's name for a listener list (a button's onClick, a
// toggle's onValueChanged): engine::ListenerList, platform/engine/listener_list.h.
#pragma once

#include "platform/engine/listener_list.h"

namespace engine {

template <class... Args>
using UnityEvent = ListenerList<Args...>;

}  // namespace engine

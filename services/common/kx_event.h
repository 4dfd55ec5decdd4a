// KXEvent<Args...>: the service layer's name for the multicast events of its singletons
// (KXMOD.OnRemoteFetchDoneEvent, Advertisements.OnInterstitialShow, ...): a listener list,
// engine::ListenerList (platform/engine/listener_list.h), used through Add / Remove.
#pragma once

#include "platform/engine/listener_list.h"

template <class... Args>
using KXEvent = engine::ListenerList<Args...>;

// RotateLoop: a decoration that spins about the screen axis at rotateSpeed degrees per
// second (the rays behind a reward). The ad layer's spinner is the same component; the
// game uses that one rather than a copy.
#pragma once

#include "services/ads/rotate_loop.h"

using RotateLoop = KXMobileAds::RotateLoop;

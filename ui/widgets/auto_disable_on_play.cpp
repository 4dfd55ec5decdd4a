/*
 * Switches its own object off at Start, then optionally destroys it.
 */
#include "ui/widgets/auto_disable_on_play.h"

void AutoDisableOnPlay::Start() {
  gameObject()->SetActive(false);
  if (IsDestroy) engine::Destroy(gameObject());
}

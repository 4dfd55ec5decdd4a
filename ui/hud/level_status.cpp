/*
 * Keeps the flag even when there is no image to repaint.
 */
#include "ui/hud/level_status.h"

#include "platform/gui/graphic.h"

void LevelStatus::SetStatus(bool cleared) {
  _cleared = cleared;
  if (image) image->sprite = cleared ? clearedImage : unclearedImage;
}

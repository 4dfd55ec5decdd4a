/*
 * Numbers objects from 1 upward, in the order they are made.
 */
#include "platform/engine/object.h"

namespace engine {

unsigned long Object::NextId() {
  static unsigned long next = 1;
  return next++;
}

}  // namespace engine

// KXEvent is the service layer's name for the engine's listener list, used through its
// short names.
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "services/common/kx_event.h"

namespace {

TEST(KXEventTest, IsTheListenerListUnderTheServiceLayersNames) {
  static_assert(std::is_same_v<KXEvent<int>, engine::ListenerList<int>>);
  KXEvent<std::string> event;
  std::string got;
  int id = event.Add([&](std::string s) { got = s; });
  EXPECT_TRUE(event.HasHandlers());
  event.Invoke("Admob");
  EXPECT_EQ(got, "Admob");
  event.Remove(id);
  EXPECT_EQ(event.Count(), 0u);
}

}  // namespace

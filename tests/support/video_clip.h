// Test clips made on the spot with the project's encoder: frame i is a flat colour whose
// red channel is 8 * i (mod 256), so a test can tell which frame is shown.
#pragma once

#include <string>

namespace testing_support {

// False when the clip cannot be written (the message goes to the test's output).
bool WriteTestClip(const std::string& path, int width, int height, int frames, int fps);
// The red value frame i of a test clip shows.
int TestClipRed(long frame);

}  // namespace testing_support

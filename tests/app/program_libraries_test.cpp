// Which libraries the program binds: the headless program starts without the window,
// audio, font, video and network libraries; the window program finds its module beside
// itself.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
using testing_support::RunCommand;

const std::string kProgram = std::string(MB_BINARY_DIR) + "/app/mergebattle";

TEST(ProgramLibrariesTest, TheHeadlessProgramBindsNoWindowAudioVideoOrNetworkLibrary) {
  int status = -1;
  const std::string libraries = RunCommand("ldd '" + kProgram + "'", &status);
  ASSERT_EQ(status, 0) << libraries;
  ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  for (const char* name : {"libSDL2", "libGL", "libOpenGL", "libavcodec", "libavformat", "libswscale", "libfreetype",
                           "libcurl", "libcrypto"})
    EXPECT_EQ(libraries.find(name), std::string::npos) << name << " is bound at start:\n" << libraries;
}

TEST(ProgramLibrariesTest, TheWindowProgramLoadsItsModuleBeforeItAsksForAWindow) {
  testing_support::TempDir data;
  int status = -1;
  // No video driver by that name: the window cannot open, but only after the module loaded.
  const std::string out = RunCommand("SDL_VIDEODRIVER=mb-no-such-driver '" + kProgram + "' --frames 1 --data-dir '" +
                                         data.path().string() + "' 2>&1",
                                     &status);
  EXPECT_EQ(status, 3) << out;
  EXPECT_NE(out.find("No window"), std::string::npos) << out;
  EXPECT_EQ(out.find("cannot load"), std::string::npos) << out;
  EXPECT_EQ(out.find("entry point"), std::string::npos) << out;
}

}  // namespace

/*
 * Checks the development server by sending it real HTTP requests on the loopback address. The
 * fixture writes a small site and one file beside it, then starts the server on the site folder
 * alone; its tests go through Fetch, which sends a request and steps the engine before the answer
 * is read. The last test does without the fixture: it starts the built program as a child process,
 * learns the port from the first line it prints, and stops it with a signal.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/web/web_request.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

// POSIX leaves this declaration to the program; posix_spawn below hands the child the same
// environment.
extern char** environ;

namespace {

using engine::WebRequest;

class DevServerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The server fills in {{base}} as it answers, so the list comes back with an address on the
    // port in use.
    server.Put("site/v2/crossApps/index.json", R"({"list":"all","at":"{{base}}/a.png"})");
    server.Put("site/v2/crossApps/default_list.json", R"({"list":"default"})");
    server.Put("site/v2/version.json", R"({"version":3})");
    server.Put("site/index.html", "probe");
    // Lies one level above the served root. Its text is the mark the path tests look for:
    // "outside" in an answer means the server left its folder.
    server.Put("secret.txt", "outside");
    tools::DevServer::Options options;
    options.root = (server.root().path() / "site").string();
    ASSERT_TRUE(server.server.Start(options));
  }
  // Callers read the code and body right away, so they count on the request being finished after
  // this one Step.
  engine::WebRequestPtr Fetch(const std::string& path) {
    auto r = WebRequest::Get(server.Url(path));
    r->SendWebRequest();
    Step();
    return r;
  }
  testing_support::LoopbackServer server;
};

TEST_F(DevServerTest, ServesTheFolderWithItsFallbacks) {
  // A null body means that only the status is checked.
  struct Case { const char* path; long code; const char* body; };
  std::vector<Case> cases = {
      {"/", 200, "probe"},
      {"/v2/version", 200, R"({"version":3})"},
      {"/v2/crossApps?package_name=com.kx.game&operation=0&placement=default_list", 200, R"({"list":"default"})"},
      {"/v2/crossApps?placement=unknown", 200, nullptr},
      {"/v2/crossApps?placement=../../secret", 200, nullptr},
      {"/v2/nothing", 404, nullptr},
  };
  for (auto& c : cases) {
    auto r = Fetch(c.path);
    EXPECT_EQ(r->responseCode(), c.code) << c.path;
    if (c.body) {
      EXPECT_EQ(r->text(), c.body) << c.path;
    }
  }
  // The whole list names this server's own files.
  auto all = nlohmann::json::parse(Fetch("/v2/crossApps")->text());
  EXPECT_EQ(all["at"], server.Url("/a.png"));
}

TEST_F(DevServerTest, ForcedThrottleSaysHowLongToWait) {
  // Without a usable retry_after a 429 says 30. The %0D%0A in the fourth path decodes to a line
  // break that would start a header X, so that value is dropped for the default. A 500 carries no
  // Retry-After even when one is asked for.
  struct Case { const char* path; long code; const char* retryAfter; };
  const Case cases[] = {
      {"/v2/version?fail=429", 429, "30"},
      {"/v2/version?fail=429&retry_after=5", 429, "5"},
      {"/v2/version?fail=429&retry_after=inf", 429, "inf"},
      {"/v2/version?fail=429&retry_after=a%0D%0AX:%20y", 429, "30"},  // no header of the caller's making
      {"/v2/version?fail=500&retry_after=5", 500, ""},
  };
  for (auto& c : cases) {
    auto r = Fetch(c.path);
    EXPECT_EQ(r->responseCode(), c.code) << c.path;
    EXPECT_EQ(r->GetResponseHeader("Retry-After"), c.retryAfter) << c.path;
    EXPECT_EQ(r->GetResponseHeader("X"), "") << c.path;
  }
}

TEST_F(DevServerTest, RefusesPathsThatLeaveTheFolder) {
  // The link's own path has no dot-dot in it, so only looking at where it leads can show that it
  // leaves the folder.
  std::filesystem::create_symlink(server.root().path() / "secret.txt", server.root().path() / "site" / "link.txt");
  // %2e is a dot and %2f a slash: these paths climb out only once they are decoded.
  for (const char* path : {"/%2e%2e/secret.txt", "/v2/%2e%2e/%2e%2e/secret.txt", "/..%2fsecret.txt", "/link.txt"}) {
    auto r = Fetch(path);
    EXPECT_TRUE(r->isHttpError()) << path;
    EXPECT_EQ(r->text().find("outside"), std::string::npos) << path;
  }
}

TEST(DevServerProgram, PicksAFreePortAndServes) {
  std::string program = std::string(MB_BINARY_DIR) + "/tools/devserver/mb-devserver";
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args = {program, "--port", "0"};
  std::vector<char*> argv;
  // argv points into the strings of `args`, so `args` must neither change nor go away before the
  // spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the write end: otherwise fgets would wait forever, not see
  // the end of the pipe, if the child died without printing.
  close(out[1]);
  FILE* in = fdopen(out[0], "r");
  char line[128] = {0};
  // Port 0 lets the system choose, so this line is how the test learns the port.
  ASSERT_NE(fgets(line, sizeof line, in), nullptr);
  int port = 0;
  ASSERT_EQ(std::sscanf(line, "listening on 127.0.0.1:%d", &port), 1);
  auto probe = WebRequest::GetBlocking("http://127.0.0.1:" + std::to_string(port) + "/", 5);
  EXPECT_EQ(probe->responseCode(), 200);
  EXPECT_NE(probe->text().substr(0, 80).find("schema.org/WebPage"), std::string::npos);
  kill(pid, SIGTERM);
  int status = 0;
  // Collects the ended child, which would otherwise stay behind as a zombie.
  waitpid(pid, &status, 0);
  fclose(in);
}

}  // namespace

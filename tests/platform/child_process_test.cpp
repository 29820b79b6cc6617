// Opening documents with the desktop's opener and starting programs: failure
// is reported truthfully, and no child is left behind as a zombie.
#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace plat {
namespace {

class ChildProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::path(::testing::TempDir()) /
        ("child_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }

  // An opener standing in for xdg-open: it notes what it was asked to open,
  // then does `body`.
  std::string opener(const std::string& name, const std::string& body) const {
    const std::string path = at(name);
    std::ofstream(path) << "#!/bin/sh\necho \"$1\" >> '" << at("asked") << "'\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
  }
  std::string asked() const {
    std::ifstream in(at("asked"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

TEST_F(ChildProcess, OpeningADocumentReportsEachFailure) {
  const std::string page = at("index.html");
  std::ofstream(page) << "<html></html>";
  struct Case {
    const char* what;
    std::string document, opener, failure;  // failure empty: success
  };
  const Case cases[] = {
      {"opened", page, opener("ok", "exit 0"), ""},
      {"opener still at work", page, opener("slow", "sleep 1"), ""},
      {"opener failed", page, opener("fails", "exit 3"), "(exit status 3)"},
      {"no opener installed", page, at("no-such-opener"), "cannot start"},
      {"no such document", at("missing.html"), opener("unused", "exit 0"), "does not exist"},
  };
  for (const Case& c : cases) {
    const std::string failure = openDocument(c.document, c.opener, 300);
    if (c.failure.empty()) {
      EXPECT_EQ(failure, "") << c.what;
    } else {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << c.what << ": " << failure;
    }
  }
  // The openers that ran were given the page as a URL; none was asked to
  // open a missing document.
  const std::string url = fileUrl(page) + "\n";
  EXPECT_EQ(asked(), url + url + url);
}

// A zombie keeps its /proc entry (in state Z) until collected.
bool gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  return !stat;
}

TEST_F(ChildProcess, AChildIsCollectedWhenItEndsAfterTheGracePeriod) {
  const ChildOutcome child = startChild("sh", {"-c", "sleep 0.2"}, 0);
  ASSERT_EQ(child.state, ChildOutcome::State::StillRunning);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!gone(child.pid) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(gone(child.pid)) << "the child was left as a zombie";
}

TEST_F(ChildProcess, AnEarlyEndGivesTheExitStatus) {
  const ChildOutcome quick = startChild("sh", {"-c", "exit 4"}, 5000);
  EXPECT_EQ(quick.state, ChildOutcome::State::Exited);
  EXPECT_EQ(quick.exitCode, 4);
  EXPECT_TRUE(gone(quick.pid));
  const ChildOutcome missing = startChild(at("nothing-here"), {}, 0);
  EXPECT_EQ(missing.state, ChildOutcome::State::NotStarted);
  EXPECT_FALSE(missing.error.empty());
}

}  // namespace
}  // namespace plat

// The save notice as a player meets it in a whole session: a purchase whose
// save fails brings the notice, with its reason, once; a later save that
// lands brings the notice that saving works again. The dump shows it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "content_copy.h"
#include "platform/files.h"
#include "runner/match_sim.h"
#include "temp_folder.h"

namespace {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

class SaveNoticeTest : public ::testing::Test {
 protected:
  SaveNoticeTest() { CopyAuthoredContent(folder_.FsPath() / "content", true); }
  ~SaveNoticeTest() override { Files::SetCreateFaultForTesting({}); }

  std::unique_ptr<MatchSim> Open(const std::string& events, double seconds) {
    SimOptions o;
    o.scene = "menu";
    o.contentDir = folder_ / "content";
    o.dataDir = Data();
    o.seconds = seconds;
    SimEventsResult parsed = ParseEvents(events, "ev.txt");
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    o.events = parsed.events;
    std::string error;
    auto sim = MatchSim::Open(o, error);
    EXPECT_TRUE(sim) << error;
    return sim;
  }
  std::string Data() const { return folder_ / data_; }

  TempFolder folder_;
  std::string data_ = "data";
};

// Every file made in the data folder fails as on a full disk (the temporary
// file of each write is refused with ENOSPC) until the fault is lifted.
TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceAndItsRecoveryToo) {
  auto sim = Open(
      "0 wait-scene Menu\n"
      "2 press RewardVideo\n"    // paid about 3.3 s later: its save fails
      "10 press RewardVideo\n"   // fails again, after the notice is gone
      "18 press RewardVideo\n",  // lands
      30);
  ASSERT_TRUE(sim);
  const std::string data = Data();
  Files::SetCreateFaultForTesting(
      [data](const std::string& p) { return fs::path(p).parent_path() == data ? ENOSPC : 0; });

  testing::internal::CaptureStderr();
  sim->RunUntil(7);
  json d = sim->Dump();
  EXPECT_EQ(d["menu"]["balances"]["coins"], "50");
  EXPECT_TRUE(d["files"]["progress"].is_null());
  EXPECT_EQ(d["notice"], (json{{"title", "Progress not saved"}, {"reason", "The disk is full."}}));

  sim->RunUntil(16);
  d = sim->Dump();
  EXPECT_EQ(d["menu"]["balances"]["coins"], "100");
  EXPECT_TRUE(d["notice"].is_null()) << d["notice"];  // said once, not at every failed save
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;

  Files::SetCreateFaultForTesting({});
  sim->RunUntil(24);
  d = sim->Dump();
  EXPECT_EQ(d["notice"]["title"], "Progress saved again");
  EXPECT_EQ(d["files"]["progress"]["coins"], 150);
  sim->Run();
  EXPECT_TRUE(sim->Dump()["notice"].is_null());
}

// What keeps every save from landing is told at once, before any save: a
// data folder that cannot be written, a file that can be neither read nor
// moved aside (the game then never writes over it).
TEST_F(SaveNoticeTest, WhatStopsEverySaveIsToldAtStart) {
  struct Case {
    const char* name;
    const char* damaged;  // a file of the data folder and what it holds, or null
    const char* faultOn;  // creations whose path holds this fail (null: every one in the data folder)
    int fault;
    const char* reason;
  };
  const Case cases[] = {
      {"read-only folder", nullptr, nullptr, EROFS, "The disk is read-only."},
      {"progress file left alone", "12122222.json", ".refused-", EPERM, "An unreadable save is left untouched."},
      {"settings file left alone", "settings.json", ".refused-", EPERM, "An unreadable save is left untouched."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data_ = std::string("data-") + std::to_string(&c - cases);  // the settings store is kept by folder
    ASSERT_TRUE(Files::CreateDirectory(Data()));
    if (c.damaged) {
      ASSERT_TRUE(Files::WriteAllText(Data() + "/" + c.damaged, "{damaged"));
    }
    const std::string on = c.faultOn ? c.faultOn : Data() + "/";
    const int fault = c.fault;
    Files::SetCreateFaultForTesting([on, fault](const std::string& p) { return p.find(on) != p.npos ? fault : 0; });
    testing::internal::CaptureStderr();
    auto sim = Open("", 2);
    ASSERT_TRUE(sim);
    sim->Run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sim->Dump()["notice"], (json{{"title", "Progress not saved"}, {"reason", c.reason}}));
    if (c.damaged) {
      EXPECT_EQ(Files::ReadAllText(Data() + "/" + c.damaged).data, "{damaged");
    }
    sim.reset();
    Files::SetCreateFaultForTesting({});
  }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/ads/scripted_ads_driver.h"
#include "menu/ads_content.h"
#include "shops_fixture.h"

namespace {

using AdsTest = ShopsTest;
using engine::ScriptedAdsDriver;

// The headless service's defaults: a video loads 0.5 s after it is asked
// for and plays 3 s.
constexpr float kLoad = 0.5f;
constexpr float kVideo = 3;

TEST_F(AdsTest, TwoRewardsPayFiftyEachWhateverTheServiceSaysAndWriteTwice) {
  Open();
  ScriptedAdsDriver& driver = AdDriver();
  driver.QueueShow({kVideo, true, {"Coins", 500}});
  ASSERT_EQ(driver.LoadRequests(), std::vector<std::string>{game->rewardID});
  EXPECT_FALSE(game->rewardID.empty());

  RunSeconds(kLoad + 0.1f);
  Press(kRewardButtonName);
  EXPECT_EQ(driver.ShowRequests(), 1);
  RunSeconds(kVideo + 0.1f);
  EXPECT_EQ(Progress().coins, 50);
  EXPECT_EQ(Stored().coins, 50);
  EXPECT_EQ(host.menu->textoCoins->String(), "50");
  EXPECT_EQ(Played("ui_2_compra"), 1);
  EXPECT_EQ(driver.LoadRequests().size(), 2u);  // the next one at once

  RunSeconds(kLoad + 0.1f);
  Press(kRewardButtonName);
  RunSeconds(kVideo + 0.1f);
  EXPECT_EQ(Progress().coins, 100);
  EXPECT_EQ(Stored().coins, 100);
  EXPECT_EQ(host.menu->textoCoins->String(), "100");
  EXPECT_EQ(Played("ui_2_compra"), 2);
}

TEST_F(AdsTest, TapWhileTheVideoLoadsDoesNothing) {
  Open();
  ScriptedAdsDriver& driver = AdDriver();
  Press(kRewardButtonName);
  EXPECT_EQ(driver.ShowRequests(), 0);
  EXPECT_EQ(driver.LoadRequests().size(), 1u);
  RunSeconds(kVideo + kLoad);
  EXPECT_EQ(Progress().coins, 0);
  EXPECT_FALSE(Files::Exists(folder / "12122222.json"));

  Press(kRewardButtonName);
  EXPECT_EQ(driver.ShowRequests(), 1);
}

TEST_F(AdsTest, VideoClosedEarlyPaysNothingAndTheNextOneIsAskedFor) {
  Open();
  ScriptedAdsDriver& driver = AdDriver();
  driver.QueueShow({1, false, {}});
  RunSeconds(kLoad + 0.1f);
  Press(kRewardButtonName);
  RunSeconds(1.1f);
  EXPECT_EQ(Progress().coins, 0);
  EXPECT_EQ(Played("ui_2_compra"), 0);
  EXPECT_EQ(driver.LoadRequests().size(), 2u);
  RunSeconds(kLoad + 0.1f);
  Press(kRewardButtonName);
  RunSeconds(kVideo + 0.1f);
  EXPECT_EQ(Progress().coins, 50);
}

TEST_F(AdsTest, AfterAFailedLoadATapAsksAgainAndShowsNothing) {
  Open([this](DatosManager&) { AdDriver().QueueLoad({kLoad, false}); });
  ScriptedAdsDriver& driver = AdDriver();
  RunSeconds(kLoad + 0.1f);
  Press(kRewardButtonName);
  EXPECT_EQ(driver.ShowRequests(), 0);
  EXPECT_EQ(driver.LoadRequests().size(), 2u);
  RunSeconds(kLoad + 0.1f);
  Press(kRewardButtonName);
  EXPECT_EQ(driver.ShowRequests(), 1);
}

TEST_F(AdsTest, ASecondAdsComponentIsDiscarded) {
  Open();
  Ads* first = Ads::ads;
  SceneObject& copy = AdsTemplate("other-unit").Instantiate(SceneManager::ActiveScene());
  EXPECT_EQ(Ads::ads, first);
  EXPECT_TRUE(copy.IsDestroyed());
  rt->RunFrames(2);
  EXPECT_EQ(AdDriver().LoadRequests().size(), 1u);
  EXPECT_EQ(Ads::ads, first);
}

// The unit identifier is authored; a file that cannot give one is refused
// naming the file and the field.
TEST(AdsContentTest, UnitIdentifierIsReadOrRefusedByName) {
  TempFolder dir;
  auto write = [&](const std::string& text) { ASSERT_TRUE(Files::WriteAllText(dir / "ads.json", text)); };
  std::string id = "kept";
  EXPECT_EQ(LoadAdsContent(TIRACHINAS_CONTENT_DIR, id), "");
  EXPECT_FALSE(id.empty());

  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c :
       {Case{R"({"rewardID": ""})", "ads.json: rewardID: the rewarded video's unit identifier cannot be empty"},
        Case{R"({"rewardId": "x"})", "ads.json: rewardID"},
        Case{R"({"rewardID": 7})", "ads.json: rewardID: expected a string"},
        Case{R"({"rewardID": "x", "extra": 1})", "extra"}, Case{"{", "ads.json: not valid JSON"}}) {
    write(c.text);
    id = "kept";
    const std::string error = LoadAdsContent(dir.Path(), id);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    EXPECT_NE(error.find(dir.Path()), std::string::npos) << error;
    EXPECT_EQ(id, "kept");
  }
  std::filesystem::remove(dir / "ads.json");
  EXPECT_NE(LoadAdsContent(dir.Path(), id).find("ads.json: the file is missing"), std::string::npos);
}

}  // namespace

// What shows the player the match's hits, on the test levels played through
// the runner's events (tests/data/match/shots): the points of every kill and
// break where it happened, by the score's own rules, rising and fading; and
// none of it, the shake and the hit effects included, changing anything
// the match does.
#include <filesystem>
#include <fstream>
#include <map>

#include "case_name.h"
#include "data/progress_file.h"
#include "flight/camera_shake.h"
#include "hud/score_popups.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "runner/sim_match_fixture.h"

namespace {

using json = nlohmann::ordered_json;

class FeedbackRunTest : public MatchTest {
 protected:
  // A player of level 14 with two cards of each of types 1 to 3, for the
  // shots of level 3.
  void Veteran() {
    DatosManager player;
    player.nivel = 14;
    for (int tipo = 1; tipo <= 3; ++tipo) player.cantidadCartas[static_cast<std::size_t>(tipo)] = 2;
    ASSERT_TRUE(ProgressFile::Save(folder.Data() + "/12122222.json", player).Ok());
  }
  std::unique_ptr<MatchSim> OpenShots(int level, double seconds = 20) {
    const std::filesystem::path shots = std::filesystem::path(TIRACHINAS_TEST_DATA_DIR) / "match" / "shots" /
                                        ("level_00" + std::to_string(level) + ".txt");
    SimEventsResult events = ReadEventsFile(shots.string());
    EXPECT_TRUE(events.ok()) << events.error;
    return Open(level, events.events, seconds);
  }

  struct Shown {
    double time;
    std::string text;
    ScorePopups::Kind kind;
    Vec2 world;
  };
  // Steps the run to its end, noting each pop-up the frame it first shows
  // (a slot newly taken, or taken again: its age starts over).
  std::vector<Shown> Watch(MatchSim& sim) {
    std::vector<Shown> shown;
    std::vector<float> ages(ScorePopups::kCount, -1);
    while (sim.Clock() < sim.Options().seconds - 1e-6) {
      sim.Step();
      const ScorePopups& popups = *ScorePopups::scorePopups;
      for (std::size_t i = 0; i < popups.popups.size(); ++i) {
        const ScorePopups::Popup& p = popups.popups[i];
        if (p.age >= 0 && (ages[i] < 0 || p.age < ages[i]))
          shown.push_back({sim.Clock(), p.labels.back()->String(), p.kind, p.world});
        ages[i] = p.age;
      }
    }
    return shown;
  }
};

// Level 2: two kills of the first throw at full points, the fourth throw's
// kill at half (the last enemy), three broken blocks at 100.
TEST_F(FeedbackRunTest, EveryKillAndBreakShowsItsPointsWhereItHappened) {
  auto sim = OpenShots(2);
  ASSERT_TRUE(sim);
  const std::vector<Shown> shown = Watch(*sim);
  const json dump = sim->Dump();
  const json& kills = dump["ledger"]["kills"];
  const json& breaks = dump["ledger"]["blocksBroken"];
  ASSERT_EQ(kills.size(), 3u);
  ASSERT_EQ(breaks.size(), 3u);
  const int perEnemy = dump["sumarPuntos"];

  // Each destruction of the ledger has its pop-up on its frame (or the
  // next, for one made after the pop-ups' own step), by the score's rules.
  std::multimap<double, std::string> expected;
  for (const json& k : kills)
    expected.emplace(k["time"].get<double>(), "+" + std::to_string(k["launch"] <= 3 ? perEnemy : perEnemy / 2));
  for (const json& b : breaks) expected.emplace(b["time"].get<double>(), "+100");
  ASSERT_EQ(shown.size(), expected.size());
  std::vector<bool> matched(shown.size(), false);
  for (const auto& [time, text] : expected) {
    bool found = false;
    for (std::size_t i = 0; i < shown.size() && !found; ++i)
      if (!matched[i] && shown[i].text == text && shown[i].time >= time - 1e-6 && shown[i].time <= time + kFrame + 1e-6)
        found = matched[i] = true;
    EXPECT_TRUE(found) << text << " at " << time;
  }

  // Together they make the score.
  int total = 0;
  for (const Shown& s : shown) total += std::stoi(s.text.substr(1));
  EXPECT_EQ(total, dump["score"]);

  // The last kill is marked as such, the others are not; a kill's points
  // stand just over the enemy, where it died.
  int last = 0;
  for (const Shown& s : shown) last += s.kind == ScorePopups::Kind::kUltimoEnemigo;
  EXPECT_EQ(last, 1);
  const Shown* end = nullptr;
  for (const Shown& s : shown)
    if (s.kind != ScorePopups::Kind::kBloque && (!end || s.time >= end->time)) end = &s;
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->kind, ScorePopups::Kind::kUltimoEnemigo);
  for (const json& k : kills) {
    const json& enemy = dump["pools"]["listaEnemigos"][k["enemy"].get<std::size_t>()];
    bool over = false;
    for (const Shown& s : shown)
      over |= s.kind != ScorePopups::Kind::kBloque && std::abs(s.world.x - enemy["x"].get<float>()) < 1e-3f &&
              s.world.y > enemy["y"].get<float>() && s.world.y < enemy["y"].get<float>() + 3;
    EXPECT_TRUE(over) << k.dump();
  }
}

TEST_F(FeedbackRunTest, PointsPopInRiseFadeAndLeave) {
  auto sim = OpenShots(1, 12);
  ASSERT_TRUE(sim);
  const ScorePopups::Popup* followed = nullptr;
  while (!followed && sim->Clock() < 12) {
    sim->Step();
    for (const ScorePopups::Popup& p : ScorePopups::scorePopups->popups)
      if (p.age >= 0 && !followed) followed = &p;
  }
  ASSERT_NE(followed, nullptr) << "no pop-up in the run";
  const Vec2 from = followed->world;
  float lastY = followed->shown.y, lastAlpha = followed->alpha;
  double age = followed->age;
  EXPECT_LT(followed->object->LocalScale().x, 1) << "pops in from small";
  bool settled = false;
  while (followed->age >= 0) {
    age = followed->age;
    EXPECT_GE(followed->shown.y, lastY);
    EXPECT_LE(followed->alpha, lastAlpha);
    EXPECT_EQ(followed->shown.x, from.x);
    if (followed->age < 0.6 * ScorePopups::kSeconds) {
      EXPECT_EQ(followed->alpha, 1);
    }
    settled |= followed->age > 0.3f && followed->object->LocalScale().x == 1;
    lastY = followed->shown.y;
    lastAlpha = followed->alpha;
    sim->Step();
  }
  EXPECT_TRUE(settled);
  EXPECT_NEAR(lastY - from.y, ScorePopups::kRise, 0.01f);
  EXPECT_LT(lastAlpha, 0.05f);
  EXPECT_NEAR(age, ScorePopups::kSeconds, kFrame + 1e-6);
  EXPECT_FALSE(followed->object->ActiveSelf());
}

// A kill and the blocks it broke at once: their points stand one over the
// other, none covering another.
TEST_F(FeedbackRunTest, PointsMadeTogetherStandOneOverTheOther) {
  auto sim = Open(1);
  ASSERT_TRUE(sim);
  sim->RunUntil(3);
  ScorePopups& popups = *ScorePopups::scorePopups;
  popups.Mostrar({5, 0}, 100, ScorePopups::Kind::kBloque);
  popups.Mostrar({5.3f, 0.2f}, 26000, ScorePopups::Kind::kUltimoEnemigo);
  popups.Mostrar({4.8f, 0}, 100, ScorePopups::Kind::kBloque);
  sim->Step();
  popups.Mostrar({5, 0}, 100, ScorePopups::Kind::kBloque);
  std::vector<const ScorePopups::Popup*> alive;
  for (const ScorePopups::Popup& p : popups.popups)
    if (p.age >= 0) alive.push_back(&p);
  ASSERT_EQ(alive.size(), 4u);
  for (std::size_t i = 0; i < alive.size(); ++i)
    for (std::size_t j = i + 1; j < alive.size(); ++j) {
      const Vec2 d = alive[i]->shown - alive[j]->shown;
      const bool apart = std::abs(d.x) >= alive[i]->half.x + alive[j]->half.x - 2e-3f ||
                         std::abs(d.y) >= alive[i]->half.y + alive[j]->half.y - 2e-3f;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
}

struct Played {
  const char* name;
  int level;
  bool veteran;
};
void PrintTo(const Played& p, std::ostream* os) { *os << p.name; }

class FeedbackChangesNothingTest : public FeedbackRunTest, public ::testing::WithParamInterface<Played> {
 protected:
  // The run's end dump, without what only shows: the feedback itself, the
  // count of objects made for it and the tutorial.
  json Play(bool feedback) {
    MatchTestFolder& f = folder;
    if (!feedback) {
      // The hit effects' pools left out of the content.
      std::ifstream in(f.ContentFile("object_polling.json"));
      json so = json::parse(in);
      json kept = json::array();
      for (const json& d : so["objectPoolingParticulas"])
        if (d["tag"].get<int>() <= 5) kept.push_back(d);
      so["objectPoolingParticulas"] = kept;
      std::ofstream(f.ContentFile("object_polling.json"), std::ios::trunc) << so.dump(1);
    }
    auto sim = OpenShots(GetParam().level, 16);
    if (!sim) return json();
    if (!feedback) {
      CameraShake::cameraShake->SetEnabled(false);
      ScorePopups::scorePopups->SetEnabled(false);
    }
    bool shook = false;
    while (sim->Clock() < 16 - 1e-6) {
      sim->Step();
      shook |= CameraShake::cameraShake->Amplitude() > 0;
      if (!feedback) {
        EXPECT_EQ(Camera::Main()->ViewShift(), Vec2(0, 0));
      }
    }
    if (feedback) {
      EXPECT_TRUE(shook) << "the run shook the camera at least once";
    }
    json dump = sim->Dump();
    dump.erase("feedback");
    dump.erase("instantiated");
    // The tutorial's hints, which the settings the first run stored keep
    // from the second.
    dump.erase("tutorial");
    dump["files"].erase("settings");
    return dump;
  }
};

TEST_P(FeedbackChangesNothingTest, TheMatchPlaysTheSameWithAndWithoutIt) {
  if (GetParam().veteran) Veteran();
  const json with = Play(true);
  const json without = Play(false);
  ASSERT_FALSE(with.is_null());
  ASSERT_FALSE(without.is_null());
  EXPECT_GT(with["ledger"]["kills"].size(), 0u);
  EXPECT_EQ(with, without);
}

INSTANTIATE_TEST_SUITE_P(TestLevels, FeedbackChangesNothingTest,
                         ::testing::Values(Played{"level 1", 1, false}, Played{"level 3 spin", 3, true}),
                         PrintedName());

}  // namespace

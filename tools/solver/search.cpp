/*
 * Searches one level launch by launch, in steps that the caller drives. NextJobs builds
 * candidates, first a grid on the beam and then variants of the round's best, and Take matches the
 * results to them by position. Every second Take closes a launch through Choose, which ends the
 * search or makes the next beam. NextJobs and Take must therefore alternate, as pending_ holds the
 * candidates that await results.
 */
#include "search.h"

#include <algorithm>

namespace solver {

namespace {

// The coarse grid: launch angles (70 degrees and up would pull the pouch
// into the downward sector, which cancels) and pull strengths (a release
// within 1.41 of the anchor cancels too).
constexpr float kLeastAngle = -12, kMostAngle = 66, kAngleStep = 6;
const std::vector<float> kStrengths{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
const std::vector<float> kAbilityTaps{0.7f, 1.1f, 1.5f};
const std::vector<float> kBoostTaps{0.5f, 0.8f, 1.1f, 1.4f, 1.7f};
const std::vector<float> kAngleNudges{-3, -1.5f, 0, 1.5f, 3};
const std::vector<float> kStrengthNudges{-0.06f, -0.03f, 0, 0.03f, 0.06f};

// Better first: a win, fewer enemies left, a higher score.
bool Better(const Candidate& a, const Candidate& b) {
  if (a.outcome.ok != b.outcome.ok) return a.outcome.ok;
  if (a.outcome.enemies != b.outcome.enemies) return a.outcome.enemies < b.outcome.enemies;
  if (a.outcome.score != b.outcome.score) return a.outcome.score > b.outcome.score;
  // A tie on score goes to the earlier win.
  return a.outcome.wonAt < b.outcome.wonAt;
}

// The sort is stable, so equal candidates keep the order they were tried in and a repeated search
// chooses alike.
std::vector<Candidate> Top(std::vector<Candidate> all, std::size_t n) {
  std::stable_sort(all.begin(), all.end(), Better);
  if (all.size() > n) all.resize(n);
  return all;
}

}  // namespace

std::vector<int> LevelSearch::CardsLeft(const std::vector<Shot>& shots) const {
  std::vector<int> left = options_.cards;
  for (const Shot& s : shots) --left[static_cast<std::size_t>(s.card)];
  return left;
}

// Card 0 gives 14 angles by 6 strengths, 84 shots a prefix; an ability card has three taps and
// gives 252. The first beam is one empty prefix, so the first launch needs no special case.
std::vector<Candidate> LevelSearch::Coarse() const {
  std::vector<Candidate> out;
  for (const Candidate& prefix : beam_) {
    const std::vector<int> left = CardsLeft(prefix.shots);
    for (std::size_t card = 0; card < left.size(); ++card) {
      if (left[card] <= 0) continue;
      const std::vector<float> taps = card == 0 ? std::vector<float>{-1} : kAbilityTaps;
      for (float angle = kLeastAngle; angle <= kMostAngle; angle += kAngleStep)
        for (float strength : kStrengths)
          for (float tap : taps) {
            Candidate c{prefix.shots, {}};
            c.shots.push_back({static_cast<int>(card), angle, strength, tap});
            out.push_back(std::move(c));
          }
    }
  }
  return out;
}

std::vector<Candidate> LevelSearch::Refine() const {
  std::vector<Candidate> out;
  // Repeats are common: the zero nudges give the base shot again, and from strength 1.0 both
  // upward nudges clamp back to 1.0.
  auto seen = [&](const std::vector<Shot>& shots) {
    for (const Candidate& c : round_)
      if (c.shots == shots) return true;
    for (const Candidate& c : out)
      if (c.shots == shots) return true;
    return false;
  };
  for (const Candidate& best : Top(round_, static_cast<std::size_t>(options_.refineTop))) {
    const Shot last = best.shots.back();
    std::vector<Shot> variants;
    for (float da : kAngleNudges)
      for (float ds : kStrengthNudges)
        variants.push_back({last.card, std::clamp(last.angle + da, kLeastAngle - 3, kMostAngle + 2),
                            std::clamp(last.strength + ds, 0.45f, 1.0f), last.tap});
    // Card 0 had only the tap -1 in the grid, so its tap times are first tried here, on the
    // unnudged shot.
    if (last.card == 0)
      for (float tap : kBoostTaps) variants.push_back({last.card, last.angle, last.strength, tap});
    for (const Shot& v : variants) {
      std::vector<Shot> shots(best.shots.begin(), best.shots.end() - 1);
      shots.push_back(v);
      if (!seen(shots)) out.push_back({std::move(shots), {}});
    }
  }
  return out;
}

std::vector<std::string> LevelSearch::NextJobs() {
  pending_.clear();
  if (done_) return {};
  pending_ = refining_ ? Refine() : Coarse();
  std::vector<std::string> jobs;
  for (const Candidate& c : pending_)
    jobs.push_back(EvaluateJob(level_, dataDir_, ReleaseTime(launch_) + kSettle, true, c.shots));
  return jobs;
}

void LevelSearch::Take(const std::vector<std::string>& results) {
  for (std::size_t i = 0; i < pending_.size() && i < results.size(); ++i) {
    Candidate& c = pending_[i];
    c.outcome = ParseOutcome(results[i]);
    ++tried_;
    ++lastTried_;
    // A shot that could not run counts as tried but stays out of round_, so it never reaches the
    // beam.
    if (!c.outcome.ok) {
      if (firstError_.empty()) firstError_ = c.outcome.error;
      continue;
    }
    if (c.outcome.enemies == 0) {
      ++won_;
      ++lastWon_;
    }
    candies_ |= c.outcome.candies;
    if (c.outcome.candies) ++candyShots_;
    round_.push_back(std::move(c));
  }
  pending_.clear();
  if (!refining_) {
    refining_ = true;
    return;
  }
  refining_ = false;
  Choose();
}

// When the search ends, round_ and launch_ are left alone. The caller still sends empty results to
// a finished search, and every second such call comes here again and must reach the same end.
void LevelSearch::Choose() {
  std::vector<Candidate> winners;
  for (const Candidate& c : round_)
    if (c.outcome.enemies == 0) winners.push_back(c);
  if (!winners.empty()) {
    best_ = Top(winners, 1).front();
    done_ = true;
    return;
  }
  if (launch_ + 1 >= options_.maxLaunches || round_.empty()) {
    done_ = true;
    return;
  }
  // The beam is taken from round_ before it is cleared. The last counts restart only when another
  // launch follows, so Difficulty sees those of the final one.
  beam_ = Top(round_, static_cast<std::size_t>(options_.beam));
  round_.clear();
  lastTried_ = lastWon_ = 0;
  ++launch_;
}

// With 21 wins in 84 shots on the first launch this gives 1 - 0.25 = 0.75.
double LevelSearch::Difficulty() const {
  const double share = lastTried_ ? static_cast<double>(lastWon_) / lastTried_ : 0;
  return launch_ + 1 - share;
}

}  // namespace solver

// The search for one level: greedy per launch with a small beam.
//
// For each launch, in this order:
//   1. coarse: every prefix of the beam, every card left, a grid of pull
//      angles and strengths (and, for the ability cards, a few tap times);
//   2. refine: around the best few of the coarse shots, finer angles and
//      strengths, and tap times for the boost;
//   3. choose: if a shot won, the search ends with the winner of the best
//      score (fewest launches first, since the search goes launch by
//      launch); otherwise the best few sequences (fewest enemies left,
//      then the score) become the beam for the next launch.
// Each step hands out jobs (evaluate.h) and takes their outcomes back, so
// that the caller can run the jobs of many levels together on every core.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "evaluate.h"
#include "shot.h"

namespace solver {

struct SearchOptions {
  std::vector<int> cards;  // cards per character type in the deck
  int maxLaunches = 4;
  int beam = 3;
  int refineTop = 4;
};

struct Candidate {
  std::vector<Shot> shots;
  Outcome outcome;
};

class LevelSearch {
 public:
  LevelSearch(int level, std::string dataDir, SearchOptions options)
      : level_(level), dataDir_(std::move(dataDir)), options_(std::move(options)), beam_{Candidate{}} {}

  bool Done() const { return done_; }
  // The jobs of the next step; Take hands their outcomes back in order.
  std::vector<std::string> NextJobs();
  void Take(const std::vector<std::string>& results);

  int Level() const { return level_; }
  const std::optional<Candidate>& Best() const { return best_; }
  int Tried() const { return tried_; }
  int Won() const { return won_; }
  // The shots tried for the last launch searched, and how many of them won.
  int LastTried() const { return lastTried_; }
  int LastWon() const { return lastWon_; }
  // The launches needed less the share of the last launch's shots that won:
  // 0.3 is a first shot that wins seven times in ten, 1.9 a level that
  // needs a second shot and wins with one in ten of them.
  double Difficulty() const;
  // Bit i: some shot tried took candy i; and how many shots took one.
  int CandiesReached() const { return candies_; }
  int CandyShots() const { return candyShots_; }
  int Launch() const { return launch_; }
  // The first error a job gave (events the match could not run), if any.
  const std::string& FirstError() const { return firstError_; }

 private:
  std::vector<Candidate> Coarse() const;
  std::vector<Candidate> Refine() const;
  void Choose();
  std::vector<int> CardsLeft(const std::vector<Shot>& shots) const;

  int level_;
  std::string dataDir_;
  SearchOptions options_;
  std::vector<Candidate> beam_;   // the prefixes this launch extends
  std::vector<Candidate> round_;  // this launch's evaluated shots
  std::vector<Candidate> pending_;
  bool refining_ = false, done_ = false;
  int launch_ = 0;  // 0-based launch being searched
  std::optional<Candidate> best_;
  int tried_ = 0, won_ = 0, candies_ = 0, candyShots_ = 0;
  int lastTried_ = 0, lastWon_ = 0;  // of the launch being searched
  std::string firstError_;
};

}  // namespace solver

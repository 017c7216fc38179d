// The tools' worker processes: results come back in job order whatever
// order the workers finish in, every worker is a process of its own, and a
// job that kills its worker gives a result that says so while the others
// still run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

#include "process_pool.h"

namespace {

TEST(ProcessPool, ResultsComeBackInJobOrderFromSeparateProcesses) {
  tools::ProcessPool pool(3, [](const std::string& job) {
    const int n = std::stoi(job);
    usleep(static_cast<useconds_t>((10 - n % 10) * 2000));  // later jobs finish sooner
    return job + ":" + std::to_string(getpid());
  });
  std::vector<std::string> jobs;
  jobs.reserve(20);
  for (int i = 0; i < 20; ++i) jobs.push_back(std::to_string(i));
  std::size_t progressed = 0;
  const auto results = pool.Run(jobs, [&](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, jobs.size());
    progressed = done;
  });
  EXPECT_EQ(progressed, jobs.size());
  ASSERT_EQ(results.size(), jobs.size());
  std::set<std::string> pids;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    ASSERT_TRUE(results[i].starts_with(jobs[i] + ":")) << results[i];
    pids.insert(results[i].substr(jobs[i].size() + 1));
  }
  EXPECT_FALSE(pids.contains(std::to_string(getpid())));
  EXPECT_GT(pids.size(), 1u);
}

TEST(ProcessPool, AWorkerThatDiesIsReplaced) {
  tools::ProcessPool pool(2, [](const std::string& job) -> std::string {
    if (job == "die") std::abort();
    if (job == "throw") throw std::runtime_error("bad job");
    return "done " + job;
  });
  const auto results = pool.Run({"a", "die", "b", "throw", "c", "die", "d"});
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[0], "done a");
  EXPECT_TRUE(results[1].starts_with("!worker died: signal")) << results[1];
  EXPECT_EQ(results[2], "done b");
  EXPECT_EQ(results[3], "!error: bad job");
  EXPECT_EQ(results[4], "done c");
  EXPECT_TRUE(results[5].starts_with("!worker died")) << results[5];
  EXPECT_EQ(results[6], "done d");
  EXPECT_EQ(pool.Workers(), 2);
}

}  // namespace

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ad_log.h"
#include "engine/headless/headless_runtime.h"
#include "engine/scene/main_thread_queue.h"
#include "platform/time.h"

namespace {

using adtest::PhaseProbe;
using engine::MainThreadQueue;

TEST(MainThreadQueue, WorkFromAnotherThreadRunsOnTheMainThreadInTheNextInputPhase) {
  engine::HeadlessRuntime h = engine::MakeHeadlessRuntime();
  h->AddModule<PhaseProbe>();
  // Uses up frame 1, so work posted afterwards is expected in frame 2.
  h->RunFrame();
  int ranFrame = -1;
  std::string ranPhase;
  std::thread::id ranOn;
  MainThreadQueue::Poster poster = h.mainThread->MakePoster();
  std::thread worker([&] {
    EXPECT_TRUE(poster.Post([&] {
      ranFrame = Time::FrameCount();
      ranPhase = PhaseProbe::phase;
      ranOn = std::this_thread::get_id();
    }));
  });
  // Joining first makes the post certain to have happened, so the pending count of 1 does not
  // depend on timing.
  worker.join();
  EXPECT_EQ(ranFrame, -1) << "nothing runs before the queue is drained";
  EXPECT_EQ(h.mainThread->Pending(), 1u);
  h->RunFrame();
  EXPECT_EQ(ranFrame, 2);
  EXPECT_EQ(ranPhase, "input");
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(h.mainThread->Pending(), 0u);
}

TEST(MainThreadQueue, KeepsEachThreadsOrderAndLeavesWorkPostedByWorkForTheNextDrain) {
  MainThreadQueue queue;
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> workers;
  workers.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
    });
  for (auto& w : workers) w.join();
  EXPECT_EQ(queue.Drain(), kThreads * kEach);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }

  std::vector<std::string> order;
  queue.Post([&] {
    order.push_back("a");
    queue.Post([&] { order.push_back("posted by a"); });
  });
  queue.Post([&] { order.push_back("b"); });
  EXPECT_EQ(queue.Drain(), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_EQ(order.back(), "posted by a");
}

TEST(MainThreadQueue, WorkThatThrowsLeavesTheRestQueuedInOrder) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] { ran.push_back(1); });
  queue.Post([] { throw std::runtime_error("bad work"); });
  queue.Post([&] { ran.push_back(3); });
  queue.Post([&] { ran.push_back(4); });
  EXPECT_THROW(queue.Drain(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  queue.Post([&] { ran.push_back(5); });
  // Items 3, 4 and the new 5. The item that threw is already off the queue and is not tried again.
  EXPECT_EQ(queue.Drain(), 3);
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
}

TEST(MainThreadQueue, IsSafeWhenTheRuntimeGoes) {
  auto h = std::make_unique<engine::HeadlessRuntime>(engine::MakeHeadlessRuntime());
  // Outlives the runtime on purpose, to show that it then refuses work.
  MainThreadQueue::Poster poster = h->mainThread->MakePoster();

  // A worker posts without pause while the runtime runs and then goes.
  std::atomic<int> ran{0};
  std::atomic<bool> refused{false};
  // The worker has its own copy of the poster, and its loop ends only when a post is refused.
  std::thread worker([&, poster] {
    while (poster.Post([&ran] { ++ran; })) std::this_thread::yield();
    refused = true;
  });
  (*h)->RunUntil([&] { return ran.load() > 0; }, 1 << 20);

  // Work still pending when it goes is dropped, not run, and lets go of
  // what it holds.
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  bool pendingRan = false;
  poster.Post([held, &pendingRan] { pendingRan = true; });
  // Leaves the queued work as the sole owner, so the weak pointer tells when that work is
  // destroyed.
  held.reset();
  EXPECT_FALSE(watch.expired());
  // Has to come before the join: until the runtime goes, posts are accepted and the worker would
  // never finish.
  h.reset();
  worker.join();
  EXPECT_TRUE(watch.expired());

  EXPECT_GT(ran.load(), 0);
  EXPECT_TRUE(refused.load());
  EXPECT_FALSE(pendingRan);
  bool late = false;
  EXPECT_FALSE(poster.Post([&] { late = true; }));
  EXPECT_FALSE(late);
}

}  // namespace

// Hands work from any thread to the main thread.
//
// A MainThreadQueue is a FrameModule: work posted to it, from any thread, is
// run on the main thread when the queue is drained, which the runtime does
// once per frame in the input phase (phase 3 of platform/scene.h), at the
// queue's place among the modules' input hooks. Both runtimes add the queue
// after the interface, so posted work runs after the pointer events and the
// control listeners and before the first-frame and per-frame steps.
//
// A drain runs, in posting order, the work that was posted before it began;
// work posted meanwhile (also by the work itself) waits for the next drain.
// Work from one thread keeps its order; work from several threads is run in
// the order the queue received it.
//
// Threads other than the main one post through a Poster, a small copyable
// handle that may outlive the queue: once the queue is gone (the runtime
// ended), Post drops the work and returns false. Work still pending when
// the queue goes is dropped without being run, outside the queue's lock, so
// its captures may be released freely.
//
// Work runs like any hook of the main thread and may do what a hook may.
// Work that throws ends the drain: the work after it stays queued for the
// next drain and the exception goes on to the caller.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/runtime.h"

namespace engine {

class MainThreadQueue : public FrameModule {
 public:
  using Work = std::function<void()>;

 private:
  struct Shared {
    std::mutex mutex;
    std::deque<Work> work;
    bool closed = false;
  };

 public:
  class Poster {
   public:
    Poster() = default;  // posts nowhere
    // Any thread. False (and the work dropped) once the queue is gone.
    bool Post(Work work) const;

   private:
    friend class MainThreadQueue;
    explicit Poster(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    std::shared_ptr<Shared> shared_;
  };

  MainThreadQueue();  // the thread that makes it is the main thread
  ~MainThreadQueue() override;

  Poster MakePoster() const { return Poster(shared_); }
  // Any thread.
  bool Post(Work work) const { return MakePoster().Post(std::move(work)); }
  // Main thread only. Returns how many were run.
  int Drain();
  std::size_t Pending() const;
  std::thread::id MainThread() const { return mainThread_; }

  void InputPhase() override { Drain(); }

 private:
  std::shared_ptr<Shared> shared_;
  std::thread::id mainThread_;
};

}  // namespace engine

#include "engine/scene/main_thread_queue.h"

#include <cassert>
#include <utility>

namespace engine {

bool MainThreadQueue::Poster::Post(Work work) const {
  if (!shared_ || !work) return false;
  {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->closed) {
      shared_->work.push_back(std::move(work));
      return true;
    }
  }
  // Dropped outside the lock: its captures may post again.
  work = nullptr;
  return false;
}

MainThreadQueue::MainThreadQueue() : shared_(std::make_shared<Shared>()), mainThread_(std::this_thread::get_id()) {}

MainThreadQueue::~MainThreadQueue() {
  std::deque<Work> dropped;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    dropped.swap(shared_->work);
  }
}

int MainThreadQueue::Drain() {
  assert(std::this_thread::get_id() == mainThread_ && "drained off the main thread");
  {
    // Most frames nothing was posted; an empty deque still costs an
    // allocation to make.
    std::lock_guard lock(shared_->mutex);
    if (shared_->work.empty()) return 0;
  }
  std::deque<Work> batch;
  {
    std::lock_guard lock(shared_->mutex);
    batch.swap(shared_->work);
  }
  int ran = 0;
  while (!batch.empty()) {
    Work work = std::move(batch.front());
    batch.pop_front();
    try {
      work();
    } catch (...) {
      // What was not run yet goes back in front of what came meanwhile.
      std::lock_guard lock(shared_->mutex);
      if (!shared_->closed) {
        for (auto it = batch.rbegin(); it != batch.rend(); ++it) shared_->work.push_front(std::move(*it));
      }
      throw;
    }
    ++ran;
  }
  return ran;
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->work.size();
}

}  // namespace engine

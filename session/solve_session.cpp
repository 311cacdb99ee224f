/*
 * Holds the state a solve run shares with its worker thread: the running and cancel flags, the
 * stored game and solver pair guarded by `mutex`, and a count of workers still holding the
 * session, guarded by `finish_mutex`. `start` claims the running flag, drops the old result,
 * counts the worker, and hands a heap-allocated task to a detached thread. The worker stores its
 * result, clears `running`, frees its objects, then calls worker_done. The destructor and
 * wait_idle wait for that count to reach zero. Each query copies the stored pointers and passes
 * them to the node_queries functions.
 */
#include "session/solve_session.h"

#include <exception>

#include "core/discounted_cfr.h"
#include "core/game.h"
#include "core/threads.h"
#include "session/node_queries.h"
#include "session/solve_worker.h"

namespace velmora_app {

SolveSession::~SolveSession() {
  // Cancelling first makes a running worker stop soon instead of finishing its whole solve. The
  // wait then keeps any detached worker from touching a destroyed session.
  cancel();
  std::unique_lock<std::mutex> lock(finish_mutex);
  finish_cv.wait(lock, [this] { return active_workers == 0; });
}

bool SolveSession::start(const SolveConfig& config, ProgressCallback callback) {
  // The exchange checks and sets the flag in one step, so of two concurrent starts only one
  // passes. The other returns false and changes nothing.
  if (running.exchange(true)) return false;
  // Clears a cancel left over from an earlier run; otherwise the new worker would stop at its
  // first check.
  cancel_requested.store(false);
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Queries answer nothing while the new solve runs. A query that already holds copies keeps
    // those objects alive.
    game.reset();
    solver.reset();
  }

  {
    std::lock_guard<std::mutex> lock(finish_mutex);
    // The worker is counted before its thread exists, so the destructor cannot see zero in the gap
    // before the worker starts.
    ++active_workers;
  }
  std::unique_ptr<WorkerTask> task;
  std::string failure;
  try {
    task = std::make_unique<WorkerTask>(WorkerTask{*this, config, callback});
    velmora::Thread worker([raw = task.get()] { run_solve_thread(raw); });
    // Ownership is released only after the thread has started. If the Thread constructor throws,
    // `task` still owns the object and frees it below.
    task.release();  // the worker owns it now
    worker.detach();
    return true;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "Unknown error";
  }
  // No worker will report: answer the request here, once, and go idle.
  task.reset();
  // Sends the single final report the header promises; the callback's own exceptions are swallowed
  // inside.
  report_start_failure(config, callback, failure);
  running.store(false);
  // Undoes the count taken above, since no worker will ever call this.
  worker_done();
  return true;
}

void SolveSession::cancel() { cancel_requested.exchange(true); }

void SolveSession::clear_result() {
  std::lock_guard<std::mutex> lock(mutex);
  game.reset();
  solver.reset();
}

bool SolveSession::is_running() const { return running.load(); }

bool SolveSession::wait_idle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(finish_mutex);
  // Returns the predicate's value, so false means a worker still holds the session when the
  // timeout expires.
  return finish_cv.wait_for(lock, timeout, [this] { return active_workers == 0; });
}

std::pair<std::shared_ptr<velmora::Game>, std::shared_ptr<velmora::DiscountedCfr>> SolveSession::stored_result()
    const {
  std::lock_guard<std::mutex> lock(mutex);
  return {game, solver};
}

void SolveSession::store_result(std::shared_ptr<velmora::Game> g, std::shared_ptr<velmora::DiscountedCfr> s) {
  std::lock_guard<std::mutex> lock(mutex);
  game = std::move(g);
  solver = std::move(s);
}

void SolveSession::worker_done() {
  // Last touch of the session by a worker: the destructor may proceed as
  // soon as this lock is released.
  std::lock_guard<std::mutex> lock(finish_mutex);
  --active_workers;
  finish_cv.notify_all();
}

// Every query copies the stored pair under the mutex and reads only its
// copies, so a solve that replaces or drops the result meanwhile cannot pull
// the objects away from under it.

NodeActionStats SolveSession::node_action_stats(std::uint64_t node) const {
  const auto [g, s] = stored_result();
  if (!g || !s) return {};
  return velmora_app::node_action_stats(*g, *s, node);
}

NodeHandBuckets SolveSession::node_hand_buckets(std::uint64_t node) const {
  const auto [g, s] = stored_result();
  if (!g || !s) return {};
  return velmora_app::node_hand_buckets(*g, *s, node);
}

NodeHandStrategy SolveSession::node_hand_strategy(std::uint64_t node) const {
  const auto [g, s] = stored_result();
  if (!g || !s) return {};
  return velmora_app::node_hand_strategy(*g, *s, node);
}

NodeHandCombos SolveSession::node_hand_combos(std::uint64_t node) const {
  const auto [g, s] = stored_result();
  if (!g || !s) return {};
  return velmora_app::node_hand_combos(*g, *s, node);
}

PocketActionEvs SolveSession::node_pocket_action_evs(std::uint64_t node, int seat, const std::string& card1,
                                                     const std::string& card2) const {
  const auto [g, s] = stored_result();
  if (!g || !s) return {};
  return velmora_app::node_pocket_action_evs(*g, *s, node, seat, card1, card2);
}

NodeHandCombos SolveSession::node_seat_hand_combos(std::uint64_t node, bool ip) const {
  const auto [g, s] = stored_result();
  // Only the game is needed, so a missing solver is not checked.
  if (!g) return {};
  return velmora_app::node_seat_hand_combos(*g, node, ip);
}

NodeHandCombos SolveSession::node_seat_reach_combos(std::uint64_t node, bool ip) const {
  const auto [g, s] = stored_result();
  if (!g || !s) return {};
  return velmora_app::node_seat_reach_combos(*g, *s, node, ip);
}

}  // namespace velmora_app

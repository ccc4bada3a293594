/*
 * Runs a callable on a new pthread with a chosen stack size and waits for it. An exception from
 * the callable is caught on that thread, stored in the Job and rethrown on the caller's thread
 * after the join.
 */
#include "corvane/test_support/small_stack.h"

#include <exception>
#include <system_error>

#include <pthread.h>

namespace corvane::test_support {

namespace {

struct Job {
  // A reference is enough because the caller blocks in pthread_join until the thread ends, so
  // `work` outlives every use.
  std::function<void()> const& work;
  std::exception_ptr failure;
};

void* runJob(void* argument) {
  auto& job = *static_cast<Job*>(argument);
  try {
    job.work();
  } catch (...) {
    job.failure = std::current_exception();
  }
  return nullptr;
}

void check(int status, char const* what) {
  if (status != 0) throw std::system_error(status, std::generic_category(), what);
}

}  // namespace

void runOnSmallStack(std::function<void()> const& work, std::size_t stackBytes) {
  Job job{work, nullptr};
  pthread_attr_t attributes;
  check(pthread_attr_init(&attributes), "pthread_attr_init");
  int status = pthread_attr_setstacksize(&attributes, stackBytes);
  pthread_t thread;
  if (status == 0) status = pthread_create(&thread, &attributes, runJob, &job);
  pthread_attr_destroy(&attributes);
  // The status is checked before the join, so a thread that failed to start is never joined.
  check(status, "starting a thread with a small stack");
  check(pthread_join(thread, nullptr), "pthread_join");
  if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace corvane::test_support

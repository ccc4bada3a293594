/*
 * Runs the work on a pthread made with the chosen stack size, keeps any exception it throws in a
 * Job, and rethrows it on the calling thread after the join.
 */
#include "small_stack.h"

#include <exception>
#include <stdexcept>

#include <pthread.h>

namespace corvane::jv_generator::test {
namespace {

struct Job {
  // Points at the caller's function, which stays alive because runOnStack joins before returning.
  std::function<void()> const* work;
  std::exception_ptr failure;
};

void* runJob(void* argument) {
  auto* const job = static_cast<Job*>(argument);
  try {
    (*job->work)();
  } catch (...) {
    job->failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void runOnStack(std::size_t bytes, std::function<void()> const& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, bytes);
  Job job{&work, nullptr};
  pthread_t thread;
  int const created = pthread_create(&thread, &attributes, runJob, &job);
  // Only pthread_create reads the attributes, so they are released before the creation check, even
  // on failure.
  pthread_attr_destroy(&attributes);
  if (created != 0) throw std::runtime_error("Cannot start a thread");
  pthread_join(thread, nullptr);
  if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace corvane::jv_generator::test

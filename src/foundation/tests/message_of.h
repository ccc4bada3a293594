#pragma once

// What a call that should fail threw, for tests that compare the message a user reads.

#include <stdexcept>
#include <string>

namespace corvane::foundation_test {

// The message of the std::runtime_error `call` throws, or "no exception".
template <typename Call>
std::string messageOf(Call const& call) {
  try {
    call();
  } catch (std::runtime_error const& error) {
    return error.what();
  }
  return "no exception";
}

}  // namespace corvane::foundation_test

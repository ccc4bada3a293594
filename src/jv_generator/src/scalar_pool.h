#pragma once

// ScalarPool -- one copy of each text, number, boolean and null a search checks, so that the
// answers about a scalar can be kept by its copy's address, whichever value of the sample holds it
// and however often it is drawn again.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "corvane/number/number.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::jv_generator {

class ScalarPool {
 public:
  ScalarPool();
  ~ScalarPool();
  ScalarPool(ScalarPool const&) = delete;
  ScalarPool& operator=(ScalarPool const&) = delete;

  // The pool's copy of a value that is neither an object nor an array; equal values (numbers of
  // the same storage and value) give the same copy.
  jv::JV const* copyOf(jv::JV const* scalar);
  // The pool's copy of a text (a property name checked against "propertyNames").
  jv::JV const* textOf(std::string_view text);
  // Forgets the copies: the addresses given before may be given again for other values.
  void clear();
  // The copies made since the pool was last cleared.
  std::size_t size() const { return texts_.size() + numbers_.size(); }

 private:
  // Numbers alike in value but of other storage (1 and 1.0) are told apart, as their text is.
  struct NumberKey {
    number::Number::StorageType storage;
    number::Number value;
    bool operator==(NumberKey const& other) const {
      return storage == other.storage && value.compare(other.value) == 0;
    }
  };
  struct NumberKeyHash {
    std::size_t operator()(NumberKey const& key) const {
      return static_cast<std::size_t>(key.value.hash()) ^ static_cast<std::size_t>(key.storage);
    }
  };

  std::unordered_map<std::string, std::unique_ptr<jv::JV>> texts_;
  std::unordered_map<NumberKey, std::unique_ptr<jv::JV>, NumberKeyHash> numbers_;
  std::unique_ptr<jv::JV> true_;
  std::unique_ptr<jv::JV> false_;
  std::unique_ptr<jv::JV> null_;
};

}  // namespace corvane::jv_generator

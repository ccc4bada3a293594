#pragma once

// Answers of a search that cuts a cycle: a question met again while it is being answered is
// answered there by a cut instead of being entered again, so what is found below depends on that
// cut, made by a question further out on the search's path. Such an answer cannot be kept for good
// before that question is answered; until then it waits here, and serves the search as it is, so
// that a question reached along many paths on a cycle is still answered once.
//
// The search keeps its own path, numbered from 0 outermost. For each question on it, it takes a
// mark when it enters the question and notes the outermost question any cut below it went back to
// (the `cutTo` of each `wait` and `find`). When it has answered the question: if a cut went back
// further out, the answer waits (`wait`), taking along those decided below it, which now depend on
// what the question depends on; otherwise the answers decided below it no longer depend on
// anything still open, and `release` hands them over to be kept.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <vector>

namespace corvane::openapi {

template <typename Key, typename Hash = std::hash<Key>>
class WaitingAnswers {
 public:
  struct Found {
    bool answer;
    std::size_t cutTo;  // the outermost question of the path it depends on
  };

  bool empty() const { return waiting_.empty(); }
  // Where the answers decided from now on start.
  std::size_t mark() const { return order_.size(); }

  std::optional<Found> find(Key const& key) const {
    if (waiting_.empty()) return std::nullopt;
    auto const found = waiting_.find(key);
    if (found == waiting_.end()) return std::nullopt;
    return Found{found->second.answer, spanOf(found->second.position).cutTo};
  }

  // Leaves `key`'s answer waiting with those decided since `mark`, all depending on question
  // `cutTo` or one further out; gives the outermost question they depend on now.
  std::size_t wait(Key const& key, bool answer, std::size_t mark, std::size_t cutTo) {
    while (!spans_.empty() && spans_.back().first >= mark) {
      cutTo = std::min(cutTo, spans_.back().cutTo);
      spans_.pop_back();
    }
    spans_.push_back({mark, cutTo});
    waiting_.insert_or_assign(key, Waiting{answer, order_.size()});
    order_.push_back(key);
    return cutTo;
  }

  // Calls `visit(key, answer)` for every answer decided since `mark`, in order.
  template <typename Visit>
  void visitSince(std::size_t mark, Visit const& visit) const {
    for (std::size_t i = mark; i < order_.size(); ++i)
      visit(order_[i], waiting_.at(order_[i]).answer);
  }

  // Hands every answer decided since `mark` to `keep(key, answer)`, in order, and forgets them.
  template <typename Keep>
  void release(std::size_t mark, Keep const& keep) {
    visitSince(mark, keep);
    drop(mark);
  }

  // Forgets every answer decided since `mark`.
  void drop(std::size_t mark) {
    for (std::size_t i = mark; i < order_.size(); ++i) waiting_.erase(order_[i]);
    order_.resize(mark);
    while (!spans_.empty() && spans_.back().first >= mark) spans_.pop_back();
  }

  // Changes the answer of a waiting question.
  void change(Key const& key, bool answer) { waiting_.at(key).answer = answer; }

 private:
  struct Waiting {
    bool answer;
    std::size_t position;  // in `order_`
  };
  // The answers from `first` on, up to the next span, depend on question `cutTo`.
  struct Span {
    std::size_t first;
    std::size_t cutTo;
  };

  Span const& spanOf(std::size_t position) const {
    auto const after =
        std::upper_bound(spans_.begin(), spans_.end(), position,
                         [](std::size_t wanted, Span const& span) { return wanted < span.first; });
    return *std::prev(after);
  }

  std::unordered_map<Key, Waiting, Hash> waiting_;
  std::vector<Key> order_;
  std::vector<Span> spans_;
};

}  // namespace corvane::openapi

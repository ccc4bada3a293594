#include "corvane/foundation/regex.h"

#include "regex_syntax.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <cstdint>
#include <mutex>
#include <utility>

#include <pcre2.h>

namespace corvane {

namespace {

// UTF-8 without UCP: `\d`, `\w`, `\s` and `\b` stay ASCII as in ECMAScript while `\p{...}` still
// sees code points. Invalid UTF-8 in a subject only fails to match, it is never an error. `$`
// matches at the very end only, and `\uHHHH` / `\xHH` read as ECMAScript writes them.
constexpr std::uint32_t compileOptions =
    PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY | PCRE2_ALT_BSUX;
constexpr std::uint32_t extraCompileOptions = PCRE2_EXTRA_ALT_BSUX;

// Backtracking budget of one match call. A sane pattern over a 200 KB subject stays far below
// it; a catastrophic one such as (a+)+$ reaches it in well under a second and fails.
constexpr std::uint32_t matchLimit = 10'000'000;
// Backtracking memory grows with the subject: a group repeated once per character of a 200 KB
// subject needs ~16 MB of JIT stack or ~160 MB of interpreter heap. Both are ceilings only, used
// as needed (the JIT stack is one per thread, reserved up front and committed as it grows).
constexpr std::uint32_t heapLimitKiB = 256 * 1024;
constexpr std::size_t jitStackStart = 32 * 1024;
constexpr std::size_t jitStackMax = 64 * 1024 * 1024;

std::string errorText(int code) {
  PCRE2_UCHAR buffer[256];
  int const length = pcre2_get_error_message(code, buffer, sizeof buffer);
  if (length < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<char const*>(buffer), static_cast<std::size_t>(length));
}

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
using CodePtr = std::unique_ptr<pcre2_code, CodeDeleter>;

struct CompileContextDeleter {
  void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};

CodePtr compile(std::string_view ecmaPattern, std::uint32_t extraOptions) {
  std::string const pattern = regex_syntax::translateEcmaScript(ecmaPattern);
  std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(
      pcre2_compile_context_create(nullptr));
  pcre2_set_compile_extra_options(context.get(), extraCompileOptions);
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  CodePtr code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                             compileOptions | extraOptions, &errorCode, &errorOffset,
                             context.get()));
  if (!code) {
    // The offset is in the translated pattern; it differs from the written one only after a long
    // Unicode property name.
    throw RegexError("Invalid regular expression at offset " + std::to_string(errorOffset) + ": " +
                     errorText(errorCode));
  }
  // JIT is an optimisation only: where it is missing or refuses the pattern, the interpreter
  // runs it with the same results.
  pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);
  return code;
}

pcre2_jit_stack* threadJitStack(void*) {
  struct Holder {
    pcre2_jit_stack* stack = pcre2_jit_stack_create(jitStackStart, jitStackMax, nullptr);
    ~Holder() { pcre2_jit_stack_free(stack); }
  };
  thread_local Holder holder;
  return holder.stack;
}

pcre2_match_context* matchContext() {
  static pcre2_match_context* const context = [] {
    pcre2_match_context* created = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(created, matchLimit);
    pcre2_set_heap_limit(created, heapLimitKiB);
    pcre2_jit_stack_assign(created, threadJitStack, nullptr);
    return created;
  }();
  return context;
}

struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using MatchDataPtr = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

bool isLimit(int rc) {
  return rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT ||
         rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_JIT_STACKLIMIT ||
         rc == PCRE2_ERROR_NOMEMORY;
}

}  // namespace

struct Regex::Impl {
  std::string pattern;
  CodePtr searchCode;
  // Compiled anchored at both ends on first use, so whole matches keep the JIT.
  mutable std::once_flag wholeOnce;
  mutable CodePtr wholeCode;

  pcre2_code const* whole() const {
    std::call_once(wholeOnce,
                   [this] { wholeCode = compile(pattern, PCRE2_ANCHORED | PCRE2_ENDANCHORED); });
    return wholeCode.get();
  }

  // Runs one match; returns true on a match, false on none, throws on a limit or other failure.
  bool run(pcre2_code const* code, std::string_view subject, std::size_t start,
           std::uint32_t options, pcre2_match_data* data) const {
    int const rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                               start, options, data, matchContext());
    if (rc >= 0) return true;
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (isLimit(rc)) throw RegexLimitError("Regular expression too complex for the subject");
    throw RegexError("Regular expression match failed: " + errorText(rc));
  }
};

Regex::Regex(std::string_view pattern) {
  auto impl = std::make_shared<Impl>();
  impl->pattern = std::string(pattern);
  impl->searchCode = compile(pattern, 0);
  impl_ = std::move(impl);
}

Regex::~Regex() = default;
Regex::Regex(Regex const&) = default;
Regex& Regex::operator=(Regex const&) = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::string const& Regex::pattern() const { return impl_->pattern; }

namespace {

// One small match block per thread for the yes/no questions, so they allocate nothing.
pcre2_match_data* sharedMatchData() {
  thread_local MatchDataPtr data(pcre2_match_data_create(1, nullptr));
  return data.get();
}

}  // namespace

bool Regex::search(std::string_view subject) const {
  return impl_->run(impl_->searchCode.get(), subject, 0, 0, sharedMatchData());
}

bool Regex::matches(std::string_view subject) const {
  return impl_->run(impl_->whole(), subject, 0, 0, sharedMatchData());
}

namespace {

std::optional<RegexMatch> toMatch(pcre2_match_data* data) {
  std::uint32_t const count = pcre2_get_ovector_count(data);
  PCRE2_SIZE const* ovector = pcre2_get_ovector_pointer(data);
  RegexMatch match;
  match.groups.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (ovector[2 * i] != PCRE2_UNSET) {
      match.groups[i] = RegexMatch::Span{ovector[2 * i], ovector[2 * i + 1]};
    }
  }
  return match;
}

}  // namespace

std::optional<RegexMatch> Regex::find(std::string_view subject, std::size_t start) const {
  if (start > subject.size()) return std::nullopt;
  MatchDataPtr data(pcre2_match_data_create_from_pattern(impl_->searchCode.get(), nullptr));
  if (!impl_->run(impl_->searchCode.get(), subject, start, 0, data.get())) return std::nullopt;
  return toMatch(data.get());
}

std::string Regex::replaceAll(std::string_view subject, std::string_view replacement) const {
  std::string result;
  result.reserve(subject.size());
  pcre2_match_data* data = sharedMatchData();
  PCRE2_SIZE const* ovector = pcre2_get_ovector_pointer(data);
  std::size_t copied = 0;  // subject bytes already in the result
  std::size_t position = 0;
  std::uint32_t options = 0;
  while (position <= subject.size()) {
    if (!impl_->run(impl_->searchCode.get(), subject, position, options, data)) {
      if (options == 0) break;
      // No non-empty match right after an empty one: step over one character and go on.
      options = 0;
      ++position;
      while (position < subject.size() &&
             (static_cast<unsigned char>(subject[position]) & 0xC0) == 0x80) {
        ++position;
      }
      continue;
    }
    std::size_t const begin = ovector[0];
    std::size_t const end = ovector[1];
    result.append(subject.substr(copied, begin - copied));
    result.append(replacement);
    copied = end;
    position = end;
    // After an empty match, the next match may not be empty at the same place.
    options = begin == end ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
  }
  result.append(subject.substr(copied));
  return result;
}

}  // namespace corvane

#pragma once

// Which component schemas the corpus test takes from a document with many of them.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::jv_generator::test {

// The names of the schemas to sample from `schemas`, the value of a document's
// "components/schemas": all of them when there are at most `size`. Beyond, a fixed sample of about
// `size`, in an order `seed` fixes: first each schema that uses a feature (a keyword, a type, a
// format, or a class of value such as a float or an integer beyond 64 bits beside a keyword) that
// no schema taken before uses, so that every feature of the document stays sampled;
// then further schemas in the same order until `size` are taken.
std::set<std::string> sampleSchemas(jv::JV const* schemas, std::size_t size, std::uint64_t seed);

}  // namespace corvane::jv_generator::test

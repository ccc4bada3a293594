#include "express_url.h"

#include "corvane/foundation/regex.h"

namespace corvane::openapi_generator::server_express {

std::string pathItemUrlToExpressUrlExp(std::string const& url) {
  // Compiled once for every router of every run.
  static Regex const pathParamRe("\\{([^}]+)\\}");
  std::string result;
  std::size_t copied = 0;
  while (auto const match = pathParamRe.find(url, copied)) {
    RegexMatch::Span const name = *match->groups.at(1);
    result.append(url, copied, match->begin() - copied);
    result += ':';
    result.append(url, name.begin, name.end - name.begin);
    copied = match->end();
  }
  result.append(url, copied);
  return result;
}

}  // namespace corvane::openapi_generator::server_express

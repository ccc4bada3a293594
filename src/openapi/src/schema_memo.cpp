/*
 * Returns the schema's memo, made on first use and reset to empty whenever the model change count
 * differs from the one it was stamped with.
 */
#include "schema_memo.h"

namespace corvane::openapi {

SchemaMemo& memoOf(Schema const& schema) {
  std::uint64_t const changeCount = modelChangeCount();
  if (!schema.memo_) {
    schema.memo_ = std::make_unique<SchemaMemo>();
  } else if (schema.memo_->changeCount != changeCount) {
    *schema.memo_ = SchemaMemo();
  }
  schema.memo_->changeCount = changeCount;
  return *schema.memo_;
}

}  // namespace corvane::openapi

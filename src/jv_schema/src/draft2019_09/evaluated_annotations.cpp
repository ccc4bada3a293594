#include "draft2019_09/evaluated_annotations.h"

#include <memory>

#include "corvane/jv_schema/validation_result.h"

namespace corvane::jv::schema::draft2019_09 {

EvaluatedIndicesAnnotation* EvaluatedIndicesAnnotation::get(JVValidationResult const& result,
                                                            jv::JV const* array) {
  return dynamic_cast<EvaluatedIndicesAnnotation*>(result.findAnnotation(array, Name));
}

EvaluatedIndicesAnnotation& EvaluatedIndicesAnnotation::set(JVValidationResult& result,
                                                            jv::JV const* array) {
  if (EvaluatedIndicesAnnotation* existing = get(result, array)) return *existing;
  auto fresh = std::make_unique<EvaluatedIndicesAnnotation>();
  EvaluatedIndicesAnnotation& stored = *fresh;
  result.addAnnotation(array, Name, std::move(fresh));
  return stored;
}

bool EvaluatedIndicesAnnotation::mergeFrom(JVAnnotation const& later) {
  auto const* other = dynamic_cast<EvaluatedIndicesAnnotation const*>(&later);
  if (other == nullptr) return false;
  indices.insert(other->indices.begin(), other->indices.end());
  return true;
}

void EvaluatedIndicesAnnotation::addRange(std::uint64_t from, std::uint64_t to) {
  for (std::uint64_t index = from; index < to; ++index) indices.insert(indices.end(), index);
}

EvaluatedPropertiesAnnotation* EvaluatedPropertiesAnnotation::get(JVValidationResult const& result,
                                                                  jv::JV const* object) {
  return dynamic_cast<EvaluatedPropertiesAnnotation*>(result.findAnnotation(object, Name));
}

bool EvaluatedPropertiesAnnotation::mergeFrom(JVAnnotation const& later) {
  auto const* other = dynamic_cast<EvaluatedPropertiesAnnotation const*>(&later);
  if (other == nullptr) return false;
  names.insert(other->names.begin(), other->names.end());
  return true;
}

}  // namespace corvane::jv::schema::draft2019_09

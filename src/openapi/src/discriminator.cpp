/*
 * A discriminator holds a property name fixed at construction and a mapping of keys to values.
 * Setting an existing key overwrites its value, and removing an absent key does nothing.
 */
#include "corvane/openapi/discriminator.h"

#include <utility>

namespace corvane::openapi {

Discriminator::Discriminator(Node* parent, std::string propertyName)
    : Node(parent, NodeType::Discriminator), propertyName_(std::move(propertyName)) {}

Discriminator::~Discriminator() = default;

void Discriminator::setMapping(std::string const& key, std::string const& value) {
  mapping_.insert_or_assign(key, value);
}

void Discriminator::removeMapping(std::string const& key) { mapping_.erase(key); }

void Discriminator::clearMapping() { mapping_.clear(); }

}  // namespace corvane::openapi

/*
 * Creates a parameter located in the header, passing the name through and false as the base
 * constructor's last argument.
 */
#include "corvane/openapi/header_parameter.h"

namespace corvane::openapi {

HeaderParameter::HeaderParameter(Node* parent, std::string const& name)
    : Parameter(parent, Location::header, name, false) {}

HeaderParameter::~HeaderParameter() = default;

}  // namespace corvane::openapi

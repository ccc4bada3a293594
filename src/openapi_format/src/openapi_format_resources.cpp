/*
 * Holds the YAML texts of the presets that a configuration's "extends" can name. The recommended
 * preset sets indent 2 and keeps source order by default. It sorts the keys of objects of the
 * "paths" and "responses" kinds and gives most other kinds a fixed key list. Under a fixed list
 * the listed keys come first in list order, and unlisted keys follow in byte order. For example,
 * an info object with keys version, x-logo, title is written as title, version, x-logo. Each list
 * entry replaces any entry the kind already had.
 */
#include "resources.h"

namespace corvane::openapi_format::resources {

// Paths and response codes read best sorted; every other kind lists its keys in the order a reader
// of the document meets them. The "paths" and "reference" entries are never consulted (no object is
// classified so) and stay for readers who copy this preset into their own configuration.
std::string_view const recommended = R"(openapi:
  indent: 2
  property_order:
    default: original
    openapi:
      - openapi
      - info
      - jsonSchemaDialect
      - servers
      - paths
      - webhooks
      - components
      - security
      - tags
      - externalDocs
    info:
      - title
      - summary
      - description
      - version
      - termsOfService
      - contact
      - license
    contact:
      - name
      - url
      - email
    license:
      - name
      - identifier
      - url
    server:
      - url
      - description
      - variables
    serverVariable:
      - description
      - default
      - enum
    paths: sorted
    pathItem:
      - summary
      - description
      - parameters
      - get
      - post
      - put
      - patch
      - delete
      - options
      - head
      - trace
      - servers
    operation:
      - tags
      - summary
      - operationId
      - description
      - externalDocs
      - deprecated
      - parameters
      - requestBody
      - responses
      - callbacks
      - security
      - servers
    components:
      - schemas
      - responses
      - parameters
      - requestBodies
      - headers
      - pathItems
      - securitySchemes
      - links
      - callbacks
      - examples
    externalDocumentation:
      - description
      - url
    parameter:
      - name
      - in
      - description
      - required
      - deprecated
      - style
      - allowEmptyValue
      - explode
      - allowReserved
      - schema
      - content
      - example
      - examples
    requestBody:
      - description
      - required
      - content
    mediaType:
      - schema
      - encoding
      - example
      - examples
    encoding:
      - contentType
      - style
      - headers
      - explode
      - allowReserved
    responses: sorted
    response:
      - description
      - headers
      - content
      - links
    example:
      - summary
      - description
      - value
      - externalValue
    link:
      - description
      - server
      - operationRef
      - operationId
      - parameters
      - requestBody
    header:
      - name
      - description
      - required
      - deprecated
      - allowEmptyValue
      - explode
      - allowReserved
      - schema
      - content
      - example
      - examples
    tag:
      - name
      - description
      - externalDocs
    reference:
      - $ref
      - summary
      - description
    schema:
      - title
      - description
      - type
      - format
      - const
      - enum
      - minimum
      - exclusiveMinimum
      - maximum
      - exclusiveMaximum
      - multipleOf
      - minLength
      - maxLength
      - pattern
      - items
      - prefixItems
      - minItems
      - maxItems
      - uniqueItems
      - required
      - properties
      - patternProperties
      - propertyNames
      - additionalProperties
      - minProperties
      - maxProperties
      - allOf
      - oneOf
      - anyOf
      - not
      - discriminator
      - xml
      - externalDocs
    discriminator:
      - propertyName
      - mapping
    xml:
      - name
      - namespace
      - prefix
      - attribute
      - wrapped
    securityScheme:
      - name
      - description
      - type
      - in
      - scheme
      - bearerFormat
      - flows
      - openIdConnectUrl
    oauthFlows:
      - implicit
      - password
      - clientCredentials
      - authorizationCode
)";

// applyExtends applies this preset only when its parsed document has a root.
std::string_view const original = "";

}  // namespace corvane::openapi_format::resources

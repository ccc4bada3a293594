#include "resources.h"

namespace corvane::openapi_diff::resources {

// Read with our own YAML reader. "if" members are YAML booleans.
std::string_view const recommended =
    R"yaml(# The recommended rules: what breaks clients is breaking, what only adds is non-breaking,
# documentation is non-functional, and containers take the weight of what changed inside them.
rules:
  defaults:
    extensions: non_functional
  openapi:
    openapi: breaking
    info: nested
    jsonSchemaDialect: none
    servers:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    paths: nested
    webhooks:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    components: nested
    security:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    tags:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    externalDocs:
      add: non_breaking
      remove: non_breaking
      modify: nested
  info:
    title: breaking
    summary: non_functional
    description: non_functional
    termsOfService: breaking
    contact: nested
    license:
      add: breaking
      remove: non_breaking
      modify: nested
    version: none
  contact:
    name:
      add: non_breaking
      remove: breaking
      modify: non_breaking
    url:
      add: non_breaking
      remove: breaking
      modify: non_breaking
    email:
      add: non_breaking
      remove: breaking
      modify: non_breaking
  license:
    name: breaking
    identifier: breaking
    url: breaking
  server:
    url: breaking
    description: non_functional
    variables:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
  serverVariable:
    enum:
      add_item: non_breaking
      remove_item: breaking
    default: breaking
    description: non_functional
  components:
    schemas:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    responses:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    parameters:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    examples: non_functional
    requestBodies:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    headers:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    securitySchemes:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    links:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    callbacks:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    pathItems:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
  paths:
    add_item: non_breaking
    remove_item: breaking
    modify_item: nested
  pathItem:
    summary: non_functional
    description: non_functional
    parameters:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    operations:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    servers:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
  operation:
    tags: non_breaking
    summary: non_functional
    operationId: breaking
    description: non_functional
    externalDocs: non_functional
    deprecated:
      modify:
        if: true
        then: breaking
        else: non_breaking
    parameters:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    requestBody: nested
    responses: nested
    callbacks:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    security:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    servers:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
  externalDocumentation:
    description: non_functional
    url: non_functional
  parameter:
    name: breaking
    in: breaking
    description: non_functional
    required:
      modify:
        if: true
        then: breaking
        else: non_breaking
    deprecated: breaking
    allowEmptyValue:
      modify:
        if: true
        then: non_breaking
        else: breaking
    style: breaking
    explode: breaking
    allowReserved:
      modify:
        if: true
        then: non_breaking
        else: breaking
    schema:
      add: breaking
      remove: breaking
      modify: nested
    content:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    example: non_functional
    examples: non_functional
  requestBody:
    description: non_functional
    content:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    required:
      add:
        if: true
        then: breaking
        else: non_breaking
      remove: breaking
      modify:
        if: true
        then: breaking
        else: non_breaking
  mediaType:
    schema:
      add: breaking
      remove: breaking
      modify: nested
    encoding:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    example: non_functional
    examples: non_functional
  encoding:
    contentType: breaking
    headers:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
    style: breaking
    explode: breaking
    allowReserved: breaking
  responses:
    add_item: breaking
    remove_item: breaking
    modify_item: nested
  response:
    description: non_functional
    headers:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    content:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    links:
      add_item: non_breaking
      remove_item: breaking
      modify_item: nested
  callback:
    add_item: breaking
    remove_item: breaking
    modify_item: nested
  example:
    summary: non_functional
    description: non_functional
    value: non_functional
    externalValue: non_functional
  link:
    description: non_functional
    server: non_breaking
    operationRef: non_breaking
    operationId: non_breaking
    parameters: non_breaking
    requestBody: non_breaking
  header:
    name: breaking
    description: non_functional
    required:
      modify:
        if: true
        then: breaking
        else: non_breaking
    deprecated: breaking
    allowEmptyValue: breaking
    explode: breaking
    allowReserved: breaking
    schema:
      add: breaking
      remove: breaking
      modify: nested
    content:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    example: non_functional
    examples: non_functional
  tag:
    name: breaking
    description: non_functional
    externalDocs: non_functional
  reference:
    $ref: breaking
    summary: non_breaking
    description: non_functional
  schema:
    id: breaking
    title: non_breaking
    description: non_functional
    type: breaking
    format: breaking
    const: breaking
    enum:
      add_item: breaking
      remove_item: breaking
    deprecated:
      modify:
        if: true
        then: breaking
        else: non_breaking
    readOnly: non_functional
    writeOnly: non_functional
    minimum: breaking
    exclusiveMinimum: breaking
    maximum: breaking
    exclusiveMaximum: breaking
    multipleOf: breaking
    minLength: breaking
    maxLength: breaking
    pattern: breaking
    items:
      add: breaking
      remove: non_breaking
      modify: nested
    contains:
      add: breaking
      remove: breaking
      modify: nested
    minContains: breaking
    maxContains: breaking
    prefixItems: breaking
    minItems: breaking
    maxItems: breaking
    uniqueItems: breaking
    unevaluatedItems:
      add: breaking
      remove: breaking
      modify: nested
    required: breaking
    properties:
      add_item: non_breaking
      remove_item: non_breaking
      modify_item: nested
    patternProperties:
      add_item: non_breaking
      remove_item: non_breaking
      modify_item: nested
    propertyNames: non_breaking
    additionalProperties: breaking
    minProperties: breaking
    maxProperties: breaking
    unevaluatedProperties:
      add: breaking
      remove: breaking
      modify: nested
    allOf:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    anyOf:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    oneOf:
      add_item: breaking
      remove_item: breaking
      modify_item: nested
    not:
      add: breaking
      remove: breaking
      modify: nested
    if:
      add: breaking
      remove: breaking
      modify: nested
    then:
      add: breaking
      remove: breaking
      modify: nested
    else:
      add: breaking
      remove: breaking
      modify: nested
    anchor: none
    dynamicAnchor: none
    dynamicRef: none
    vocabulary: breaking
    contentEncoding: breaking
    contentMediaType: breaking
    contentSchema: nested
    discriminator:
      add: breaking
      remove: non_breaking
      modify: nested
    xml: nested
    externalDocs: non_functional
    examples: non_functional
    default: breaking
    dialect: breaking
  discriminator:
    propertyName: breaking
    mapping: breaking
  xml:
    name: breaking
    namespace: breaking
    prefix: breaking
    attribute: breaking
    wrapped: breaking
  securityScheme:
    name: breaking
    description: non_functional
    type: breaking
    in: breaking
    scheme: breaking
    bearerFormat: breaking
    flows:
      add: breaking
      remove: breaking
      modify: nested
    openIdConnectUrl: breaking
  oauthFlows:
    implicit:
      add: breaking
      remove: breaking
      modify: nested
    password:
      add: breaking
      remove: breaking
      modify: nested
    clientCredentials:
      add: breaking
      remove: breaking
      modify: nested
    authorizationCode:
      add: breaking
      remove: breaking
      modify: nested
  oauthFlow:
    authorizationUrl: breaking
    tokenUrl: breaking
    refreshUrl: breaking
    scopes:
      add_item: breaking
      remove_item: breaking
      modify_item: non_functional
  securityRequirement: breaking
)yaml";

}  // namespace corvane::openapi_diff::resources

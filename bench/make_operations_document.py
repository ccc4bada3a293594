#!/usr/bin/env python3
"""Writes an OpenAPI 3.1 description of N operations (1,000 to 12,000) as JSON, for the
documentation site's large builds.

Usage: make_operations_document.py N OUTPUT

Every five operations share a resource: a list and a create under /resourceNNNNN, a read, a
replace and a delete under /resourceNNNNN/{id}, each with a summary, a query or path parameter, a
JSON body where it takes one and JSON responses that refer to the resource's component schema
(which refers to a parent resource's schema, and the responses to a shared error schema). The first 1,100
operations carry one tag, so that its group holds more than a listing file takes; the others carry
a tag per hundred operations, and every 25th operation carries none.
"""

import json
import sys

METHODS = [("", "get", "List"), ("", "post", "Create"), ("/{id}", "get", "Read"),
           ("/{id}", "put", "Replace"), ("/{id}", "delete", "Delete")]
LARGE_GROUP = 1100


def tag_of(index):
    if index % 25 == 24:
        return None
    return "group000" if index < LARGE_GROUP else "group%03d" % (1 + index // 100)


def schema(resource):
    properties = {
        "id": {"type": "string", "format": "uuid"},
        "name": {"type": "string", "maxLength": 64},
        "count": {"type": "integer", "minimum": 0},
        "tags": {"type": "array", "items": {"type": "string"}, "maxItems": 4},
    }
    if resource > 0:
        properties["parent"] = {"$ref": "#/components/schemas/Resource%05d" % (resource // 10)}
    return {"type": "object", "required": ["id", "name"], "properties": properties}


def operation(index, resource, suffix, method, verb):
    name = "Resource%05d" % resource
    ref = {"$ref": "#/components/schemas/" + name}
    result = {
        "operationId": "%s%s" % (verb.lower(), name),
        "summary": "%s %s" % (verb, name),
        "description": "Operation %d: *%s* the resource." % (index, verb.lower()),
        "responses": {
            "200": {"description": "The resource.",
                    "content": {"application/json": {"schema": ref}}},
            "default": {"description": "An error.", "content": {"application/json": {
                "schema": {"$ref": "#/components/schemas/Error"}}}},
        },
    }
    if tag_of(index) is not None:
        result["tags"] = [tag_of(index)]
    if suffix:
        result["parameters"] = [{"name": "id", "in": "path", "required": True,
                                 "schema": {"type": "string"}}]
    elif method == "get":
        result["parameters"] = [{"name": "limit", "in": "query",
                                 "schema": {"type": "integer", "maximum": 100}}]
    if method in ("post", "put"):
        result["requestBody"] = {"required": True,
                                 "content": {"application/json": {"schema": ref}}}
    return result


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    count = int(sys.argv[1])
    if not 1000 <= count <= 12000:
        sys.exit("N must be 1,000 to 12,000 (got %d)" % count)
    paths = {}
    schemas = {"Error": {"type": "object", "required": ["message"],
                         "properties": {"message": {"type": "string"}}}}
    for index in range(count):
        resource, slot = divmod(index, len(METHODS))
        suffix, method, verb = METHODS[slot]
        paths.setdefault("/resource%05d%s" % (resource, suffix), {})[method] = operation(
            index, resource, suffix, method, verb)
        schemas.setdefault("Resource%05d" % resource, schema(resource))
    tags = sorted({tag_of(index) for index in range(count)} - {None})
    document = {
        "openapi": "3.1.0",
        "info": {"title": "%d operations" % count, "version": "1.0.0"},
        "servers": [{"url": "https://api.example.com/"}],
        "tags": [{"name": tag, "description": "Operations of " + tag} for tag in tags],
        "paths": paths,
        "components": {"schemas": schemas},
    }
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1)


if __name__ == "__main__":
    main()

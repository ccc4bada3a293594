#!/usr/bin/env python3
"""Writes a JSON OpenAPI document holding COPIES copies of a document's paths and component schemas.

Usage: copy_document.py SOURCE COPIES OUTPUT

The first copy is the source as it stands; copy N (from 2) puts "/copyN" before every path, appends N
to every component schema name and operationId, and points its references to schemas (`$ref` and
discriminator mappings) at its own renamed schemas. Everything else (other components, tags, servers)
is shared by the copies. A renamed path, schema or operationId that is already taken stops the script,
so that no copy silently replaces a part of another.
"""

import copy
import json
import sys

SCHEMA_PREFIX = "#/components/schemas/"
METHODS = {"get", "put", "post", "delete", "options", "head", "patch", "trace"}


def decode_token(token):
    return token.replace("~1", "/").replace("~0", "~")


def encode_token(name):
    return name.replace("~", "~0").replace("/", "~1")


def renamed_reference(reference, suffix, schemas):
    """The reference to a component schema, pointed at the copy's schema; other references as they are."""
    if not reference.startswith(SCHEMA_PREFIX):
        return reference
    token, separator, rest = reference[len(SCHEMA_PREFIX):].partition("/")
    name = decode_token(token)
    if name not in schemas:
        return reference
    return SCHEMA_PREFIX + encode_token(name + suffix) + separator + rest


def rewrite_references(node, suffix, schemas):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "$ref" and isinstance(value, str):
                node[key] = renamed_reference(value, suffix, schemas)
                continue
            if key == "mapping" and isinstance(value, dict):
                for name, target in value.items():
                    if isinstance(target, str):
                        value[name] = renamed_reference(target, suffix, schemas)
            # A property may be named "mapping" too: its schema holds references of its own.
            rewrite_references(value, suffix, schemas)
    elif isinstance(node, list):
        for item in node:
            rewrite_references(item, suffix, schemas)


def add_unique(target, key, value, what):
    if key in target:
        sys.exit(f"copy_document.py: the {what} {key!r} is already taken")
    target[key] = value


def operation_ids(paths):
    return {
        operation["operationId"]
        for item in paths.values()
        for method, operation in item.items()
        if method in METHODS and isinstance(operation, dict) and "operationId" in operation
    }


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, copies, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(source, encoding="utf-8") as file:
        document = json.load(file)
    original_paths = document.get("paths", {})
    original_schemas = document.get("components", {}).get("schemas", {})
    paths = dict(original_paths)
    schemas = dict(original_schemas)
    taken_ids = operation_ids(paths)
    for number in range(2, copies + 1):
        suffix = str(number)
        for path, item in original_paths.items():
            item = copy.deepcopy(item)
            rewrite_references(item, suffix, original_schemas)
            for method, operation in item.items():
                if method in METHODS and isinstance(operation, dict) and "operationId" in operation:
                    operation["operationId"] += suffix
                    if operation["operationId"] in taken_ids:
                        sys.exit(f"copy_document.py: the operationId {operation['operationId']!r} is already taken")
                    taken_ids.add(operation["operationId"])
            add_unique(paths, f"/copy{number}{path}", item, "path")
        for name, schema in original_schemas.items():
            schema = copy.deepcopy(schema)
            rewrite_references(schema, suffix, original_schemas)
            add_unique(schemas, name + suffix, schema, "schema name")
    document["paths"] = paths
    if original_schemas:
        document["components"]["schemas"] = schemas
    with open(output, "w", encoding="utf-8") as file:
        json.dump(document, file, ensure_ascii=False)


if __name__ == "__main__":
    main()

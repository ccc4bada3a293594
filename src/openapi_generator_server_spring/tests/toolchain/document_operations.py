#!/usr/bin/env python3
"""Prints every operation of the OpenAPI document given as "METHOD<TAB>path", one a line: the
routes a server generated from it has to serve. Path items given by a reference within the
document are followed."""
import json
import sys

import yaml

METHODS = ("get", "put", "post", "delete", "options", "head", "patch", "trace")


def load(path):
    with open(path, encoding="utf-8") as source:
        if path.endswith(".json"):
            return json.load(source)
        return yaml.load(source, Loader=getattr(yaml, "CSafeLoader", yaml.SafeLoader))


def resolve(document, item):
    while isinstance(item, dict) and isinstance(item.get("$ref"), str):
        reference = item["$ref"]
        if not reference.startswith("#/"):
            sys.exit(f"path item reference outside the document: {reference}")
        item = document
        for token in reference[2:].split("/"):
            item = item[token.replace("~1", "/").replace("~0", "~")]
    return item


def main():
    document = load(sys.argv[1])
    for path, item in (document.get("paths") or {}).items():
        item = resolve(document, item) or {}
        for method in METHODS:
            if method in item:
                print(f"{method.upper()}\t{path}")


main()

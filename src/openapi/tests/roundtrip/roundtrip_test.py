#!/usr/bin/env python3
"""Round trip of the shared OpenAPI documents.

Each document is read with our reader, written as JSON and as YAML, and what was written is read
back by our reader and by independent readers: Python's json (numbers as exact decimals), PyYAML
(YAML 1.1) and ruamel.yaml (YAML 1.2). Every tree read back must mean what our reader's tree of
the original means: the same key types, values and keywords, up to the normalisations listed in
NORMALISATIONS, which the model makes on purpose. Documents the reader must refuse are listed in
EXPECTED_REFUSALS with the reason; they must be refused with that reason.

Run by the GoogleTest driver roundtrip_test.cpp, one document per test (and for large documents
a few readers, or the rewrites, per test), so that CTest spreads the documents over its jobs.
Documents are given relative to the shared openapi folder; exit 0 when every document given
passes, 1 otherwise, 77 when the shared test data is absent.
"""

import argparse
import gc
import json
import os
import subprocess
import sys
import tempfile
from decimal import Decimal, InvalidOperation

import yaml
from ruamel.yaml import YAML
from ruamel.yaml import nodes as yaml12_nodes
from ruamel.yaml.constructor import SafeConstructor as Yaml12SafeConstructor
from ruamel.yaml.resolver import VersionedResolver

import rewrite_check

# Relative path (or folder prefix ending in "/") -> the text our reader's refusal must contain
# (None: any refusal, or the OpenAPI schema's rejection, which the lint reports), and why.
EXPECTED_REFUSALS = {
    "unsupported/": ("Unsupported OpenAPI version \"3.2.0\"", "OpenAPI 3.2 is not supported"),
    "schema-tests/3.1-fail/": (None, "documents the OpenAPI 3.1 schema rejects"),
    "schema-tests/3.1-pass/json_schema_dialect.yaml": (
        "Unknown schema dialect", "its jsonSchemaDialect names an unknown dialect"),
    "schema-tests/3.1-pass/media-type-examples.yaml": (
        "Invalid content encoding", "content encoding base64url is not supported"),
    "schema-tests/3.1-pass/operation-object-example.yaml": (
        "Invalid security scheme name", "its security requirement names an undeclared scheme"),
    "schema-tests/3.1-pass/security-scheme-object-examples.yaml": (
        "Required property 'type' is missing", "a security scheme is an external $ref"),
}

NORMALISATIONS = """
Allowed differences, each made on purpose by the model and its writers:
- a one-value "enum" for "const" (the model holds a constant as an enum of one value);
- "$defs" for "definitions";
- "required" in byte order, each name once (the model holds a set);
- boolean schemas as objects: false as {"not": {}}, true as {} (e.g. additionalProperties);
- empty "properties" left out; a parameter's "required": false left out;
- schema keywords the Schema object has no field for left out (e.g. "summary" beside "$ref"),
  and false values of the flags it holds only when true ("deprecated", "readOnly", "writeOnly",
  "uniqueItems", "nullable"); members of a "discriminator" other than "propertyName" and
  "mapping" left out;
- a "$ref" with other keywords beside it read as the alias that keeps them: the reference becomes
  the first "allOf" entry (3.1, and component or definition schemas in 3.0); a nested 3.0 "$ref"
  ignores the keywords beside it;
- "nullable": true beside a type list that names "null" already is left out;
- a 3.1 "exclusiveMinimum"/"exclusiveMaximum" of true beside its bound becomes the bound, false is
  left out;
- a "type" list of one name as that name;
- empty containers left out: "paths", "components" and its sections, "webhooks", an operation's or
  path item's "parameters", the document's or an operation's "tags", a media type's "encoding", a
  schema's "required";
- defaults left out: "style", "explode", and false "allowReserved", "allowEmptyValue",
  "deprecated" and "required" of parameters, headers and encodings, false "deprecated" of
  operations and "required" of request bodies; a path parameter's "required": true added;
- an http security scheme's "scheme" in its registered spelling (the names are case-insensitive).
"""

SCHEMA_KEYWORDS = {
    "$id", "$schema", "type", "const", "enum", "title", "description", "$comment", "$anchor",
    "$dynamicAnchor", "$dynamicRef", "$vocabulary", "default", "deprecated", "readOnly",
    "writeOnly", "$defs", "definitions", "nullable", "format", "multipleOf", "maximum",
    "exclusiveMaximum", "minimum", "exclusiveMinimum", "maxLength", "minLength", "pattern",
    "contentEncoding", "contentMediaType", "contentSchema", "maxItems", "minItems",
    "uniqueItems", "prefixItems", "items", "additionalItems", "contains", "maxContains",
    "minContains", "unevaluatedItems", "maxProperties", "minProperties", "required",
    "properties", "patternProperties", "additionalProperties", "propertyNames",
    "dependentRequired", "dependentSchemas", "unevaluatedProperties", "$ref", "allOf", "oneOf",
    "anyOf", "not", "if", "then", "else", "examples", "example", "discriminator", "xml",
    "externalDocs",
}
SINGLE_SUBSCHEMAS = {"contentSchema", "items", "additionalItems", "contains", "unevaluatedItems",
                     "additionalProperties", "propertyNames", "unevaluatedProperties", "not",
                     "if", "then", "else"}
LIST_SUBSCHEMAS = {"prefixItems", "allOf", "oneOf", "anyOf"}
MAP_SUBSCHEMAS = {"properties", "patternProperties", "dependentSchemas"}
DATA_KEYS = {"example", "examples", "default", "enum", "const", "value"}
MAX_DIFFERENCES = 8


# --- Reading --------------------------------------------------------------------------------

class Number(Decimal):
    """A number as every reader here reads it: exact, and unlike a Decimal (for which True == 1)
    never equal to a boolean, so that two trees that compare equal with == have no difference."""

    __slots__ = ()

    def __eq__(self, other):
        return not isinstance(other, bool) and Decimal.__eq__(self, other)

    def __ne__(self, other):
        return isinstance(other, bool) or Decimal.__ne__(self, other)

    __hash__ = Decimal.__hash__


def decode_tree(value):
    """Our tool's typed dump: ["#", text] is a number, ["[", ...] an array."""
    if isinstance(value, list):
        if value and value[0] == "#":
            return Number(value[1])
        return [decode_tree(item) for item in value[1:]]
    if isinstance(value, dict):
        return {key: decode_tree(item) for key, item in value.items()}
    return value


def read_tree(path):
    with open(path, encoding="utf-8") as handle:
        return decode_tree(json.load(handle))


def refuse_duplicates(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise ValueError(f"duplicate key {key!r}")
        result[key] = value
    return result


def refuse_constant(text):
    raise ValueError(f"not JSON: {text}")


def read_json(path):
    with open(path, encoding="utf-8") as handle:
        return json.load(handle, parse_float=Number, parse_int=Number,
                         parse_constant=refuse_constant, object_pairs_hook=refuse_duplicates)


def yaml_number(text):
    text = text.replace("_", "")
    lowered = text.lower()
    if lowered in (".inf", "+.inf"):
        return Number("Infinity")
    if lowered == "-.inf":
        return Number("-Infinity")
    if lowered == ".nan":
        return Number("NaN")
    try:
        return Number(text)
    except InvalidOperation:
        return ("unreadable number", text)


class PlainScalarTags:
    """A loader's or resolver's resolution of plain scalars, kept per text: the tag of a plain
    scalar depends on its text alone (no path resolvers are set here), and a document repeats
    the same keys and values thousands of times. Resolving each again took a quarter of a read.
    The class using it names its scalar node class and a dictionary of its own."""

    scalar_node = None
    plain_tags = None

    def resolve(self, kind, value, implicit):
        if kind is not self.scalar_node or not implicit[0]:
            return super().resolve(kind, value, implicit)
        tag = self.plain_tags.get(value)
        if tag is None:
            tag = self.plain_tags[value] = super().resolve(kind, value, implicit)
        return tag


class RecursiveAlias(Exception):
    """A node that contains itself through an alias: left to the library's construction."""


STR_TAG = "tag:yaml.org,2002:str"
MAP_TAG = "tag:yaml.org,2002:map"
SEQ_TAG = "tag:yaml.org,2002:seq"
# Keys that the library's mapping construction rewrites ("<<" merges, "=" the value key).
SPECIAL_KEY_TAGS = {"tag:yaml.org,2002:merge", "tag:yaml.org,2002:value"}


class DirectTrees:
    """A constructor that builds the strings, mappings and sequences of a composed document
    itself, without the library's generic machinery (a generator per container, state per node),
    which took half of a read. The library still parses and resolves every node, and constructs
    every other node (numbers, booleans, nulls, dates, explicit tags), every mapping with a repeated
    or special key, and every document with a recursive alias, by its own rules. The class using
    it names its node classes."""

    scalar_node = None
    mapping_node = None
    sequence_node = None

    def construct_document(self, node):
        try:
            data = self.direct_tree(node, set())
        except RecursiveAlias:
            return super().construct_document(node)
        self.constructed_objects = {}
        self.recursive_objects = {}
        self.deep_construct = False
        return data

    def direct_tree(self, node, open_nodes):
        kind, tag = type(node), node.tag
        if kind is self.scalar_node and tag == STR_TAG:
            return node.value
        if (kind is self.mapping_node and tag == MAP_TAG) or \
                (kind is self.sequence_node and tag == SEQ_TAG):
            if id(node) in open_nodes:
                raise RecursiveAlias()
            open_nodes.add(id(node))
            built = self.direct_container(node, open_nodes)
            open_nodes.discard(id(node))
            return built
        return self.construct_object(node, deep=True)

    def direct_container(self, node, open_nodes):
        if type(node) is self.sequence_node:
            return [self.direct_tree(item, open_nodes) for item in node.value]
        mapping = {}
        for key_node, value_node in node.value:
            if key_node.tag in SPECIAL_KEY_TAGS:
                return self.construct_object(node, deep=True)
            key = self.direct_tree(key_node, open_nodes)
            try:
                repeated = key in mapping
            except TypeError:  # an unhashable key: the library reports it
                return self.construct_object(node, deep=True)
            if repeated:
                return self.construct_object(node, deep=True)
            mapping[key] = self.direct_tree(value_node, open_nodes)
        return mapping


class ExactYaml11Loader(PlainScalarTags, DirectTrees,
                        getattr(yaml, "CSafeLoader", yaml.SafeLoader)):
    """PyYAML's YAML 1.1 safe loader, with floats kept as exact decimals."""

    scalar_node = yaml.ScalarNode
    mapping_node = yaml.MappingNode
    sequence_node = yaml.SequenceNode
    plain_tags = {}


ExactYaml11Loader.add_constructor(
    "tag:yaml.org,2002:float",
    lambda loader, node: yaml_number(loader.construct_scalar(node)))
ExactYaml11Loader.add_constructor(
    "tag:yaml.org,2002:int",
    lambda loader, node: Number(yaml.SafeLoader.construct_yaml_int(loader, node)))


def read_yaml11(path):
    with open(path, encoding="utf-8") as handle:
        return yaml.load(handle, Loader=ExactYaml11Loader)


class Yaml12Resolver(PlainScalarTags, VersionedResolver):
    """ruamel.yaml's resolver, held to its YAML 1.2 rules. The base class works the version out
    again for every scalar, through two caught exceptions under ruamel's C parser (which never
    shows it a "%YAML" directive, so that it always ends at its default, 1.2): a seventh of the
    time to read a large document."""

    processing_version = (1, 2)
    scalar_node = yaml12_nodes.ScalarNode
    plain_tags = {}


class ExactYaml12Constructor(DirectTrees, Yaml12SafeConstructor):
    """ruamel.yaml's safe constructor, with numbers kept as exact decimals."""

    scalar_node = yaml12_nodes.ScalarNode
    mapping_node = yaml12_nodes.MappingNode
    sequence_node = yaml12_nodes.SequenceNode


ExactYaml12Constructor.add_constructor(
    "tag:yaml.org,2002:float",
    lambda loader, node: yaml_number(loader.construct_scalar(node)))
ExactYaml12Constructor.add_constructor(
    "tag:yaml.org,2002:int",
    lambda loader, node: Number(Yaml12SafeConstructor.construct_yaml_int(loader, node)))


def read_yaml12(path):
    reader = YAML(typ="safe")
    reader.Resolver = Yaml12Resolver
    reader.Constructor = ExactYaml12Constructor
    with open(path, encoding="utf-8") as handle:
        return reader.load(handle)


def read_document(path):
    """A document as Python's json or ruamel.yaml reads it, by its extension."""
    return read_json(path) if path.endswith(".json") else read_yaml12(path)


# --- Normalising ----------------------------------------------------------------------------

def normalise_schema(schema, direct, is30):
    if schema is True:
        return {}
    if schema is False:
        return {"not": {}}
    if not isinstance(schema, dict):
        return schema
    schema = dict(schema)
    if "$ref" in schema:
        plain = not direct and (is30 or len(schema) == 1)
        if plain:
            return {"$ref": schema["$ref"]}
        ref = schema.pop("$ref")
        earlier = schema.get("allOf")
        schema["allOf"] = [{"$ref": ref}] + (earlier if isinstance(earlier, list) else [])
    for key in list(schema):
        if key not in SCHEMA_KEYWORDS and not key.startswith("x-"):
            del schema[key]
    if isinstance(schema.get("discriminator"), dict):
        schema["discriminator"] = {key: item for key, item in schema["discriminator"].items()
                                   if key in ("propertyName", "mapping") or key.startswith("x-")}
    if "const" in schema:
        schema["enum"] = [schema.pop("const")]
    if "definitions" in schema:
        schema["$defs"] = schema.pop("definitions")
    if isinstance(schema.get("required"), list):
        schema["required"] = sorted(set(schema["required"]))
    for flag in ("deprecated", "readOnly", "writeOnly", "uniqueItems", "nullable"):
        if schema.get(flag) is False:
            del schema[flag]
    if schema.get("properties") == {}:
        del schema["properties"]
    if schema.get("required") == []:
        del schema["required"]
    types = schema.get("type")
    if isinstance(types, list) and "null" in types and schema.get("nullable") is True:
        del schema["nullable"]
    if isinstance(types, list) and len(types) == 1:
        schema["type"] = types[0]
    if not is30:
        for exclusive, bound in (("exclusiveMinimum", "minimum"), ("exclusiveMaximum", "maximum")):
            if schema.get(exclusive) is True and bound in schema:
                schema[exclusive] = schema[bound]
            elif schema.get(exclusive) is False:
                del schema[exclusive]
    for key in SINGLE_SUBSCHEMAS & schema.keys():
        schema[key] = normalise_schema(schema[key], False, is30)
    for key in LIST_SUBSCHEMAS & schema.keys():
        if isinstance(schema[key], list):
            schema[key] = [normalise_schema(item, False, is30) for item in schema[key]]
    for key in MAP_SUBSCHEMAS & schema.keys():
        if isinstance(schema[key], dict):
            schema[key] = {name: normalise_schema(item, False, is30)
                           for name, item in schema[key].items()}
    if isinstance(schema.get("$defs"), dict):
        schema["$defs"] = {name: normalise_schema(item, True, is30)
                           for name, item in schema["$defs"].items()}
    return schema


# The style each location of a parameter takes when it names none.
DEFAULT_STYLES = {"query": "form", "cookie": "form", "path": "simple", "header": "simple"}


def drop_defaults(result, default_style):
    """Leaves out what a parameter, header or encoding holds by default."""
    style = result.get("style", default_style)
    if default_style is not None and result.get("style") == default_style:
        del result["style"]
    if result.get("explode") == (style == "form"):
        del result["explode"]
    for flag in ("allowReserved", "allowEmptyValue", "deprecated", "required"):
        if result.get(flag) is False:
            del result[flag]


def normalise_object(result, parent_key):
    if "in" in result and "name" in result:
        if result["in"] == "path":
            result["required"] = True
        drop_defaults(result, DEFAULT_STYLES.get(result["in"]))
    elif parent_key == "headers":
        drop_defaults(result, "simple")
    elif parent_key == "encoding":
        drop_defaults(result, "form")
    elif parent_key == "requestBody" and result.get("required") is False:
        del result["required"]
    if result.get("deprecated") is False and "responses" in result:
        del result["deprecated"]
    if parent_key == "components":
        for section in [key for key, item in result.items() if item == {}]:
            del result[section]
    for container in ("paths", "components", "webhooks", "parameters", "encoding", "tags"):
        if result.get(container) in ({}, []):
            del result[container]
    if result.get("type") == "http" and isinstance(result.get("scheme"), str):
        result["scheme"] = result["scheme"].lower()


def normalise_document(value, is30, parent_key=None):
    if isinstance(value, list):
        return [normalise_document(item, is30) for item in value]
    if not isinstance(value, dict):
        return value
    result = {}
    for key, item in value.items():
        # The "default" of a map of responses is a response, not data.
        data = key in DATA_KEYS and parent_key != "responses"
        if not isinstance(key, str) or key.startswith("x-") or data:
            result[key] = item
        elif key == "schema":
            result[key] = normalise_schema(item, False, is30)
        elif key == "schemas" and parent_key == "components" and isinstance(item, dict):
            result[key] = {name: normalise_schema(schema, True, is30)
                           for name, schema in item.items()}
        elif parent_key in ("headers", "encoding") and isinstance(item, dict):
            # A map of headers or encodings: each entry is one, named by its key.
            result[key] = normalise_document(item, is30, parent_key)
        else:
            result[key] = normalise_document(item, is30, key)
    normalise_object(result, parent_key)
    return result


def normalise(tree):
    version = tree.get("openapi") if isinstance(tree, dict) else None
    return normalise_document(tree, isinstance(version, str) and version.startswith("3.0"))


# --- Comparing ------------------------------------------------------------------------------

def kind(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "boolean"
    if isinstance(value, Decimal):
        return "number"
    if isinstance(value, str):
        return "string"
    if isinstance(value, list):
        return "array"
    if isinstance(value, dict):
        return "object"
    return type(value).__name__


def same_number(left, right):
    if left.is_nan() or right.is_nan():
        return left.is_nan() and right.is_nan()
    return left == right


def differences(expected, actual, path, found):
    # Equal trees (a Number is never equal to a boolean) have no difference: most subtrees are.
    if len(found) >= MAX_DIFFERENCES or expected == actual:
        return
    where = path or "/"
    if kind(expected) != kind(actual):
        found.append(f"{where}: {kind(expected)} {expected!r:.80} read back as "
                     f"{kind(actual)} {actual!r:.80}")
        return
    if isinstance(expected, dict):
        for key in actual:
            if not isinstance(key, str):
                found.append(f"{where}: key {key!r} read back as {kind(key)}, not a string")
        for key in expected:
            token = key.replace("~", "~0").replace("/", "~1")
            if key not in actual:
                found.append(f"{where}: key {key!r} is missing")
            else:
                differences(expected[key], actual[key], f"{path}/{token}", found)
        for key in actual:
            if isinstance(key, str) and key not in expected:
                found.append(f"{where}: key {key!r} was added")
    elif isinstance(expected, list):
        if len(expected) != len(actual):
            found.append(f"{where}: {len(expected)} items read back as {len(actual)}")
        for index, (left, right) in enumerate(zip(expected, actual)):
            differences(left, right, f"{path}/{index}", found)
    elif isinstance(expected, Decimal):
        if not same_number(expected, actual):
            found.append(f"{where}: number {expected} read back as {actual}")
    elif expected != actual:
        found.append(f"{where}: {expected!r:.80} read back as {actual!r:.80}")


# Key (for --readers), name, file read, reader.
READERS = [
    ("ours-json", "our reader, JSON", "written.json.tree.json", read_tree),
    ("ours-yaml", "our reader, YAML", "written.yaml.tree.json", read_tree),
    ("json", "Python json", "written.json", read_json),
    ("pyyaml", "PyYAML (YAML 1.1)", "written.yaml", read_yaml11),
    ("ruamel", "ruamel.yaml (YAML 1.2)", "written.yaml", read_yaml12),
]


def expected_refusal(relative):
    for pattern, refusal in EXPECTED_REFUSALS.items():
        if relative == pattern or (pattern.endswith("/") and relative.startswith(pattern)):
            return refusal
    return None


def check_document(tool, config, corpus, relative, workdir, readers, rewrites=None):
    """The failures of one document, as text lines (none when it passes). With `rewrites`, a
    document that reads and writes back is also rewritten by `lint --fix` and
    `diff --update-version` (rewrite_check.py). Without readers, only the rewrites are checked:
    the round trip of a large document is left to tests of its own."""
    outdir = os.path.join(workdir, relative.replace("/", "__"))
    if not readers:
        return rewrite_check.check_rewrites(rewrites, os.path.join(corpus, relative),
                                            os.path.join(outdir, "rewrites"))
    run = subprocess.run([tool, "run", os.path.join(corpus, relative), outdir, config],
                         capture_output=True, text=True, errors="replace", check=False)
    refusal = expected_refusal(relative)
    if run.returncode == 2:
        if refusal is None:
            return [f"refused: {run.stdout.strip()}"]
        if refusal[0] is not None and refusal[0] not in run.stdout:
            return [f"refused, but not because {refusal[1]} ({refusal[0]!r}): {run.stdout.strip()}"]
        return []
    if run.returncode != 0:
        return [f"tool failed with {run.returncode}: {run.stdout.strip()} {run.stderr.strip()}"]
    if refusal is not None:
        # What our reader takes, the OpenAPI schema may still reject, which the lint reports.
        with open(os.path.join(outdir, "schema.verdict"), encoding="utf-8") as handle:
            verdict = handle.read().strip()
        if refusal[0] is None and verdict.startswith("rejected by the OpenAPI"):
            return []
        return [f"read, but should be refused: {refusal[1]} (schema: {verdict})"]
    expected = normalise(read_tree(os.path.join(outdir, "original.tree.json")))
    failures = []
    for key, name, file_name, reader in READERS:
        if key not in readers:
            continue
        try:
            actual = normalise(reader(os.path.join(outdir, file_name)))
        except Exception as error:  # noqa: BLE001 - any reader failure is a finding
            failures.append(f"{name}: cannot read {file_name}: {error}")
            continue
        found = []
        differences(expected, actual, "", found)
        failures.extend(f"{name}: {line}" for line in found)
    if not failures and rewrites is not None:
        failures.extend(rewrite_check.check_rewrites(
            rewrites, os.path.join(corpus, relative), os.path.join(outdir, "rewrites")))
    return failures


def main():
    # A large document's trees hold millions of objects, which the cyclic collector went over again
    # and again while they were built: four fifths of a read. Nothing here makes reference cycles
    # in bulk, so reference counting alone frees each tree once it has been compared.
    gc.disable()
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--config", required=True)
    parser.add_argument("--testdata", required=True, help="the shared test data folder")
    parser.add_argument("--corvane", help="the corvane program: also check the rewrites of "
                        "lint --fix (with the rules of --config) and diff --update-version")
    parser.add_argument("--rewrites", default=",".join(rewrite_check.KINDS),
                        help="with --corvane, the rewrites to check, comma-separated")
    parser.add_argument("--readers", default=",".join(reader[0] for reader in READERS),
                        help="the readers that read the written documents back, comma-separated; "
                        "none: the rewrites alone")
    parser.add_argument("documents", nargs="+",
                        help="the documents to check, relative to the shared openapi folder")
    arguments = parser.parse_args()

    corpus = os.path.join(arguments.testdata, "openapi")
    if not os.path.isdir(corpus):
        print(f"test data not found: {corpus} (set CORVANE_TESTDATA)")
        return 77
    readers = set(filter(None, arguments.readers.split(",")))
    unknown = readers - {reader[0] for reader in READERS}
    if unknown:
        parser.error(f"unknown readers: {', '.join(sorted(unknown))}")
    kinds = arguments.rewrites.split(",")
    unknown = set(kinds) - set(rewrite_check.KINDS)
    if unknown:
        parser.error(f"unknown rewrites: {', '.join(sorted(unknown))}")
    if not readers and arguments.corvane is None:
        parser.error("nothing to check: no readers and no --corvane")
    rewrites = None if arguments.corvane is None else rewrite_check.Rewrites(
        arguments.corvane, arguments.config, arguments.tool, read_document, normalise, kinds)
    failed = 0
    with tempfile.TemporaryDirectory(prefix="corvane-roundtrip-") as workdir:
        for document in arguments.documents:
            failures = check_document(arguments.tool, arguments.config, corpus, document, workdir,
                                      readers, rewrites)
            print(f"{'FAIL' if failures else 'ok  '} {document}")
            for line in failures:
                print(f"     {line}")
            failed += bool(failures)
    print(f"{len(arguments.documents) - failed} of {len(arguments.documents)} documents pass")
    if failed:
        print(NORMALISATIONS)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

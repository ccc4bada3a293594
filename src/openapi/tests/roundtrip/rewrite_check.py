"""The rewrites that corvane makes of a user's document must keep its meaning.

Two commands write a whole document back: `lint --fix` (here with every fixable rule switched on)
and `diff --update-version`. After each, the rewritten document must read back, every operation
must have the same effective parameters (name, location and schema, path-level ones included) and
every "$ref" must resolve to the same thing as in the input, except what a fix names: a path that
`paths-well-formed` renames is compared under its new name, and repeated enum values count once.

The meaning is worked out here, from the documents' values, independently of corvane's reader:
references are followed by their JSON Pointers, so a list whose entries moved, or a pointer that
names another entry after the rewrite, shows as a difference.

`check_rewrites` is called once per document by the round-trip test.
"""

import json
import os
import re
import shutil
import stat
import subprocess
import urllib.parse
from decimal import Decimal

METHODS = ("get", "put", "post", "delete", "options", "head", "patch", "trace")
# Values that are data, not document structure: a "$ref" inside them is no reference.
DATA_KEYS = {"example", "default", "enum", "const", "value"}
# Maps whose keys are names chosen by the document, so that "default" or "x-a" there names a schema.
NAMED_SCHEMAS = {"properties", "patternProperties", "dependentSchemas", "$defs", "definitions"}
MAX_CHAIN = 64


def as_text(value):
    """Comparable text of a tree: equal numbers give equal text (1.0 and 1.00 alike)."""
    return json.dumps(value, sort_keys=True,
                      default=lambda number: str(number.normalize())
                      if isinstance(number, Decimal) and number.is_finite() else str(number))


class Rewrites:
    """What the check needs: the corvane program, the configuration with every fixable rule on
    (and the custom formats of the documents), the round-trip tool, the reader of a file, and the
    rewrites to check (names from KINDS; all by default)."""

    def __init__(self, corvane, config, tool, read, normalise, kinds=None):
        # The programs run in the documents' own folders.
        self.corvane = os.path.abspath(corvane)
        self.config = os.path.abspath(config)
        self.tool = os.path.abspath(tool)
        self.read = read
        self.normalise = normalise
        self.kinds = list(KINDS) if kinds is None else kinds


# --- References -----------------------------------------------------------------------------

def tokens_of(ref):
    """The decoded JSON Pointer tokens of a local reference ("#/a/b~1c"), or None."""
    if not isinstance(ref, str) or not ref.startswith("#"):
        return None
    pointer = urllib.parse.unquote(ref[1:])
    if pointer == "":
        return ()
    if not pointer.startswith("/"):
        return None
    return tuple(token.replace("~1", "/").replace("~0", "~") for token in pointer[1:].split("/"))


def value_at(tree, tokens):
    value = tree
    for token in tokens:
        if isinstance(value, dict) and token in value:
            value = value[token]
        elif isinstance(value, list) and re.fullmatch(r"0|[1-9][0-9]*", token) \
                and int(token) < len(value):
            value = value[int(token)]
        else:
            return None
    return value


def follow(tree, value):
    """The object a value stands for: reference objects followed to the end of their chain.
    Returns (tokens of the last target or None, the object or None)."""
    tokens = None
    for _ in range(MAX_CHAIN):
        if not (isinstance(value, dict) and isinstance(value.get("$ref"), str)):
            return tokens, value
        tokens = tokens_of(value["$ref"])
        if tokens is None:
            return None, None
        value = value_at(tree, tokens)
    return None, None


class Meaning:
    """What a document means for the check, read from one (normalised) tree. `renames` maps a
    path of this tree to the name it is compared under."""

    def __init__(self, tree, renames=None):
        self.tree = tree
        self.renames = renames or {}
        self.dumps = {}

    def place(self, tokens):
        if tokens is None:
            return None
        if len(tokens) > 1 and tokens[0] == "paths" and tokens[1] in self.renames:
            return ("paths", self.renames[tokens[1]]) + tuple(tokens[2:])
        return tuple(tokens)

    def canonical(self, value):
        """The value as comparable text: nested references as the place they name, repeated enum
        values once."""
        if isinstance(value, dict):
            if isinstance(value.get("$ref"), str) and tokens_of(value["$ref"]) is not None:
                rest = {key: self.canonical(item) for key, item in value.items() if key != "$ref"}
                return {"$ref": list(self.place(tokens_of(value["$ref"]))), **rest}
            result = {}
            for key, item in value.items():
                if key == "enum" and isinstance(item, list):
                    unique = []
                    for entry in item:
                        if entry not in unique:
                            unique.append(entry)
                    result[key] = unique
                else:
                    result[key] = self.canonical(item)
            return result
        if isinstance(value, list):
            return [self.canonical(item) for item in value]
        return value

    def dump(self, tokens, value):
        key = self.place(tokens) if tokens is not None else None
        if key is None:
            return as_text(self.canonical(value))
        if key not in self.dumps:
            self.dumps[key] = as_text(self.canonical(value))
        return self.dumps[key]

    def references(self):
        """Each "$ref" of the document, by the place where it stands: the place it resolves to
        and what is there."""
        found = {}
        pending = [((), self.tree)]
        while pending:
            tokens, value = pending.pop()
            if isinstance(value, dict):
                if isinstance(value.get("$ref"), str):
                    target_tokens, target = follow(self.tree, value)
                    if target is None:
                        found[self.place(tokens)] = ("unresolved", value["$ref"])
                    else:
                        found[self.place(tokens)] = (self.place(target_tokens),
                                                     self.dump(target_tokens, target))
                named = bool(tokens) and tokens[-1] in NAMED_SCHEMAS
                for key, item in value.items():
                    data = key in DATA_KEYS or key.startswith("x-") or \
                        (key == "examples" and isinstance(item, list))
                    if named or not data:
                        pending.append((tokens + (key,), item))
            elif isinstance(value, list):
                pending.extend((tokens + (str(index),), item) for index, item in enumerate(value))
        return found

    def effective_parameters(self):
        """Every operation of "paths" and "webhooks": its own parameters, then those of its path
        item that no own one overrides by name and location."""
        operations = {}
        for section in ("paths", "webhooks"):
            items = self.tree.get(section) if isinstance(self.tree, dict) else None
            if not isinstance(items, dict):
                continue
            for name, item in items.items():
                if name.startswith("x-"):
                    continue
                _, item = follow(self.tree, item)
                if not isinstance(item, dict):
                    continue
                shared = self.parameters(item.get("parameters"))
                for method in METHODS:
                    if not isinstance(item.get(method), dict):
                        continue
                    own = self.parameters(item[method].get("parameters"))
                    keys = {(entry[0], entry[1]) for entry in own}
                    effective = own + [entry for entry in shared if (entry[0], entry[1]) not in keys]
                    operations[(section, self.renames.get(name, name), method)] = effective
        return operations

    def parameters(self, values):
        result = []
        for value in values if isinstance(values, list) else []:
            _, parameter = follow(self.tree, value)
            if not isinstance(parameter, dict):
                result.append(("unresolved", as_text(value), ""))
                continue
            shape = {key: parameter[key] for key in ("schema", "content") if key in parameter}
            result.append((parameter.get("name"), parameter.get("in"),
                           as_text(self.canonical(shape))))
        return result


def well_formed(url):
    """The form the paths-well-formed fix gives a path: one leading "/", no repeated or final
    "/", letters outside placeholders in lower case."""
    url = re.sub("/+", "/", "/" + url)
    if url != "/":
        url = url.rstrip("/") if url.endswith("/") else url
    result, inside = [], False
    for index, char in enumerate(url):
        if inside:
            inside = char != "}"
        elif char == "{":
            inside = "}" in url[index:]
        elif "A" <= char <= "Z":
            char = char.lower()
        result.append(char)
    return "".join(result)


def renamed_paths(original, rewritten):
    """The paths of the original that the fix renamed, each with its new name."""
    before = original.get("paths") if isinstance(original, dict) else None
    after = rewritten.get("paths") if isinstance(rewritten, dict) else None
    if not isinstance(before, dict) or not isinstance(after, dict):
        return {}
    renames = {}
    for path in before:
        fixed = well_formed(path)
        if fixed != path and path not in after and fixed in after and fixed not in before:
            renames[path] = fixed
    return renames


def differences(expected, actual, what):
    found = []
    for key in sorted(set(expected) | set(actual), key=repr):
        if key not in actual:
            found.append(f"{what} {key!r:.200} is missing")
        elif key not in expected:
            found.append(f"{what} {key!r:.200} was added")
        elif expected[key] != actual[key]:
            found.append(f"{what} {key!r:.200}: {expected[key]!r:.200} became {actual[key]!r:.200}")
    return found


def compare(original, rewritten, renames):
    before = Meaning(original, renames)
    after = Meaning(rewritten)
    return (differences(before.effective_parameters(), after.effective_parameters(),
                        "parameters of")
            + differences(before.references(), after.references(), "reference at"))


# --- The two rewrites -------------------------------------------------------------------------

def run(arguments, cwd):
    return subprocess.run(arguments, capture_output=True, text=True, errors="replace", cwd=cwd,
                          check=False)


def writable_copy(document, target):
    shutil.copyfile(document, target)
    os.chmod(target, os.stat(target).st_mode | stat.S_IWUSR)


def reads_back(rewrites, path, workdir):
    """Failure lines when corvane cannot read the rewritten file."""
    lint = run([rewrites.corvane, "lint", "--config", rewrites.config, "--formatter", "unix",
                path], workdir)
    if lint.returncode != 0:
        return [f"{os.path.basename(path)} does not read back: {lint.stdout.strip()[:500]}"]
    return []


def check_lint_fix(rewrites, document, original, workdir, extension):
    fixed = os.path.join(workdir, "fixed" + extension)
    writable_copy(document, fixed)
    lint = run([rewrites.corvane, "lint", "--config", rewrites.config, "--fix", "--formatter",
                "unix", fixed], workdir)
    if lint.returncode != 0:
        return [f"lint --fix failed with {lint.returncode}: {lint.stdout.strip()[:500]}"]
    failures = reads_back(rewrites, fixed, workdir)
    if failures:
        return failures
    rewritten = rewrites.normalise(rewrites.read(fixed))
    return [f"after lint --fix: {line}"
            for line in compare(original, rewritten, renamed_paths(original, rewritten))]


def check_update_version(rewrites, document, original, workdir, extension):
    source = os.path.join(workdir, "source" + extension)
    dest = os.path.join(workdir, "dest" + extension)
    stamp = run([rewrites.tool, "stamp", document, "1.0.0", source, "Earlier title", dest], workdir)
    if stamp.returncode != 0:
        return [f"cannot prepare the two sides: {stamp.stdout.strip()}"]
    diff = run([rewrites.corvane, "diff", "--config", rewrites.config, "--update-version", source,
                dest], workdir)
    if diff.returncode not in (0, 1) or diff.stdout != "":
        return [f"diff --update-version failed with {diff.returncode}: {diff.stdout.strip()[:500]}"]
    failures = reads_back(rewrites, dest, workdir)
    if failures:
        return failures
    rewritten = rewrites.read(dest)
    version = rewritten.get("info", {}).get("version") if isinstance(rewritten, dict) else None
    if version != "2.0.0":
        return [f"diff --update-version wrote version {version!r}, not '2.0.0'"]
    return [f"after diff --update-version: {line}"
            for line in compare(original, rewrites.normalise(rewritten), {})]


# The rewrites, by the names the round-trip script takes them by.
KINDS = {"lint-fix": check_lint_fix, "update-version": check_update_version}


def check_rewrites(rewrites, document, workdir):
    """The failures of the rewrites of one document, as text lines (none when they keep its
    meaning). `workdir` is the document's own folder."""
    extension = os.path.splitext(document)[1]
    original = rewrites.normalise(rewrites.read(document))
    os.makedirs(workdir, exist_ok=True)
    failures = []
    for kind in rewrites.kinds:
        failures.extend(KINDS[kind](rewrites, document, original, workdir, extension))
    return failures

#!/usr/bin/env python3
"""Writes a document whose component schemas each refer to the next more than once: N + 1 schemas,
but 2^N paths through them (3^N for allanyone).

Usage: make_shared_schema_document.py KIND N OUT [--changed]

Kinds: allof, anyof, oneof (each schema lists the next twice), itemsany (an array whose items are
anyOf the next twice), allanyone (allOf, anyOf and oneOf of the next), allofobj (allOf the next
twice, the last schema an object), refprops and refdesc (OpenAPI 3.1: a reference to the next beside
an object's properties that refer to it again, or beside a description). The last schema is a
string, with --changed an integer (for diff). One operation sends and answers the first.
"""
import json
import sys


def ref(i):
    return {'$ref': '#/components/schemas/S%d' % i}


LINKS = {
    'allof': lambda nxt: {'allOf': [nxt, nxt]},
    'anyof': lambda nxt: {'anyOf': [nxt, nxt]},
    'oneof': lambda nxt: {'oneOf': [nxt, nxt]},
    'itemsany': lambda nxt: {'type': 'array', 'items': {'anyOf': [nxt, nxt]}},
    'allanyone': lambda nxt: {'allOf': [nxt], 'anyOf': [nxt], 'oneOf': [nxt]},
    'allofobj': lambda nxt: {'allOf': [nxt, nxt]},
    'refprops': lambda nxt: dict(nxt, type='object', properties={'a': nxt}),
    'refdesc': lambda nxt: dict(nxt, description='d', type='object'),
}


def main():
    kind, links, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    schemas = {'S%d' % i: LINKS[kind](ref(i + 1)) for i in range(links)}
    last = {'type': 'integer' if '--changed' in sys.argv[4:] else 'string'}
    if kind == 'allofobj':
        last = {'type': 'object', 'properties': {'x': last}, 'required': ['x']}
    schemas['S%d' % links] = last
    content = {'application/json': {'schema': ref(0)}}
    operation = {'operationId': 'postA', 'requestBody': {'content': content},
                 'responses': {'200': {'description': 'ok', 'content': content}}}
    document = {'openapi': '3.1.0' if kind.startswith('ref') else '3.0.3',
                'info': {'title': 'shared', 'version': '1'},
                'paths': {'/a': {'post': operation}}, 'components': {'schemas': schemas}}
    with open(out, 'w') as file:
        json.dump(document, file)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes a document whose components form a chain of N references, each pointing to the next.

Usage: make_chain_document.py KIND N OUT

Schemas that hold a reference to the next: items, allof, anyof, oneof, props, addprops, not, and
sibling (OpenAPI 3.1: a reference to the next beside a description and a type).
Components that are only a reference to the next, of one section: schema, parameter, response,
body, example, header. The last link is a real component, used by the one operation.
"""
import json
import sys

SCHEMA_LINKS = {
    'items': lambda nxt: {'type': 'array', 'items': nxt},
    'allof': lambda nxt: {'allOf': [nxt]},
    'anyof': lambda nxt: {'anyOf': [nxt]},
    'oneof': lambda nxt: {'oneOf': [nxt]},
    'props': lambda nxt: {'type': 'object', 'properties': {'p': nxt}},
    'addprops': lambda nxt: {'type': 'object', 'additionalProperties': nxt},
    'not': lambda nxt: {'not': nxt},
    'sibling': lambda nxt: dict(nxt, description='d', type='object'),
}

# Kinds whose links only OpenAPI 3.1 allows.
OPENAPI_31_KINDS = {'sibling'}

STRING = {'type': 'string'}


def ok(content=None):
    response = {'description': 'ok'}
    if content is not None:
        response['content'] = {'application/json': content}
    return {'200': response}


# section, last component, the operation that uses the first
REFERENCE_CHAINS = {
    'schema': ('schemas', STRING, lambda first: {'responses': ok({'schema': first})}),
    'parameter': ('parameters', {'name': 'q', 'in': 'query', 'schema': STRING},
                  lambda first: {'parameters': [first], 'responses': ok()}),
    'response': ('responses', {'description': 'ok'},
                 lambda first: {'responses': {'200': first}}),
    'body': ('requestBodies', {'content': {'application/json': {'schema': STRING}}},
             lambda first: {'requestBody': first, 'responses': ok()}),
    'example': ('examples', {'value': 'x'},
                lambda first: {'responses': ok({'schema': STRING, 'examples': {'e': first}})}),
    'header': ('headers', {'schema': STRING},
               lambda first: {'responses': {'200': {'description': 'ok',
                                                    'headers': {'X-H': first}}}}),
}


def chain(kind, links):
    if kind in SCHEMA_LINKS:
        section, last = 'schemas', STRING
        link = SCHEMA_LINKS[kind]
        operation = REFERENCE_CHAINS['schema'][2]
    else:
        section, last, operation = REFERENCE_CHAINS[kind]
        link = lambda nxt: nxt
    ref = lambda i: {'$ref': '#/components/%s/S%d' % (section, i)}
    components = {'S%d' % i: link(ref(i + 1)) for i in range(links)}
    components['S%d' % links] = last
    return section, components, operation(ref(0))


def main():
    kind, links, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    section, components, operation = chain(kind, links)
    operation.update({'operationId': 'postA', 'tags': ['a']})
    document = {'openapi': '3.1.0' if kind in OPENAPI_31_KINDS else '3.0.3',
                'info': {'title': 't', 'version': '1'},
                'tags': [{'name': 'a'}], 'paths': {'/a': {'post': operation}},
                'components': {section: components}}
    with open(out, 'w') as file:
        json.dump(document, file)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes a document whose components reach themselves, or whose sample values grow with the width
of a schema: the shapes that sample data and diff must handle in time proportional to the schemas.

Usage: make_recursive_document.py KIND N OUT [--changed] [--seed S] [--width K]

Sample shapes (the first schema is S0):
  ring        S_i = oneOf [S_(i+1)], the last back to S0
  ringstr     S_i = oneOf [S_(i+1), {type: string}], the last back to S0
  ringenum    S_i = oneOf [S_(i+1), {type: string, enum: [s_i]}], the last back to S0
  grammar     N schemas, each oneOf K others drawn at random plus {type: string, enum: [own name]}
  grammarany  the same with anyOf, plus {type: string}
  ring31      OpenAPI 3.1: S_i = {$ref: S_(i+1), type: object, properties: {p_i: string}}, a ring
  fan         S_i = {type: object, properties: {p0..p(K-1): S_(i+1)}} (K = 10), the last a string
  entity      N entity schemas: allOf [base entity (a discriminator mapping to every entity),
              {optional anyOf [entity, {type: object, nullable: true}] properties, arrays of
              entities}]
  mixed       N schemas, each of a kind drawn at random, "others" drawn at random among the rest:
              oneOf K others plus {type: string, enum: [own name]}; anyOf K others plus
              {type: string}; allOf [other, {type: object, properties: {q<j>: S_j}}]; an object
              requiring p0 of the properties p0..p(K-1), others; an object of the optional
              properties p0..p(K-1), others; an array (minItems 0 to 2) of another;
              allOf [other, {not: other}]; oneOf [{allOf: [a, b]}, {anyOf: K others}, integer]
  mixedcore   the same with only the oneOf, allOf [other, {properties}] and array kinds
Diff shapes (one operation uses the first component; --changed changes the last link):
  anyofcycle  S_i = anyOf [S_(i+1), S_(i+1)], the last anyOf [leaf, S0]
  callbacks   callbacks that each refer to the next twice (x: next, y: next)
  headers     headers whose content's encoding refers to the next header twice
  pathitems   OpenAPI 3.1: path items whose operation's callbacks refer to the next path item twice
  responses   responses reached twice from each link, through a callback's operation
"""
import json
import random
import sys


def ref(section, i):
    return {'$ref': '#/components/%s/S%d' % (section, i)}


def schema_ref(i):
    return ref('schemas', i)


def ring(n, _args):
    return {'S%d' % i: {'oneOf': [schema_ref((i + 1) % n)]} for i in range(n)}


def ringstr(n, _args):
    return {'S%d' % i: {'oneOf': [schema_ref((i + 1) % n), {'type': 'string'}]} for i in range(n)}


def ringenum(n, _args):
    return {'S%d' % i: {'oneOf': [schema_ref((i + 1) % n), {'type': 'string', 'enum': ['s%d' % i]}]}
            for i in range(n)}


def grammar_of(keyword, extra):
    def build(n, args):
        draw = random.Random(args.seed)
        schemas = {}
        for i in range(n):
            others = draw.sample([j for j in range(n) if j != i], min(args.width, n - 1))
            branches = [schema_ref(j) for j in others]
            branches.append(extra('S%d' % i))
            schemas['S%d' % i] = {keyword: branches}
        return schemas
    return build


def mixed_of(kinds):
    """A grammar whose schemas mix the keywords that make sample values search: choices, merges,
    negations, required and optional properties and arrays, all naming each other at random."""
    def build(n, args):
        draw = random.Random(args.seed)
        schemas = {}
        for i in range(n):
            rest = [j for j in range(n) if j != i]

            def others(count):
                return [schema_ref(j) for j in draw.sample(rest, min(count, len(rest)))]

            schemas['S%d' % i] = MIXED_KINDS[draw.choice(kinds)](i, args.width, others, draw)
        return schemas
    return build


def properties_of(refs):
    return {'p%d' % k: target for k, target in enumerate(refs)}


def merged_property(_i, _width, others, _draw):
    base, target = others(2)
    name = 'q' + target['$ref'].rsplit('S', 1)[1]
    return {'allOf': [base, {'type': 'object', 'properties': {name: target}}]}


MIXED_KINDS = {
    'oneof': lambda i, width, others, _draw: {
        'oneOf': others(width) + [{'type': 'string', 'enum': ['S%d' % i]}]},
    'anyof': lambda _i, width, others, _draw: {'anyOf': others(width) + [{'type': 'string'}]},
    'allof': merged_property,
    'required': lambda _i, width, others, _draw: {
        'type': 'object', 'required': ['p0'], 'properties': properties_of(others(width))},
    'optional': lambda _i, width, others, _draw: {
        'type': 'object', 'properties': properties_of(others(width))},
    'array': lambda _i, _width, others, draw: {
        'type': 'array', 'minItems': draw.randrange(3), 'items': others(1)[0]},
    'not': lambda _i, _width, others, _draw: {'allOf': [others(1)[0], {'not': others(1)[0]}]},
    'choices': lambda _i, width, others, _draw: {
        'oneOf': [{'allOf': others(2)}, {'anyOf': others(width)}, {'type': 'integer'}]},
}


def ring31(n, _args):
    return {'S%d' % i: {'$ref': '#/components/schemas/S%d' % ((i + 1) % n), 'type': 'object',
                        'properties': {'p%d' % i: {'type': 'string'}}} for i in range(n)}


def fan(n, args):
    width = args.width if args.width_given else 10
    schemas = {'S%d' % i: {'type': 'object',
                           'properties': {'p%d' % k: schema_ref(i + 1) for k in range(width)}}
               for i in range(n)}
    schemas['S%d' % n] = {'type': 'integer' if args.changed else 'string'}
    return schemas


def entity(n, args):
    """Entities in the way a large directory description builds them."""
    draw = random.Random(args.seed)
    schemas = {'entity': {
        'type': 'object',
        'required': ['@odata.type'],
        'properties': {'id': {'type': 'string'}, '@odata.type': {'type': 'string'}},
        'discriminator': {'propertyName': '@odata.type',
                          'mapping': {'#S%d' % i: '#/components/schemas/S%d' % i
                                      for i in range(n)}}}}
    width = args.width if args.width_given else 30
    for i in range(n):
        properties = {'name%d' % i: {'type': 'string', 'nullable': True},
                      'count': {'type': 'integer', 'format': 'int32', 'nullable': True}}
        for k in range(width):
            target = schema_ref(draw.randrange(n))
            if k % 3 == 2:
                properties['list%d' % k] = {'type': 'array', 'items': target}
            else:
                properties['link%d' % k] = {
                    'anyOf': [target, {'type': 'object', 'nullable': True}]}
        schemas['S%d' % i] = {'allOf': [{'$ref': '#/components/schemas/entity'},
                                        {'type': 'object', 'properties': properties}]}
    return schemas


def anyofcycle(n, args):
    schemas = {'S%d' % i: {'anyOf': [schema_ref(i + 1), schema_ref(i + 1)]} for i in range(n)}
    schemas['S%d' % n] = {'anyOf': [{'$ref': '#/components/schemas/leaf'}, schema_ref(0)]}
    schemas['leaf'] = {'type': 'integer' if args.changed else 'string'}
    return schemas


OK = {'200': {'description': 'ok'}}
EXPRESSION = '{$request.body#/url}'


def callbacks(n, args):
    def link(nxt):
        return {EXPRESSION: {'post': {'callbacks': {'x': nxt, 'y': nxt}, 'responses': OK}}}
    components = {'S%d' % i: link(ref('callbacks', i + 1)) for i in range(n)}
    description = 'changed' if args.changed else 'last'
    components['S%d' % n] = {EXPRESSION: {'post': {'description': description, 'responses': OK}}}
    return components


def headers(n, args):
    def link(nxt):
        encoding = {'a': {'headers': {'x': nxt, 'y': nxt}}}
        return {'content': {'application/json': {'schema': {'type': 'object'},
                                                  'encoding': encoding}}}
    components = {'S%d' % i: link(ref('headers', i + 1)) for i in range(n)}
    components['S%d' % n] = {'schema': {'type': 'integer' if args.changed else 'string'}}
    return components


def pathitems(n, args):
    def link(nxt):
        return {'post': {'callbacks': {'x': {EXPRESSION: nxt}, 'y': {EXPRESSION: nxt}},
                         'responses': OK}}
    components = {'S%d' % i: link(ref('pathItems', i + 1)) for i in range(n)}
    description = 'changed' if args.changed else 'last'
    components['S%d' % n] = {'post': {'description': description, 'responses': OK}}
    return components


def responses(n, args):
    """Callbacks whose operation answers with the next response twice and calls the next callback
    twice: every response is reached along many paths."""
    callback_components = {}
    response_components = {}
    for i in range(n):
        nxt = ref('responses', i + 1)
        callback_components['S%d' % i] = {EXPRESSION: {'post': {
            'callbacks': {'x': ref('callbacks', i + 1), 'y': ref('callbacks', i + 1)},
            'responses': {'200': nxt, '201': nxt}}}}
        response_components['S%d' % i] = {'description': 'r%d' % i}
    last_response = ref('responses', n)
    callback_components['S%d' % n] = {EXPRESSION: {'post': {
        'responses': {'200': last_response, '201': last_response}}}}
    response_components['S%d' % n] = {'description': 'changed' if args.changed else 'last'}
    return {'responses': response_components, 'callbacks': callback_components}


SAMPLE_KINDS = {
    'ring': ring, 'ringstr': ringstr, 'ringenum': ringenum,
    'grammar': grammar_of('oneOf', lambda name: {'type': 'string', 'enum': [name]}),
    'grammarany': grammar_of('anyOf', lambda name: {'type': 'string'}),
    'ring31': ring31, 'fan': fan, 'entity': entity, 'anyofcycle': anyofcycle,
    'mixed': mixed_of(sorted(MIXED_KINDS)),
    'mixedcore': mixed_of(['allof', 'array', 'oneof']),
}
# kind: (section, how the operation uses the first component)
COMPONENT_KINDS = {
    'callbacks': ('callbacks', lambda first: {'callbacks': {'c': first}, 'responses': OK}),
    'headers': ('headers', lambda first: {'responses': {'200': {'description': 'ok',
                                                                'headers': {'X-H': first}}}}),
    'pathitems': ('pathItems', lambda first: {'callbacks': {'c': {EXPRESSION: first}},
                                              'responses': OK}),
    'responses': ('callbacks', lambda first: {'callbacks': {'c': first}, 'responses': OK}),
}
COMPONENT_BUILDERS = {'callbacks': callbacks, 'headers': headers, 'pathitems': pathitems,
                      'responses': responses}


class Arguments:
    def __init__(self, argv):
        self.kind, self.links, self.out = argv[1], int(argv[2]), argv[3]
        rest = argv[4:]
        self.changed = '--changed' in rest
        self.seed = int(rest[rest.index('--seed') + 1]) if '--seed' in rest else 1
        self.width_given = '--width' in rest
        self.width = int(rest[rest.index('--width') + 1]) if self.width_given else 3


def main():
    args = Arguments(sys.argv)
    version = '3.1.0' if args.kind in ('ring31', 'pathitems') else '3.0.3'
    if args.kind in SAMPLE_KINDS:
        components = {'schemas': SAMPLE_KINDS[args.kind](args.links, args)}
        content = {'application/json': {'schema': schema_ref(0)}}
        operation = {'requestBody': {'content': content},
                     'responses': {'200': {'description': 'ok', 'content': content}}}
    else:
        section, use = COMPONENT_KINDS[args.kind]
        built = COMPONENT_BUILDERS[args.kind](args.links, args)
        components = built if args.kind == 'responses' else {section: built}
        operation = use(ref(section, 0))
    operation.update({'operationId': 'postA', 'tags': ['a']})
    document = {'openapi': version, 'info': {'title': 'recursive', 'version': '1'},
                'tags': [{'name': 'a'}], 'paths': {'/a': {'post': operation}},
                'components': components}
    with open(args.out, 'w') as file:
        json.dump(document, file)


if __name__ == '__main__':
    main()

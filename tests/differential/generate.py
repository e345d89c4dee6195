#!/usr/bin/env python3
"""Random programs of the language that mean one thing in any correct build.

    generate.py SEED [--avoid FEATURE ...] [--known FILE] [-o PROGRAM.txt]

Writes a valid, terminating program for SEED and, beside it, the standard input
its `lea` statements read (PROGRAM.in). The same seed and the same avoided
features always give the same program.

What a program may do is chosen so that its meaning does not depend on the
build: entero values stay far from overflow (every subexpression is bounded and
assignments are brought back into range with `mod`), divisors are never zero,
indexes stay inside their arrays and inside the text of a cadena, every variable
is assigned before it is read, functions have no side effects (so the order in
which a build evaluates operands does not matter), console input is read only
where it runs exactly once, and reals are never written on the console. Reals
are kept exact: the values that may meet a real literal are multiples of 1/4
small enough for single precision, so C++'s double literals and Ada's Float
compute the same numbers; reals that come from a true division never meet a
literal in arithmetic.

Constructs that are known to differ between the builds have a feature name
(FEATURES below); --avoid and --known leave them out. Every random choice is
drawn whether or not its feature is avoided, so avoiding a feature changes only
the constructs that carry it.
"""

import argparse
import os
import random
import re
import sys

# Constructs with a name of their own, so that a known difference can be left
# out of random runs until it is mended.
FEATURES = {
    'leading-zero-literal': 'entero literals written with leading zeros (010)',
    'exponent-literal': 'entero literals written with an exponent (1e2)',
    'char-above-127': 'characters with codes 128 to 255 (car(200))',
    'literal-comparison': 'comparison of two caracter or two cadena literals',
    'nested-comparison': 'a comparison as an operand of = or <>',
    'array-function-result': 'a funcion whose result is an arreglo',
    'cadena-write-past-length': 'writing a letter of a cadena after the end of its text',
    'nested-concatenation': 'a parenthesized concatenation as the right operand of +',
    'literal-before-concatenation': 'a cadena literal compared with a concatenation on its right',
    'variable-named-like-type': 'a variable named like a tipo or a built-in routine',
    'variable-named-like-registro': 'a program-level variable named like a registro',
    'subprogram-named-like-variable': 'a subprogram named like a program-level variable',
    'subprogram-named-like-type': 'a subprogram named like a registro',
    'value-param-changed': 'a value arreglo or cadena parameter changed, by its name or through the variable given',
    'var-cadena-length': 'a cadena variable given to a var cadena parameter of another length',
    'array-layout-mismatch': 'an arreglo given to an arreglo whose elements differ in kind or length',
    'var-shared': 'a variable given to a var parameter and reached by another name: a second var parameter '
                  'of the call, or the subprogram naming the program variable',
    'var-cadena-length-shared': 'a cadena variable given to a var cadena parameter of another length, '
                                'and reached by another name during the call',
}

KEYWORDS = set('''arreglo de entero real caracter booleano cadena funcion procedimiento
var inicio fin final si entonces sino mientras haga para hasta llamar repita caso o y no
div mod lea escriba retorne tipo es registro archivo secuencial abrir como lectura
escritura cerrar leer escribir verdadero falso'''.split())
BUILTINS = set('''fda ir_a_inicio ir_a_fin ir_a posicion_actual limpiar_pantalla
posicionar_cursor color_fondo color_texto car valor_ascii obtener_caracter longitud
nueva_linea aleatorio inicializar_aleatorio'''.split())

WORDS = '''total suma cuenta valor dato nota edad peso monto saldo precio nivel paso
letra nombre clave texto marca signo base tope lado alto ancho punto extra limite
resto parte grupo orden serie pieza tramo'''.split()
# Names a learner may well choose that the generated C++ or Ada must rename.
RISKY_NAMES = '''new class int delete max min time index data loop range type begin end
string record array integer put get float exit abs xor rem others select std cout cin
gets printf size count main Put Integer Ada ada character boolean y1 j0 log exp div_t
environ errno stdin stdout NULL FILE EOF'''.split()

VB = 999            # entero variables stay within -VB..VB
CAP = 10 ** 9       # and every entero subexpression within -CAP..CAP
RB = 500            # exact reals: within -RB..RB, multiples of 1/4 ...
RFB = 2             # ... that is, at most two binary fraction digits
IB = 10 ** 6        # reals that came from a division: within -IB..IB
EXACT = 1 << 24     # single precision holds integers up to here exactly

NUMERIC = ('entero', 'real')
PRINTABLE = ('entero', 'caracter', 'booleano', 'cadena')
LETTERS = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'
TEXT_CHARS = LETTERS + '     .,;:!?-_*+=<>()[]/#@&$'


class Ty:
    """A type as written in the source: its kind and parts, and the tipo name it goes by."""

    def __init__(self, kind, length=0, dims=(), elem=None, rec=None, mode=None, felem=None, name=None):
        self.kind, self.length, self.dims, self.elem = kind, length, tuple(dims), elem
        self.rec, self.mode, self.felem, self.name = rec, mode, felem, name

    def source_text(self):
        return self.name or self.written()

    def written(self):
        if self.kind == 'cadena':
            return 'cadena[%d]' % self.length
        if self.kind == 'arreglo':
            return 'arreglo[%s] de %s' % (', '.join(map(str, self.dims)), self.elem.source_text())
        if self.kind == 'registro':
            return self.rec.name
        if self.kind == 'archivo':
            return 'archivo secuencial' if self.mode == 'texto' else 'archivo de ' + self.felem.source_text()
        return self.kind

    def named(self, name):
        t = Ty(self.kind, self.length, self.dims, self.elem, self.rec, self.mode, self.felem, name)
        return t

    def count(self):
        n = 1
        for d in self.dims:
            n *= d
        return n


def compatible(a, b):
    while a.kind == 'arreglo' and b.kind == 'arreglo':
        if a.dims != b.dims:
            return False
        a, b = a.elem, b.elem
    if a.kind in NUMERIC and b.kind in NUMERIC:
        return True
    if a.kind == 'registro' and b.kind == 'registro':
        return a.rec is b.rec
    if a.kind == 'archivo' and b.kind == 'archivo':
        return a.mode == b.mode
    return a.kind == b.kind


def same_type(a, b):
    """Compatible with no conversion between entero and real anywhere inside."""
    while a.kind == 'arreglo' and b.kind == 'arreglo':
        if a.dims != b.dims:
            return False
        a, b = a.elem, b.elem
    if a.kind == 'archivo':
        return b.kind == 'archivo' and a.mode == b.mode and (a.mode == 'texto' or same_type(a.felem, b.felem))
    return compatible(a, b) and a.kind == b.kind


def same_layout(a, b):
    """The same type in storage: same kinds, same bounds, same cadena lengths, same registro."""
    if a.kind != b.kind:
        return False
    if a.kind == 'arreglo':
        return a.dims == b.dims and same_layout(a.elem, b.elem)
    if a.kind == 'cadena':
        return a.length == b.length
    if a.kind == 'registro':
        return a.rec is b.rec
    if a.kind == 'archivo':
        return a.mode == b.mode and (a.mode == 'texto' or same_layout(a.felem, b.felem))
    return True


def index_depth(t):
    """How many loop counters it takes to walk every element of t."""
    if t.kind == 'arreglo':
        return len(t.dims) + index_depth(t.elem)
    if t.kind == 'registro':
        return 1 + max([index_depth(ft) for _, ft in t.rec.fields] + [0])
    return 0


def holds_real(t):
    if t.kind == 'real':
        return True
    if t.kind == 'arreglo':
        return holds_real(t.elem)
    if t.kind == 'registro':
        return any(holds_real(ft) for _, ft in t.rec.fields)
    return False


def holds_file(t):
    if t.kind == 'archivo':
        return True
    if t.kind == 'arreglo':
        return holds_file(t.elem)
    if t.kind == 'registro':
        return any(holds_file(ft) for _, ft in t.rec.fields)
    return False


class Rec:
    def __init__(self, name):
        self.name, self.fields = name, []


class Var:
    """A variable or parameter. Reals are exact unless `exact` is False (scalars only)."""

    def __init__(self, name, ty, role='normal', exact=True, param=None):
        self.name, self.ty, self.role, self.exact, self.param = name, ty, role, exact, param
        self.is_global = False


class Sub:
    def __init__(self, name, is_func):
        self.name, self.is_func = name, is_func
        self.params = []          # Var with param in ('val', 'var')
        self.result = None        # Ty
        self.result_exact = True
        self.touches = set()      # names of the globals it reaches directly (with callees)
        self.named = set()        # names of the globals its text names (with callees), once made
        self.recursive = False


class E:
    """An expression: source text, type, precedence level of its text and what is known of its value."""

    def __init__(self, text, ty, level, bound=0, fb=0, exact=True, lit=False, var=False,
                 rel=False, concat=False, strlen=0):
        self.text, self.ty, self.level = text, ty, level
        self.bound, self.fb, self.exact = bound, fb, exact
        self.lit, self.var, self.rel, self.concat, self.strlen = lit, var, rel, concat, strlen

    @property
    def kind(self):
        return self.ty.kind


MIRROR = {'<': '>', '<=': '>=', '>': '<', '>=': '<=', '=': '=', '<>': '<>'}

# Precedence levels of the source grammar, loosest first.
REL, ADD, MUL, POW, PRIM = 1, 2, 3, 4, 5

T_ENTERO, T_REAL, T_CAR, T_BOOL = Ty('entero'), Ty('real'), Ty('caracter'), Ty('booleano')


class Scope:
    """What a block can see and do: its variables, which of them it may change, busy counters."""

    def __init__(self, kind, sub=None):
        self.kind, self.sub = kind, sub          # kind: main, proc, func
        self.vars = {}                            # lower-case name -> Var
        self.busy = {}                            # counter name -> (low, high) while its loop runs
        self.frozen = set()                       # names that must not change (loop bounds)
        self.counters = []                        # Var, for loops
        self.dumpers = []                         # Var, for printing arrays
        self.temp = None                          # entero Var for printing reals
        self.values_writable = True               # value arreglo and cadena parameters may change

    def visible(self):
        return list(self.vars.values())


class Generator:
    def __init__(self, seed, avoid=()):
        self.rng = random.Random(seed)
        self.avoid = set(avoid)
        self.names = set()            # every name declared anywhere, lower case
        self.records, self.tipos, self.globals, self.subs = [], [], [], []
        self.inputs = []
        self.tag = 0
        self.initialising = False
        # The statement being made: the variables it names, and those a funcion in
        # it gets through a var parameter, which nothing else in it may name.
        self.stmt_named, self.stmt_reserved = set(), set()
        self.exclude_named = False
        self.serial = 0
        self.used = set()             # the features this program uses
        self.shared = set()           # names taken a second time, by another kind of thing
        self.files = 0
        self.out = []

    # ---- random helpers -------------------------------------------------
    def chance(self, p):
        return self.rng.random() < p

    def feature(self, name, p):
        """A construct that carries a known difference: drawn always, used unless avoided."""
        r = self.rng.random()
        if r < p and name not in self.avoid:
            self.used.add(name)
            return True
        return False

    def pick(self, seq):
        return self.rng.choice(list(seq))

    def weighted(self, pairs):
        pairs = [(w, v) for w, v in pairs if w > 0]
        total = sum(w for w, _ in pairs)
        r = self.rng.random() * total
        for w, v in pairs:
            r -= w
            if r < 0:
                return v
        return pairs[-1][1]

    def fresh(self, base=None, risky=0.04):
        """A new name no other declaration uses, in any letter case."""
        for attempt in range(400):
            if self.chance(risky) and attempt < 20:
                name = self.pick(RISKY_NAMES)
            elif base:
                self.serial += 1
                name = base + str(self.serial)
            else:
                name = self.pick(WORDS)
                if self.chance(0.6) or attempt >= 20:
                    name += str(self.rng.randint(1, 9 if attempt < 40 else 999))
                if self.chance(0.1):
                    name = name.capitalize()
            low = name.lower()
            if low not in self.names and low not in KEYWORDS and low not in BUILTINS and low != 'programa':
                self.names.add(low)
                return name
        raise RuntimeError('no names left')

    def shared_name(self, pool):
        """A name already declared as another kind of thing, which a name of this kind may take."""
        pool = [n for n in pool if n.lower() not in KEYWORDS and n.lower() != 'programa'
                and n.lower() not in self.shared]
        if not pool:
            return None
        name = self.pick(pool)
        self.shared.add(name.lower())
        return name.lower() if self.chance(0.3) else name

    def spell(self, name):
        """Names and keywords are read without regard to letter case: sometimes use another case."""
        r = self.rng.random()
        if r < 0.05:
            return name.upper()
        if r < 0.08:
            return name.swapcase()
        return name

    def kw(self, word):
        return word.upper() if self.chance(0.02) else word

    def next_tag(self):
        self.tag += 1
        return 'p%d' % self.tag

    # ---- types ------------------------------------------------------------
    def scalar_type(self, allow_cadena=True):
        k = self.weighted([(5, 'entero'), (2, 'real'), (2, 'caracter'), (2, 'booleano'),
                           (3 if allow_cadena else 0, 'cadena')])
        if k == 'cadena':
            return Ty('cadena', length=self.rng.randint(1, 12))
        return Ty(k)

    def element_type(self, depth=0):
        r = self.rng.random()
        if r < 0.12 and self.records:
            return self.record_type()
        if r < 0.18 and depth == 0:
            return Ty('arreglo', dims=[self.rng.randint(1, 3)], elem=self.scalar_type(False))
        t = self.scalar_type()
        if t.kind == 'cadena':
            t.length = self.rng.randint(1, 8)
        return t

    def array_type(self):
        ndims = self.weighted([(6, 1), (3, 2), (1, 3)])
        dims = [self.rng.randint(1, 4 if ndims == 1 else 3) for _ in range(ndims)]
        return Ty('arreglo', dims=dims, elem=self.element_type())

    def record_type(self):
        return Ty('registro', rec=self.pick(self.records))

    def maybe_named(self, t):
        """A type spelled through one of the tipo declarations that fit it, sometimes."""
        fits = [n for n, d in self.tipos if same_layout(d, t)]
        if fits and self.chance(0.5):
            name = self.pick(fits)
            return t.named(name)
        return t

    def var_type(self):
        r = self.rng.random()
        if r < 0.55:
            t = self.scalar_type()
        elif r < 0.8:
            t = self.array_type()
        elif self.records:
            t = self.record_type()
        else:
            t = self.scalar_type()
        return self.maybe_named(t)

    # ---- declarations -----------------------------------------------------
    def declare_types(self):
        for _ in range(self.rng.randint(0, 2)):
            rec = Rec(self.fresh('Reg', risky=0.03))
            for _ in range(self.rng.randint(1, 4)):
                ft = self.element_type(depth=0) if self.chance(0.8) else self.array_type()
                if ft.kind == 'arreglo' and ft.elem.kind == 'registro':
                    ft = Ty('entero')
                rec.fields.append((self.fresh_field(rec), ft))
            self.out.append('registro %s' % rec.name)
            for fname, ft in rec.fields:
                self.out.append('   %s %s' % (ft.source_text(), fname))
            self.out.append(self.kw('fin registro'))
            self.records.append(rec)
        for _ in range(self.rng.randint(0, 3)):
            r = self.rng.random()
            if r < 0.4:
                t = self.array_type()
            elif r < 0.6:
                t = Ty('cadena', length=self.rng.randint(1, 12))
            elif r < 0.8 and self.records:
                t = self.record_type()
            else:
                t = self.scalar_type(False)
            name = self.fresh('Tipo', risky=0.02)
            self.out.append('tipo %s es %s' % (name, t.source_text()))
            self.tipos.append((name, t))

    def fresh_field(self, rec):
        for _ in range(100):
            name = self.pick(WORDS + RISKY_NAMES[:12]) if self.chance(0.9) else self.fresh()
            if name.lower() not in KEYWORDS and all(f.lower() != name.lower() for f, _ in rec.fields):
                return name
        return self.fresh()

    def declare_vars(self, scope, count, indent, is_global, others=(), shadows=None):
        """Declaration lines for `count` new variables, with the loop counters and temporaries of the scope."""
        lines = []
        made = []
        for _ in range(count):
            t = self.var_type()
            name = None
            # Types, subprograms and variables have names of their own.
            if is_global and self.feature('variable-named-like-registro', 0.03):
                name = self.shared_name([r.name for r in self.records])
            if is_global and self.feature('variable-named-like-type', 0.04) and not name:
                name = self.shared_name([n for n, _ in self.tipos] + sorted(BUILTINS))
            elif not is_global and shadows and self.chance(0.12):
                # A local hides the global of the same name.
                name = shadows.pop(self.rng.randrange(len(shadows)))
            group = [Var(name or self.fresh(risky=0.06), t)]
            while self.chance(0.25):
                group.append(Var(self.fresh(), t))
            for v in group:
                if t.kind == 'real':
                    v.exact = self.chance(0.6)
            lines.append(indent + '%s %s' % (t.source_text(), ', '.join(v.name for v in group)))
            made += group
        # Enough counters to walk any value of the scope, with one loop around it.
        need = max([4] + [index_depth(t) + 1 for t in [v.ty for v in made] + list(others)]
                   + [index_depth(Ty('registro', rec=r)) + 1 for r in self.records])
        counters = [Var(self.fresh('k', risky=0), T_ENTERO, role='counter') for _ in range(need)]
        dumpers = [Var(self.fresh('q', risky=0), T_ENTERO, role='counter') for _ in range(need if scope.kind != 'func' else 0)]
        temp = Var(self.fresh('tr', risky=0), T_ENTERO, role='temp')
        lines.append(indent + 'entero ' + ', '.join(v.name for v in counters + dumpers + [temp]))
        scope.counters, scope.dumpers, scope.temp = counters, dumpers, temp
        for v in made + counters + dumpers + [temp]:
            v.is_global = is_global
            scope.vars[v.name.lower()] = v
        return lines, made

    # ---- references ---------------------------------------------------------
    def reachable(self, t, pred, depth=0):
        if pred(t):
            return True
        if depth > 4:
            return False
        if t.kind == 'arreglo':
            return self.reachable(t.elem, pred, depth + 1)
        if t.kind == 'registro':
            return any(self.reachable(ft, pred, depth + 1) for _, ft in t.rec.fields)
        return False

    def index_expr(self, scope, n):
        """An index that is surely within 1..n."""
        opts = []
        for name, (lo, hi) in scope.busy.items():
            if lo >= 1 and hi <= n:
                opts.append(self.spell(scope.vars[name].name))
            if lo >= 0 and hi + 1 <= n and lo + 1 >= 1:
                opts.append(self.spell(scope.vars[name].name) + ' + 1')
        r = self.rng.random()
        if opts and r < 0.5:
            return self.pick(opts)
        if r < 0.8 or n == 1:
            k = self.rng.randint(1, n)
            if self.chance(0.05):
                return '%d.%s' % (k, self.pick(['0', '5']))
            return str(k)
        v = self.small_int_var(scope)
        if v is None:
            return str(self.rng.randint(1, n))
        return '1 + (%s * %s) mod %d' % (v, v, n)

    def small_int_var(self, scope):
        """The text of an entero variable, element or field (|value| <= VB)."""
        ref = self.ref(scope, lambda t: t.kind == 'entero', write=False)
        return ref[0] if ref else None

    def candidates(self, scope, pred, write, roles=('normal', 'counter')):
        out = []
        for v in scope.visible():
            if v.role not in (('normal',) if write else roles):
                continue
            if write and v.name.lower() in scope.frozen:
                continue
            if write and scope.kind == 'func' and (v.is_global or v.param == 'var'):
                continue
            if v.name.lower() in self.stmt_reserved or (self.exclude_named and v.name.lower() in self.stmt_named):
                continue
            if write and v.param == 'val' and v.ty.kind in ('arreglo', 'cadena') and not scope.values_writable:
                continue
            if self.reachable(v.ty, pred):
                out.append(v)
        return out

    def ref(self, scope, pred, write, roles=('normal', 'counter'), var_out=None, prefer=None):
        """A variable reference whose type satisfies pred: (text, Ty, Var) or None.

        prefer: a test of variables to choose among first, when some pass it.
        """
        cands = self.candidates(scope, pred, write, roles)
        if not cands:
            return None
        preferred = [v for v in cands if prefer(v)] if prefer else []
        v = self.pick(preferred or cands)
        self.stmt_named.add(v.name.lower())
        if var_out is not None:
            var_out.append(v)
        text, t = self.spell(v.name), v.ty
        while not (pred(t) and (t.kind not in ('arreglo', 'registro') or self.chance(0.3)
                                or not self.reachable_inside(t, pred))):
            if t.kind == 'arreglo':
                text += '[' + ', '.join(self.index_expr(scope, d) for d in t.dims) + ']'
                t = t.elem
            elif t.kind == 'registro':
                fields = [(f, ft) for f, ft in t.rec.fields if self.reachable(ft, pred)]
                f, ft = self.pick(fields)
                text += '.' + self.spell(f)
                t = ft
            else:
                break
        return text, t, v

    def reachable_inside(self, t, pred):
        if t.kind == 'arreglo':
            return self.reachable(t.elem, pred)
        if t.kind == 'registro':
            return any(self.reachable(ft, pred) for _, ft in t.rec.fields)
        return False

    # ---- expressions --------------------------------------------------------
    def paren(self, e, minlevel):
        if e.level < minlevel or self.chance(0.08):
            return E('(' + e.text + ')', e.ty, PRIM, e.bound, e.fb, e.exact, e.lit, e.var, e.rel, e.concat, e.strlen)
        return e

    def int_literal(self, hi):
        v = self.rng.randint(0, max(0, min(hi, VB)))
        if self.feature('leading-zero-literal', 0.02) and v < 100:
            return E('0' + str(v), T_ENTERO, PRIM, bound=int('0' + str(v)), lit=True)
        if self.feature('exponent-literal', 0.015):
            m, x = self.rng.randint(1, 9), self.rng.randint(0, 2)
            return E('%d%s%d' % (m, self.pick('eE'), x), T_ENTERO, PRIM, bound=m * 10 ** x, lit=True)
        return E(str(v), T_ENTERO, PRIM, bound=v, lit=True)

    def gen_int(self, scope, depth, limit=CAP):
        for _ in range(8):
            e = self.try_int(scope, depth)
            if e is not None and e.bound <= limit:
                return e
        return self.int_literal(min(limit, 9))

    def try_int(self, scope, depth):
        r = self.weighted([(3, 'lit'), (5, 'ref'), (1 if depth < 3 else 0, 'neg'),
                           (6 if depth < 3 else 0, 'bin'), (1 if depth < 3 else 0, 'pow'),
                           (1.2 if depth < 3 else 0, 'call'), (1 if depth < 3 else 0, 'builtin')])
        if r == 'lit':
            return self.int_literal(self.pick([9, 20, 100, VB]))
        if r == 'ref':
            got = self.ref(scope, lambda t: t.kind == 'entero', write=False)
            if not got:
                return None
            text, t, v = got
            bound = 40 if v.role == 'counter' else VB
            return E(text, t, PRIM, bound=bound, var=True)
        if r == 'neg':
            e = self.paren(self.gen_int(scope, depth + 1), PRIM)
            sign = '+' if self.chance(0.15) else '-'
            return E(sign + e.text if not e.text.startswith(('-', '+')) else sign + ' ' + e.text, T_ENTERO, PRIM,
                     bound=e.bound, lit=e.lit)
        if r == 'bin':
            op = self.weighted([(4, '+'), (3, '-'), (3, '*'), (1.5, 'div'), (1.5, 'mod'), (0.6, 'y'), (0.4, 'o')])
            a = self.gen_int(scope, depth + 1)
            if op in ('div', 'mod'):
                b = self.divisor(scope, depth)
            else:
                b = self.gen_int(scope, depth + 1)
            level = ADD if op in ('+', '-', 'o') else MUL
            a, b = self.paren(a, level), self.paren(b, level + 1)
            bound = {'+': a.bound + b.bound, '-': a.bound + b.bound, '*': a.bound * b.bound,
                     'div': a.bound, 'mod': min(a.bound, b.bound), 'y': 2 * max(a.bound, b.bound),
                     'o': 2 * max(a.bound, b.bound)}[op]
            op_text = self.kw(op) if op in ('div', 'mod', 'y', 'o') else op
            return E('%s %s %s' % (a.text, op_text, b.text), T_ENTERO, level, bound=bound)
        if r == 'pow':
            a = self.paren(self.gen_int(scope, depth + 1, limit=30), PRIM)
            n = self.rng.randint(0, 3)
            return E('%s ^ %d' % (a.text, n), T_ENTERO, POW, bound=max(1, a.bound ** n))
        if r == 'call':
            return self.call_expr(scope, depth, lambda t: t.kind == 'entero')
        if r == 'builtin':
            which = self.rng.random()
            if which < 0.5:
                c = self.gen_char(scope, depth + 1)
                return E('valor_ascii(%s)' % c.text, T_ENTERO, PRIM, bound=255)
            s = self.gen_cadena(scope, depth + 1)
            return E('%s(%s)' % (self.kw('longitud'), s.text), T_ENTERO, PRIM, bound=max(1, s.strlen))
        return None

    def divisor(self, scope, depth):
        r = self.rng.random()
        if r < 0.6:
            v = self.rng.randint(1, 12)
            if self.chance(0.25):
                return E('-' + str(v), T_ENTERO, PRIM, bound=v, lit=True)
            return E(str(v), T_ENTERO, PRIM, bound=v, lit=True)
        a = self.paren(self.gen_int(scope, depth + 2, limit=300), MUL)
        return E('(%s * %s + 1)' % (a.text, a.text), T_ENTERO, PRIM, bound=a.bound * a.bound + 1)

    def clamp(self, e, limit=VB):
        """An entero expression brought within -limit..limit."""
        if e.bound <= limit:
            return e
        m = min(limit, 997)
        e = self.paren(e, MUL)
        return E('%s %s %d' % (e.text, self.kw('mod'), m), T_ENTERO, MUL, bound=m - 1)

    def real_literal(self, hi=64):
        if self.chance(0.06):
            # A mantissa with a point and a power of ten: still a multiple of 1/4.
            x = self.rng.randint(0, 2)
            quarters = self.rng.randint(0, max(0, hi * 4 // 10 ** x))
            whole, frac = divmod(quarters, 4)
            text = '%d.%s%s%d' % (whole, ['0', '25', '5', '75'][frac], self.pick('eE'), x)
            value = quarters * 10 ** x
            return E(text, T_REAL, PRIM, bound=value / 4.0, fb=0 if value % 4 == 0 else (1 if value % 2 == 0 else 2),
                     lit=True)
        quarters = self.rng.randint(0, hi * 4)
        whole, frac = divmod(quarters, 4)
        text = '%d.%s' % (whole, ['0', '25', '5', '75'][frac])
        if frac == 0 and self.chance(0.2):
            text = '%d.' % whole
        return E(text, T_REAL, PRIM, bound=quarters / 4.0, fb=0 if frac == 0 else (1 if frac == 2 else 2), lit=True)

    def gen_real(self, scope, depth, exact=True, limit=RB):
        for _ in range(8):
            e = self.try_real(scope, depth, exact)
            if e is not None and e.bound <= limit and (not e.exact or e.bound * (1 << e.fb) < EXACT):
                return e
        return self.real_literal(9) if exact else self.gen_int(scope, depth, limit=min(limit, VB))

    def try_real(self, scope, depth, exact):
        r = self.weighted([(3 if exact else 0, 'lit'), (5, 'ref'), (2, 'int'), (1 if depth < 3 else 0, 'neg'),
                           (5 if depth < 3 else 0, 'bin'), (0.5 if depth < 3 and exact else 0, 'pow'),
                           (1 if depth < 3 else 0, 'call')])
        if r == 'lit':
            return self.real_literal()
        if r == 'ref':
            got = self.ref(scope, lambda t: t.kind == 'real', write=False)
            if not got:
                return None
            text, t, v = got
            var_exact = v.exact or t is not v.ty
            if exact and not var_exact:
                return None
            return E(text, t, PRIM, bound=RB if var_exact else IB, fb=RFB, exact=var_exact, var=True)
        if r == 'int':
            e = self.gen_int(scope, depth + 1, limit=VB * 10)
            return e
        if r == 'neg':
            e = self.paren(self.gen_real(scope, depth + 1, exact, limit=IB), PRIM)
            return E('-' + e.text if not e.text.startswith('-') else '-(' + e.text + ')', e.ty, PRIM,
                     e.bound, e.fb, e.exact, lit=e.lit)
        if r == 'bin':
            op = self.weighted([(4, '+'), (3, '-'), (3, '*'), (0 if exact else 2, '/'), (1 if exact else 0, '/2')])
            if op == '/2':
                a = self.paren(self.gen_real(scope, depth + 1, exact), MUL)
                d = self.pick([2, 4])
                return E('%s / %d' % (a.text, d), T_REAL, MUL, bound=a.bound / d + 1, fb=a.fb + (1 if d == 2 else 2), exact=a.exact)
            a = self.gen_real(scope, depth + 1, exact, limit=IB)
            if op == '/':
                b = self.divisor(scope, depth)
            else:
                b = self.gen_real(scope, depth + 1, exact, limit=IB)
            level = ADD if op in '+-' else MUL
            a, b = self.paren(a, level), self.paren(b, level + 1)
            ex = a.exact and b.exact and op != '/'
            bound = {'+': a.bound + b.bound, '-': a.bound + b.bound, '*': a.bound * b.bound, '/': a.bound}[op]
            fb = a.fb + b.fb if op == '*' else max(a.fb, b.fb)
            return E('%s %s %s' % (a.text, op, b.text), T_REAL if (a.kind == 'real' or b.kind == 'real' or op == '/') else T_ENTERO,
                     level, bound=bound, fb=fb, exact=ex)
        if r == 'pow':
            a = self.paren(self.gen_real(scope, depth + 1, True, limit=12), PRIM)
            n = self.rng.randint(1, 2)
            return E('%s ^ %d' % (a.text, n), a.ty, POW, bound=max(1, a.bound ** n), fb=a.fb * n, exact=True)
        if r == 'call':
            return self.call_expr(scope, depth, lambda t: t.kind == 'real')
        return None

    def gen_char(self, scope, depth):
        r = self.weighted([(3, 'lit'), (4, 'ref'), (2, 'car'), (0.7 if depth < 3 else 0, 'call')])
        if r == 'ref':
            got = self.ref(scope, lambda t: t.kind == 'caracter', write=False)
            if got:
                return E(got[0], got[1], PRIM, var=True)
        if r == 'car':
            if self.feature('char-above-127', 0.06):
                return E('car(%d)' % self.rng.randint(128, 255), T_CAR, PRIM)
            if self.chance(0.1):
                return E('car(%d.%s)' % (self.rng.randint(48, 122), self.pick(['0', '25', '5', '75'])), T_CAR, PRIM)
            e = self.paren(self.gen_int(scope, depth + 1), MUL)
            k = self.rng.randint(2, 26)
            base = self.rng.randint(33 + k, 126 - k)
            return E('car(%d + %s %s %d)' % (base, e.text, self.kw('mod'), k), T_CAR, PRIM)
        if r == 'call':
            e = self.call_expr(scope, depth, lambda t: t.kind == 'caracter')
            if e:
                return e
        return self.char_literal()

    def char_literal(self):
        c = self.pick(LETTERS) if self.chance(0.85) else self.pick(' .,;:!?-_*+=<>()[]/#@&$%\\"')
        return E("'" + c + "'", T_CAR, PRIM, lit=True)

    def string_literal(self, maxlen=10):
        n = self.rng.randint(0, maxlen)
        chars = ''.join(self.pick(TEXT_CHARS) for _ in range(n))
        if self.chance(0.04):
            chars += self.pick(['%', '\\', "'", '%d'])
        return E('"' + chars + '"', Ty('cadena', length=len(chars)), PRIM, lit=True, strlen=len(chars))

    def gen_cadena(self, scope, depth):
        r = self.weighted([(3, 'lit'), (4, 'ref'), (3 if depth < 3 else 0, 'cat'), (0.8 if depth < 3 else 0, 'call')])
        if r == 'ref':
            got = self.ref(scope, lambda t: t.kind == 'cadena', write=False)
            if got:
                return E(got[0], got[1], PRIM, var=True, strlen=got[1].length)
        if r == 'cat':
            a = self.gen_cadena(scope, depth + 1)
            b = self.gen_cadena(scope, depth + 1)
            if b.concat and not self.feature('nested-concatenation', 0.3):
                b = self.string_literal(4)
            a, b = self.paren(a, ADD), self.paren(b, ADD + 1)
            if b.concat and 'nested-concatenation' in self.avoid and b.text.startswith('('):
                b = self.string_literal(4)
            return E('%s + %s' % (a.text, b.text), Ty('cadena', length=a.strlen + b.strlen), ADD,
                     concat=True, lit=a.lit and b.lit, strlen=a.strlen + b.strlen)
        if r == 'call':
            e = self.call_expr(scope, depth, lambda t: t.kind == 'cadena')
            if e:
                return e
        return self.string_literal()

    def gen_bool(self, scope, depth):
        r = self.weighted([(1.5, 'lit'), (3, 'ref'), (1 if depth < 3 else 0, 'no'), (2.5 if depth < 3 else 0, 'logic'),
                           (6 if depth < 3 else 0, 'rel'), (0.7 if depth < 3 else 0, 'call')])
        if r == 'ref':
            got = self.ref(scope, lambda t: t.kind == 'booleano', write=False)
            if got:
                return E(got[0], got[1], PRIM, var=True)
        if r == 'no':
            e = self.paren(self.gen_bool(scope, depth + 1), PRIM)
            return E(self.kw('no') + ' ' + e.text, T_BOOL, PRIM)
        if r == 'logic':
            op = self.pick(['y', 'o'])
            level = MUL if op == 'y' else ADD
            a = self.paren(self.gen_bool(scope, depth + 1), level)
            b = self.paren(self.gen_bool(scope, depth + 1), level + 1)
            return E('%s %s %s' % (a.text, self.kw(op), b.text), T_BOOL, level)
        if r == 'rel':
            return self.comparison(scope, depth)
        if r == 'call':
            e = self.call_expr(scope, depth, lambda t: t.kind == 'booleano')
            if e:
                return e
        return E(self.kw(self.pick(['verdadero', 'falso'])), T_BOOL, PRIM, lit=True)

    def comparison(self, scope, depth):
        kind = self.weighted([(4, 'entero'), (2, 'real'), (2, 'caracter'), (2, 'cadena'), (1, 'booleano')])
        op = self.pick(['<', '<=', '>', '>=', '=', '<>'])
        if kind == 'entero':
            a, b = self.gen_int(scope, depth + 1), self.gen_int(scope, depth + 1)
        elif kind == 'real':
            ex = self.chance(0.5)
            a = self.gen_real(scope, depth + 1, ex, limit=IB)
            b = self.gen_real(scope, depth + 1, ex, limit=IB) if not self.chance(0.3) else self.real_literal()
            if self.chance(0.5):
                a, b = b, a
        elif kind == 'caracter':
            a, b = self.gen_char(scope, depth + 1), self.gen_char(scope, depth + 1)
            if a.lit and b.lit and not self.feature('literal-comparison', 1.0):
                # The same letter through car is no literal.
                b = E('car(%d)' % ord(b.text[1]), T_CAR, PRIM)
        elif kind == 'cadena':
            a, b = self.gen_cadena(scope, depth + 1), self.gen_cadena(scope, depth + 1)
            if a.lit and b.lit and not self.feature('literal-comparison', 1.0):
                a = E('longitud(%s)' % a.text, T_ENTERO, PRIM, bound=a.strlen)
                b = E('longitud(%s)' % b.text, T_ENTERO, PRIM, bound=b.strlen)
            elif a.lit and b.concat and not b.lit and not self.feature('literal-before-concatenation', 1.0):
                a, b = b, a
                op = MIRROR[op]
        else:
            a, b = self.gen_bool(scope, depth + 1), self.gen_bool(scope, depth + 1)
            nested = self.feature('nested-comparison', 0.5)
            if not nested:
                if a.rel or (a.level == PRIM and a.text.startswith('(') and self.is_rel_text(a)):
                    a = E(self.pick(['verdadero', 'falso']), T_BOOL, PRIM, lit=True)
                if b.rel or (b.level == PRIM and b.text.startswith('(') and self.is_rel_text(b)):
                    b = E(self.pick(['verdadero', 'falso']), T_BOOL, PRIM, lit=True)
        a, b = self.paren(a, ADD), self.paren(b, ADD)
        e = E('%s %s %s' % (a.text, op, b.text), T_BOOL, REL, rel=True)
        return e

    @staticmethod
    def is_rel_text(e):
        return e.rel

    def gen_expr(self, scope, t, depth=0, exact=True):
        """An expression of a type compatible with t (scalars and cadena)."""
        k = t.kind
        if k == 'entero':
            return self.gen_int(scope, depth)
        if k == 'real':
            return self.gen_real(scope, depth, exact)
        if k == 'caracter':
            return self.gen_char(scope, depth)
        if k == 'booleano':
            return self.gen_bool(scope, depth)
        if k == 'cadena':
            return self.gen_cadena(scope, depth)
        raise ValueError(k)

    # ---- calls ----------------------------------------------------------------
    def callable_subs(self, scope, want_func):
        out = []
        for s in self.subs:
            if s.is_func != want_func or s.recursive or (self.initialising and s.is_func):
                continue
            if scope.sub is not None and scope.sub is s and not s.recursive:
                continue
            out.append(s)
        return out

    def call_expr(self, scope, depth, pred):
        subs = [s for s in self.callable_subs(scope, True) if pred(s.result) and s is not scope.sub]
        if not subs:
            return None
        s = self.pick(subs)
        args = self.arguments(scope, s, depth + 1)
        if args is None:
            return None
        t = s.result
        text = '%s(%s)' % (self.spell(s.name), ', '.join(args))
        if t.kind == 'entero':
            return E(text, t, PRIM, bound=VB)
        if t.kind == 'real':
            return E(text, t, PRIM, bound=RB, fb=RFB, exact=True)
        if t.kind == 'cadena':
            return E(text, t, PRIM, strlen=t.length)
        return E(text, t, PRIM)

    def arguments(self, scope, s, depth):
        """Argument texts for a call of s, or None when the scope cannot make them.

        The variables given as arguments are left in self.arg_refs, (text, type) each.
        """
        args, refs, given = [], [], []
        for p in s.params:
            if p.param == 'var':
                got = self.var_argument(scope, s, p, refs, given)
                if got is None:
                    return None
                args.append(got)
            else:
                a = self.value_argument(scope, s, p, depth, refs)
                if a is None:
                    return None
                args.append(a)
        self.arg_refs = refs
        return args

    def var_argument(self, scope, s, p, refs, given):
        def fits(t):
            if p.ty.kind == 'cadena':
                return t.kind == 'cadena' and (t.length == p.ty.length or mismatch)
            # A var parameter is the variable itself: the language refuses numbers of the other kind.
            if p.ty.kind in NUMERIC:
                return t.kind == p.ty.kind
            if loose and p.ty.kind == 'arreglo':
                return same_type(t, p.ty) and t.kind == 'arreglo'
            return same_layout(t, p.ty)
        mismatch = self.feature('var-cadena-length', 0.3)
        self.chance(0.1)  # once the entero-for-real choice; drawn still, so that seeds keep their programs
        self.chance(0.1)  # once an arreglo of other elements, which the language refuses; drawn still
        loose = False
        self.chance(0.15)  # once a choice of variables for var parameters; drawn still, so that seeds keep their programs
        # A variable also given to another var parameter of the call, or one the
        # subprogram names: both builds pass the variable itself.
        prefer = None
        if self.feature('var-shared', 0.35):
            reached = s.named | s.touches
            prefer = lambda v: v.name.lower() in given or (v.is_global and v.name.lower() in reached)
        for _ in range(6):
            used = []
            # A variable a funcion gets through a var parameter is named nowhere
            # else in its statement (the language refuses it: error 106).
            self.exclude_named = s.is_func
            try:
                got = self.ref(scope, fits, write=True, var_out=used, prefer=prefer)
            finally:
                self.exclude_named = False
            if not got:
                return None
            text, t, v = got
            if not fits(t):
                continue
            if p.ty.kind == 'real' and t.kind == 'real' and not v.exact and t is v.ty and p.exact:
                continue
            root = v.name.lower()
            if (p.ty.kind == 'cadena' and t.length != p.ty.length
                    and (root in given or (v.is_global and root in s.named | s.touches))
                    and not self.feature('var-cadena-length-shared', 1.0)):
                continue
            if s.is_func and len(re.findall(r'\b%s\b' % re.escape(root), text.lower())) > 1:
                continue
            refs.append((text, t))
            given.append(root)
            if s.is_func:
                self.stmt_reserved.add(root)
            return text
        return None

    def value_argument(self, scope, s, p, depth, refs):
        t = p.ty
        if t.kind == 'entero':
            return self.clamp(self.gen_int(scope, depth)).text
        if t.kind == 'real':
            return self.gen_real(scope, depth, exact=p.exact).text
        if t.kind in ('caracter', 'booleano'):
            return self.gen_expr(scope, t, depth).text
        # A value arreglo or cadena is the subprogram's own copy: it may also change the variable given.
        leak = self.feature('value-param-changed', 0.5)
        if t.kind == 'cadena':
            e = self.gen_cadena(scope, depth)
            if e.var:
                root = e.text.split('[')[0].split('.')[0].lower()
                if not leak and root in s.touches and root in scope.vars and scope.vars[root].is_global:
                    return self.string_literal().text
                refs.append((e.text, e.ty))
            return e.text
        # An arreglo of other elements is refused by the language (error 30); drawn still.
        loose = t.kind == 'arreglo' and self.chance(0.1) and False
        fits = (lambda u: compatible(u, t) and u.kind == t.kind) if loose else (lambda u: same_layout(u, t))
        used = []
        got = self.ref(scope, fits, write=False, var_out=used)
        if got and fits(got[1]):
            if t.kind == 'arreglo' and not leak and used[0].is_global and used[0].name.lower() in s.touches:
                return None
            refs.append((got[0], got[1]))
            return got[0]
        return None

    # ---- statements -------------------------------------------------------------
    def block(self, scope, depth, budget, loop_depth=0):
        """Statement lines (with indentation relative to the block) for about `budget` statements."""
        lines = []
        while budget > 0:
            used, more = self.statement(scope, depth, budget, loop_depth)
            lines += more
            budget -= max(1, used)
        return lines

    def statement(self, scope, depth, budget, loop_depth):
        can_nest = depth < 4 and budget >= 2
        kinds = [(8, 'assign'), (2 if can_nest else 0, 'si'), (1 if can_nest else 0, 'caso'),
                 (1.5 if can_nest and loop_depth < 2 else 0, 'loop'), (1.5, 'cadena-char'),
                 (1.2, 'composite'), (2 if scope.kind != 'func' else 0, 'escriba'),
                 (1.5 if scope.kind != 'func' else 0, 'call')]
        if scope.kind != 'main':
            kinds.append((1 if depth > 1 or scope.kind == 'proc' else 0, 'retorne'))
        what = self.weighted(kinds)
        outer = self.stmt_named, self.stmt_reserved
        self.stmt_named, self.stmt_reserved = set(), set()
        try:
            return self.statement_of_kind(what, scope, depth, budget, loop_depth)
        finally:
            self.stmt_named, self.stmt_reserved = outer

    def statement_of_kind(self, what, scope, depth, budget, loop_depth):
        try:
            if what == 'assign':
                return 1, self.assign(scope)
            if what == 'si':
                return self.si(scope, depth, budget, loop_depth)
            if what == 'caso':
                return self.caso(scope, depth, budget, loop_depth)
            if what == 'loop':
                return self.loop(scope, depth, budget, loop_depth)
            if what == 'cadena-char':
                return 1, self.cadena_char(scope)
            if what == 'composite':
                return 1, self.composite_assign(scope)
            if what == 'escriba':
                return 1, self.escriba(scope)
            if what == 'call':
                return 1, self.call_statement(scope)
            if what == 'retorne':
                return 1, ['si %s entonces' % self.gen_bool(scope, 1).text] + \
                    ['   ' + l for l in self.retorne(scope)] + [self.kw('fin si')]
        except NoChoice:
            pass
        return 1, []

    def trace(self, scope, text, t):
        """Lines that print a value just written, so that every step shows in the output."""
        if scope.kind == 'func':
            return []
        tag = self.next_tag()
        return self.dump(scope, text, t, tag, 0) + ['llamar nueva_linea']

    def dump(self, scope, text, t, tag, level):
        k = t.kind
        if k in PRINTABLE:
            return ['escriba "%s=", %s' % (tag, text) if level == 0 else 'escriba %s, " "' % text]
        if k == 'real':
            tmp = self.spell(scope.temp.name)
            return ['%s <- %s * 4' % (tmp, text), 'escriba "%s=", %s, " "' % (tag, tmp) if level == 0
                    else 'escriba %s, " "' % tmp]
        if k == 'registro':
            lines = ['escriba "%s={"' % tag] if level == 0 else ['escriba "{"']
            for f, ft in t.rec.fields:
                if ft.kind != 'archivo':
                    lines += self.dump(scope, text + '.' + f, ft, tag, level + 1)
            return lines + ['escriba "}"']
        if k == 'arreglo':
            if level + len(t.dims) > len(scope.dumpers):
                return []
            idx = [scope.dumpers[level + i].name for i in range(len(t.dims))]
            inner = self.dump(scope, text + '[' + ', '.join(idx) + ']', t.elem, tag, level + len(t.dims))
            lines = ['escriba "%s=["' % tag] if level == 0 else ['escriba "["']
            for i, d in enumerate(t.dims):
                lines.append('   ' * i + 'para %s <- 1 hasta %d haga' % (idx[i], d))
            lines += ['   ' * len(t.dims) + l for l in inner]
            for i in reversed(range(len(t.dims))):
                lines.append('   ' * i + self.kw('fin para'))
            return lines + ['escriba "]"']
        return []

    def assign(self, scope):
        got = self.ref(scope, lambda t: t.kind in ('entero', 'real', 'caracter', 'booleano', 'cadena'), write=True,
                       var_out=[])
        if not got:
            raise NoChoice
        text, t, v = got
        if t.kind == 'entero':
            if self.chance(0.15):
                e = self.gen_real(scope, 0, exact=self.chance(0.5), limit=VB)
            else:
                e = self.clamp(self.gen_int(scope, 0))
        elif t.kind == 'real':
            exact = v.exact or t is not v.ty
            e = self.gen_real(scope, 0, exact=exact, limit=RB if exact else IB)
            if exact and (not e.exact or e.fb > RFB or e.bound > RB):
                e = self.real_literal()
        else:
            e = self.gen_expr(scope, t)
        return ['%s <- %s' % (text, e.text)] + self.trace(scope, text, t)

    def composite_assign(self, scope):
        """A whole arreglo, registro or cadena assigned at once."""
        got = self.ref(scope, lambda t: t.kind in ('arreglo', 'registro', 'cadena'), write=True)
        if not got:
            raise NoChoice
        text, t, v = got
        if t.kind == 'cadena':
            e = self.gen_cadena(scope, 0)
            return ['%s <- %s' % (text, e.text)] + self.trace(scope, text, t)
        loose = t.kind == 'arreglo' and self.feature('array-layout-mismatch', 0.1)
        src = self.ref(scope, lambda u: (same_layout(u, t) or (loose and compatible(u, t) and u.kind == t.kind))
                       and not holds_file(u), write=False)
        if t.kind == 'registro' and self.chance(0.3):
            fs = [s for s in self.callable_subs(scope, True) if s.result.kind == 'registro' and s.result.rec is t.rec
                  and s is not scope.sub]
            if fs:
                s = self.pick(fs)
                args = self.arguments(scope, s, 1)
                if args is not None:
                    return ['%s <- %s(%s)' % (text, s.name, ', '.join(args))] + self.trace(scope, text, t)
        if t.kind == 'arreglo' and self.chance(0.3):
            fs = [s for s in self.callable_subs(scope, True) if s.result.kind == 'arreglo' and same_layout(s.result, t)
                  and s is not scope.sub]
            if fs:
                s = self.pick(fs)
                args = self.arguments(scope, s, 1)
                if args is not None:
                    return ['%s <- %s(%s)' % (text, s.name, ', '.join(args))] + self.trace(scope, text, t)
        if not src or holds_file(t) or src[0] == text:
            raise NoChoice
        return ['%s <- %s' % (text, src[0])] + self.trace(scope, text, t)

    def cadena_char(self, scope):
        """Read or write one letter of a cadena inside its text (guarded by its length)."""
        got = self.ref(scope, lambda t: t.kind == 'cadena', write=True)
        if not got:
            raise NoChoice
        text, t, v = got
        if self.feature('cadena-write-past-length', 0.15):
            k = self.rng.randint(1, t.length)
            c = self.gen_char(scope, 1)
            return ['%s[%d] <- %s' % (text, k, c.text)] + self.trace(scope, text, t)
        iv = self.small_int_var(scope) or str(self.rng.randint(0, 9))
        lon = '%s(%s)' % (self.kw('longitud'), text)
        pos = '1 + (%s * %s) %s %s' % (iv, iv, self.kw('mod'), lon)
        if self.chance(0.5):
            c = self.gen_char(scope, 1)
            body = ['%s[%s] <- %s' % (text, pos, c.text)] + self.trace(scope, text, t)
        else:
            tgt = self.ref(scope, lambda u: u.kind == 'caracter', write=True)
            if not tgt:
                raise NoChoice
            body = ['%s <- %s[%s]' % (tgt[0], text, pos)] + self.trace(scope, tgt[0], tgt[1])
        return ['si %s > 0 entonces' % lon] + ['   ' + l for l in body] + [self.kw('fin si')]

    def escriba(self, scope):
        items = []
        for _ in range(self.rng.randint(1, 4)):
            k = self.weighted([(3, 'entero'), (2, 'caracter'), (3, 'booleano'), (3, 'cadena')])
            items.append(self.gen_expr(scope, Ty(k), 1).text)
        return ['escriba "%s:", %s' % (self.next_tag(), ', '.join(items)), 'llamar nueva_linea']

    def call_statement(self, scope):
        subs = self.callable_subs(scope, False)
        if scope.kind == 'proc':
            subs = [s for s in subs if s is not scope.sub and s.touches <= scope.sub.touches]
        if self.chance(0.15):
            subs = [s for s in self.callable_subs(scope, True) if s is not scope.sub]
        if not subs:
            raise NoChoice
        s = self.pick(subs)
        args = self.arguments(scope, s, 1)
        if args is None:
            raise NoChoice
        call = '%s %s' % (self.kw('llamar'), self.spell(s.name))
        if s.params:
            call += '(%s)' % ', '.join(args)
        # The variables given are shown after the call: what the call did to them is part of its meaning.
        lines = [call]
        for text, t in self.arg_refs:
            lines += self.trace(scope, text, t)
        return lines

    def body(self, scope, depth, budget, loop_depth):
        return ['   ' + l for l in self.block(scope, depth + 1, budget, loop_depth)]

    def si(self, scope, depth, budget, loop_depth):
        cond = self.gen_bool(scope, 0)
        nb = self.rng.randint(1, min(4, budget - 1))
        lines = ['%s %s %s' % (self.kw('si'), cond.text, self.kw('entonces'))] + self.body(scope, depth, nb, loop_depth)
        used = nb + 1
        if self.chance(0.5):
            ne = self.rng.randint(0, 3)
            lines += [self.kw('sino')] + self.body(scope, depth, ne, loop_depth)
            used += ne
        return used, lines + [self.kw('fin si')]

    def caso(self, scope, depth, budget, loop_depth):
        kind = self.weighted([(3, 'entero'), (2, 'caracter'), (1, 'real')])
        got = self.ref(scope, lambda t: t.kind == kind, write=False)
        if not got:
            raise NoChoice
        text, t, v = got
        lines = ['%s %s' % (self.kw('caso'), text)]
        used = 1
        taken = []
        for _ in range(self.rng.randint(1, 4)):
            labels = []
            for _ in range(self.weighted([(5, 1), (2, 2), (1, 3)])):
                lab = self.case_label(kind, taken)
                if lab:
                    labels.append(lab)
            if not labels:
                continue
            nb = self.rng.randint(0, 2)
            lines.append('   %s:' % ', '.join(labels))
            lines += ['   ' + l for l in self.body(scope, depth + 1, nb, loop_depth)]
            used += nb
        if len(lines) == 1:
            raise NoChoice
        if self.chance(0.5):
            nb = self.rng.randint(0, 2)
            lines.append('   %s:' % self.kw('sino'))
            lines += ['   ' + l for l in self.body(scope, depth + 1, nb, loop_depth)]
            used += nb
        return used, lines + [self.kw('fin caso')]

    def case_label(self, kind, taken):
        """A label whose values no earlier label of the caso takes."""
        for _ in range(10):
            if kind == 'entero':
                lo = self.rng.randint(-2, 12) if self.chance(0.5) else self.rng.randint(0, VB)
                lo = abs(lo)
                hi = lo + self.rng.randint(1, 5) if self.chance(0.3) else lo
                vals, fmt = (lo, hi), str
            elif kind == 'caracter':
                a = self.rng.randint(ord('0'), ord('z'))
                b = a + self.rng.randint(1, 8) if self.chance(0.3) else a
                b = min(b, ord('z'))
                if chr(a) in "'\\" or chr(b) in "'\\":
                    continue
                vals, fmt = (a, b), lambda x: "'%s'" % chr(x)
            else:
                a = self.rng.randint(0, 40) / 4.0
                b = a + self.rng.randint(1, 8) / 4.0 if self.chance(0.3) else a
                vals, fmt = (a, b), lambda x: repr(float(x))
            if any(not (vals[1] < t0 or vals[0] > t1) for t0, t1 in taken):
                continue
            taken.append(vals)
            if vals[0] == vals[1]:
                return fmt(vals[0])
            return '%s -> %s' % (fmt(vals[0]), fmt(vals[1]))
        return None

    def free_counter(self, scope):
        free = [c for c in scope.counters if c.name.lower() not in scope.busy]
        if not free:
            raise NoChoice
        return self.pick(free)

    def loop(self, scope, depth, budget, loop_depth):
        kind = self.weighted([(3, 'para'), (2, 'mientras'), (2, 'repita')])
        c = self.free_counter(scope)
        key = c.name.lower()
        n = self.rng.randint(0, 4) if kind != 'repita' else self.rng.randint(1, 4)
        nb = self.rng.randint(1, min(4, budget - 1))
        cn = self.spell(c.name)
        if kind == 'para':
            lo = self.rng.randint(-1, 2)
            hi_text, hi = str(lo + n - 1), lo + n - 1
            busy = [(k, r) for k, r in scope.busy.items() if r[0] >= 0 and r[1] <= 4]
            r = self.rng.random()
            if r < 0.25 and busy:
                k, (blo, bhi) = self.pick(busy)
                hi_text, hi = self.spell(scope.vars[k].name), bhi
            elif r < 0.4:
                e = self.paren(self.gen_int(scope, 1), MUL)
                m = self.rng.randint(1, 4)
                hi_text, hi = '%d + %s %s %d' % (lo, e.text, self.kw('mod'), m), lo + m - 1
            scope.busy[key] = (lo, max(lo, hi))
            inner = self.body(scope, depth, nb, loop_depth + 1)
            del scope.busy[key]
            return nb + 1, ['%s %s <- %d %s %s %s' % (self.kw('para'), cn, lo, self.kw('hasta'), hi_text, self.kw('haga'))] \
                + inner + [self.kw('fin para')]
        scope.busy[key] = (0, max(0, n - 1))
        inner = self.body(scope, depth, nb, loop_depth + 1)
        del scope.busy[key]
        step = '   %s <- %s + 1' % (cn, cn)
        extra = ''
        if self.chance(0.3):
            extra = ' %s %s' % (self.kw('y') if kind == 'mientras' else self.kw('o'),
                                self.paren(self.gen_bool(scope, 1), MUL + 1 if kind == 'mientras' else ADD + 1).text)
        if kind == 'mientras':
            cond = self.pick(['%s < %d' % (cn, n), '%d > %s' % (n, cn), '%s <= %d' % (cn, n - 1)])
            if extra:
                cond = '(%s)%s' % (cond, extra)
            return nb + 2, ['%s <- 0' % cn, '%s %s %s' % (self.kw('mientras'), cond, self.kw('haga'))] + inner + \
                [step, self.kw('fin mientras')]
        cond = self.pick(['%s >= %d' % (cn, n), '%s = %d' % (cn, n), '%s > %d' % (cn, n - 1)])
        if extra:
            cond = '(%s)%s' % (cond, extra)
        return nb + 2, ['%s <- 0' % cn, self.kw('repita')] + inner + [step, '%s %s' % (self.kw('hasta'), cond)]

    def retorne(self, scope):
        s = scope.sub
        t = s.result
        if t is None:
            return [self.kw('retorne')]
        if t.kind == 'entero':
            e = self.clamp(self.gen_int(scope, 0))
        elif t.kind == 'real':
            e = self.gen_real(scope, 0, exact=True)
            if not e.exact or e.fb > RFB or e.bound > RB:
                e = self.real_literal()
        elif t.kind in ('caracter', 'booleano', 'cadena'):
            e = self.gen_expr(scope, t)
        else:
            got = self.ref(scope, lambda u: same_layout(u, t), write=False, roles=('normal',))
            if not got or not same_layout(got[1], t):
                raise NoChoice
            e = E(got[0], t, PRIM)
        return ['%s %s' % (self.kw('retorne'), e.text)]

    # ---- initialisation ---------------------------------------------------------
    def init_var(self, scope, v):
        """Lines that give every part of v a value."""
        return self.init_ref(scope, self.spell(v.name), v.ty, v)

    def init_ref(self, scope, text, t, v, nested=False):
        k = t.kind
        if k == 'entero':
            return ['%s <- %s' % (text, self.clamp(self.gen_int(scope, 1)).text)]
        if k == 'real':
            exact = v.exact or nested
            e = self.gen_real(scope, 1, exact=exact) if self.chance(0.5) else self.real_literal()
            if exact and (not e.exact or e.fb > RFB or e.bound > RB):
                e = self.real_literal()
            return ['%s <- %s' % (text, e.text)]
        if k in ('caracter', 'booleano', 'cadena'):
            return ['%s <- %s' % (text, self.gen_expr(scope, t, 2).text)]
        if k == 'registro':
            out = []
            for f, ft in t.rec.fields:
                out += self.init_ref(scope, text + '.' + f, ft, v, True)
            return out
        if k == 'arreglo':
            free = [c for c in scope.counters if c.name.lower() not in scope.busy]
            if len(t.dims) > len(free):
                raise NoChoice
            idx = [c.name for c in free[:len(t.dims)]]
            lines = []
            for i, d in enumerate(t.dims):
                lines.append('   ' * i + 'para %s <- 1 hasta %d haga' % (idx[i], d))
            # The element's value may use the indexes, so that elements differ.
            for i, d in enumerate(t.dims):
                scope.busy[idx[i].lower()] = (1, d)
            try:
                inner = self.init_ref(scope, text + '[' + ', '.join(idx) + ']', t.elem, v, True)
            finally:
                for i in range(len(t.dims)):
                    del scope.busy[idx[i].lower()]
            lines += ['   ' * len(t.dims) + l for l in inner]
            for i in reversed(range(len(t.dims))):
                lines.append('   ' * i + self.kw('fin para'))
            return lines
        return []

    def init_scope(self, scope, variables):
        lines = ['%s <- 0' % c.name for c in scope.counters + scope.dumpers + [scope.temp]]
        # Initialise in an order where a value only uses variables already set.
        ready = {c.name.lower() for c in scope.counters + scope.dumpers + [scope.temp]}
        saved = scope.vars
        for v in variables:
            scope.vars = {k: x for k, x in saved.items() if k in ready or (x.param is not None)
                          or (x.is_global and scope.kind != 'main')}
            lines += self.init_var(scope, v)
            ready.add(v.name.lower())
        scope.vars = saved
        return lines

    # ---- subprograms ------------------------------------------------------------
    def param_type(self):
        r = self.rng.random()
        if r < 0.6:
            return self.maybe_named(self.scalar_type())
        if r < 0.85:
            return self.maybe_named(self.array_type())
        if self.records:
            return self.maybe_named(self.record_type())
        return Ty('entero')

    def subprogram(self, is_func):
        name = None
        taken = {x.name.lower() for x in self.subs}
        if self.feature('subprogram-named-like-variable', 0.04):
            name = self.shared_name([g.name for g in self.globals if g.role == 'normal' and g.name.lower() not in taken])
        if self.feature('subprogram-named-like-type', 0.03) and not name:
            name = self.shared_name([r.name for r in self.records if r.name.lower() not in taken])
        s = Sub(name or self.fresh('calc' if is_func else 'proc', risky=0.02), is_func)
        scope = Scope('func' if is_func else 'proc', s)
        scope.values_writable = self.feature('value-param-changed', 0.5)
        movable = [g for g in self.globals if g.role == 'normal' and not holds_file(g.ty)]
        for g in movable:
            if self.chance(0.35):
                s.touches.add(g.name.lower())
        for c in self.subs:
            if not c.is_func and not is_func and self.chance(0.5):
                s.touches |= c.touches
        lines = []
        pnames = set()
        for _ in range(self.rng.randint(0, 4)):
            t = self.param_type()
            byref = self.chance(0.35)
            globals_free = [g.name for g in self.globals if g.role == 'normal' and g.name.lower() not in pnames]
            if globals_free and self.chance(0.08):
                name = self.pick(globals_free)      # a parameter hides the global of its name
            else:
                name = self.fresh(risky=0.05)
            pnames.add(name.lower())
            p = Var(name, t, param='var' if byref else 'val')
            if t.kind == 'real':
                p.exact = self.chance(0.7)
            s.params.append(p)
        if is_func:
            r = self.rng.random()
            if r < 0.3:
                s.result = T_ENTERO
            elif r < 0.45:
                s.result = T_REAL
            elif r < 0.55:
                s.result = T_CAR
            elif r < 0.7:
                s.result = T_BOOL
            elif r < 0.85:
                s.result = self.maybe_named(Ty('cadena', length=self.rng.randint(1, 20)))
            elif r < 0.93 and self.records:
                s.result = self.maybe_named(self.record_type())
            else:
                arr = self.array_type()
                if self.feature('array-function-result', 1.0):
                    s.result = self.maybe_named(arr)
                else:
                    s.result = T_ENTERO
        head = '%s %s' % (self.kw('funcion') if is_func else self.kw('procedimiento'), s.name)
        if s.params:
            head += '(%s)' % ', '.join(('var ' if p.param == 'var' else '') + p.ty.source_text() + ' ' + p.name
                                       for p in s.params)
        if is_func:
            head += ': ' + s.result.source_text()
        lines.append(head)
        # Globals it reaches: every one for reading in a function (it writes none).
        for g in self.globals:
            if g.role != 'normal':
                continue
            if is_func or g.name.lower() in s.touches:
                scope.vars[g.name.lower()] = g
        if is_func:
            s.touches = {g.name.lower() for g in self.globals if g.role == 'normal'}
        for p in s.params:
            scope.vars[p.name.lower()] = p
        shadow = []
        shadows = [g.name for g in self.globals if g.role == 'normal' and g.name.lower() not in pnames]
        decl, made = self.declare_vars(scope, self.rng.randint(0, 3), '   ', False, [p.ty for p in s.params], shadows)
        lines += decl
        lines.append(self.kw('inicio'))
        body = self.init_scope(scope, made)
        # Value parameters are the subprogram's own: it may change them.
        budget = self.rng.randint(2, 7)
        body += self.block(scope, 1, budget)
        if is_func:
            try:
                body += self.retorne(scope)
            except NoChoice:
                return None
        lines += ['   ' + l for l in body]
        lines.append(self.kw('fin'))
        del shadow
        # The program variables its text names (a local of the same name counts
        # too), with those of the subprograms it calls.
        words = {w.lower() for l in body for w in re.findall(r'[A-Za-z_][A-Za-z_0-9]*', l)}
        s.named = words & {g.name.lower() for g in self.globals}
        for c in self.subs:
            if c.name.lower() in words:
                s.named |= c.named
        return s, lines

    def recursive_function(self):
        s = Sub(self.fresh('rec', risky=0), True)
        n, acc = self.fresh('n', risky=0), self.fresh('acc', risky=0)
        s.params = [Var(n, T_ENTERO, param='val'), Var(acc, T_ENTERO, param='val')]
        s.result = T_ENTERO
        s.recursive = True
        mul = self.rng.randint(2, 7)
        lines = ['%s %s(entero %s, entero %s): entero' % (self.kw('funcion'), s.name, n, acc),
                 self.kw('inicio'),
                 '   si %s <= 0 entonces' % n,
                 '      retorne %s' % acc,
                 '   fin si',
                 '   retorne %s(%s - 1, (%s * %d + %s) mod 997)' % (self.spell(s.name), n, acc, mul, n),
                 self.kw('fin')]
        return s, lines

    def recursive_procedure(self):
        s = Sub(self.fresh('baja', risky=0), False)
        n = self.fresh('n', risky=0)
        s.params = [Var(n, T_ENTERO, param='val')]
        lines = ['%s %s(entero %s)' % (self.kw('procedimiento'), s.name, n),
                 self.kw('inicio'),
                 '   si %s > 0 entonces' % n,
                 '      escriba "%s:", %s, " "' % (self.next_tag(), n),
                 '      llamar %s(%s - %d)' % (s.name, n, self.rng.randint(1, 2)),
                 '   sino',
                 '      llamar nueva_linea',
                 '   fin si',
                 self.kw('fin')]
        return s, lines

    # ---- files ------------------------------------------------------------------
    def file_section(self, scope):
        """Write values to a file, read them back and print them."""
        self.files += 1
        if self.chance(0.5):
            return self.text_file(scope)
        return self.typed_file(scope)

    def file_var(self, scope, t):
        name = self.fresh('arch', risky=0)
        tname = self.fresh('TArch', risky=0)
        v = Var(name, t.named(tname))
        v.is_global = True
        return tname, v

    def text_file(self, scope):
        tname, f = self.file_var(scope, Ty('archivo', mode='texto'))
        path = 'd%d.txt' % self.files
        fn = f.name
        kinds = [self.weighted([(3, 'entero'), (2, 'cadena'), (2, 'caracter'), (2, 'booleano'), (1, 'real')])
                 for _ in range(self.rng.randint(1, 5))]
        lines = ['abrir "%s" como %s para escritura' % (path, fn)]
        for k in kinds:
            lines.append('escribir %s, %s' % (fn, self.file_value(scope, k)))
        lines.append('cerrar %s' % fn)
        if self.chance(0.3):
            # Reopened for both, a value added at the end.
            lines.append('abrir "%s" como %s para lectura, escritura' % (path, fn))
            lines.append('llamar ir_a_fin(%s)' % fn)
            lines.append('escribir %s, %s' % (fn, self.file_value(scope, kinds[0])))
            lines.append('cerrar %s' % fn)
            kinds.append(kinds[0])
        mode = self.pick(['', ' para lectura', ' para lectura, escritura'])
        lines.append('abrir "%s" como %s%s' % (path, fn, mode))
        first = None
        for k in kinds:
            got = self.ref(scope, lambda t: t.kind == k and (k != 'real'), write=True)
            if k == 'real':
                tmp = [v for v in scope.visible() if v.role == 'normal' and v.ty.kind == 'real' and v.exact
                       and v.name.lower() not in scope.frozen]
                got = (self.spell(tmp[0].name), tmp[0].ty, tmp[0]) if tmp else None
            if not got:
                lines.append('cerrar %s' % fn)
                return [], tname, f, lines
            lines.append('leer %s, %s' % (fn, got[0]))
            lines += self.trace(scope, got[0], got[1])
            first = first or got
        if self.chance(0.3):
            lines.append('llamar ir_a_inicio(%s)' % fn)
            lines.append('leer %s, %s' % (fn, first[0]))
            lines += self.trace(scope, first[0], first[1])
        if self.chance(0.5):
            lines.append('escriba "%s:", fda(%s)' % (self.next_tag(), fn))
            lines.append('llamar nueva_linea')
        lines.append('cerrar %s' % fn)
        return [], tname, f, lines

    def file_value(self, scope, k):
        if k == 'real':
            return self.real_literal().text
        if k == 'entero':
            return self.clamp(self.gen_int(scope, 1)).text
        return self.gen_expr(scope, Ty(k), 1).text

    def typed_file(self, scope):
        elems = [Ty('entero'), Ty('caracter'), Ty('booleano'), Ty('cadena', length=self.rng.randint(1, 8)),
                 Ty('real'), Ty('arreglo', dims=[self.rng.randint(1, 3)], elem=self.scalar_type(False))]
        if self.records:
            elems += [self.record_type()] * 2
        et = self.pick(elems)
        if et.kind == 'arreglo' and et.elem.kind == 'real':
            et.elem = Ty('entero')
        tname, f = self.file_var(scope, Ty('archivo', mode='tipado', felem=et))
        fn = f.name
        path = 'd%d.dat' % self.files
        own = []
        got = self.ref(scope, lambda t: same_type(t, et) and not holds_file(t) and (t.kind != 'real' or et.kind == 'real'),
                       write=True, roles=('normal',))
        if not got or not same_type(got[1], et) or self.chance(0.4):
            # A variable of the section's own, set before it is read.
            v = Var(self.fresh('dato', risky=0), self.maybe_named(et))
            own.append(v)
            got = (v.name, et, v)
        target = got[0]
        count = self.rng.randint(1, 4)
        lines = ['abrir "%s" como %s para %s' % (path, fn, self.pick(['escritura', 'escritura, lectura']))]
        c = self.free_counter(scope)
        cn = c.name
        scope.busy[c.name.lower()] = (1, count)
        lines.append('para %s <- 1 hasta %d haga' % (cn, count))
        if et.kind in ('entero', 'caracter', 'booleano', 'cadena', 'real'):
            if et.kind == 'real':
                e = self.gen_real(scope, 1, exact=True)
                if not e.exact or e.fb > RFB or e.bound > RB:
                    e = self.real_literal()
            else:
                e = self.gen_expr(scope, et, 1)
            if et.kind == 'entero':
                e = self.clamp(e)
            lines.append('   escribir %s, %s' % (fn, e.text))
        else:
            lines += ['   ' + l for l in self.init_ref(scope, target, et, got[2], True)]
            lines.append('   escribir %s, %s' % (fn, target))
        lines.append(self.kw('fin para'))
        del scope.busy[c.name.lower()]
        lines.append('escriba "%s:", posicion_actual(%s)' % (self.next_tag(), fn))
        lines.append('llamar nueva_linea')
        lines.append('cerrar %s' % fn)
        lines.append('abrir "%s" como %s%s' % (path, fn, self.pick(['', ' para lectura', ' para lectura, escritura'])))
        if self.chance(0.6):
            k = self.rng.randint(1, count)
            lines.append('llamar ir_a(%s, %d)' % (fn, k))
            lines.append('leer %s, %s' % (fn, target))
            lines += self.trace(scope, target, et)
            lines.append('escriba "%s:", posicion_actual(%s), fda(%s)' % (self.next_tag(), fn, fn))
            lines.append('llamar nueva_linea')
            lines.append('llamar ir_a_inicio(%s)' % fn)
        lines.append('mientras no fda(%s) haga' % fn)
        lines.append('   leer %s, %s' % (fn, target))
        lines += ['   ' + l for l in self.trace(scope, target, et)]
        lines.append(self.kw('fin mientras'))
        if self.chance(0.4):
            lines.append('llamar ir_a_fin(%s)' % fn)
            lines.append('escriba "%s:", posicion_actual(%s)' % (self.next_tag(), fn))
            lines.append('llamar nueva_linea')
        lines.append('cerrar %s' % fn)
        return own, tname, f, lines

    def writer(self):
        """A procedure that writes to a text file given as a parameter, with the file's type and variable."""
        tname, f = self.file_var(None, Ty('archivo', mode='texto'))
        s = Sub(self.fresh('guarda', risky=0), False)
        n, t = self.fresh('n', risky=0), self.fresh('s', risky=0)
        byref = self.chance(0.5)
        fp = self.fresh('a', risky=0)
        s.params = [Var(fp, f.ty, param='var' if byref else 'val'), Var(n, T_ENTERO, param='val'),
                    Var(t, Ty('cadena', length=8), param='val')]
        lines = ['%s %s(%s%s %s, entero %s, cadena[8] %s)' % (self.kw('procedimiento'), s.name, 'var ' if byref else '',
                                                              tname, fp, n, t),
                 self.kw('inicio'), '   escribir %s, %s' % (fp, n), '   escribir %s, %s' % (fp, t), self.kw('fin')]
        return s, tname, f, lines

    def writer_section(self, scope, s, f):
        self.files += 1
        path = 'd%d.txt' % self.files
        count = self.rng.randint(1, 3)
        lines = ['abrir "%s" como %s para escritura' % (path, f.name)]
        for _ in range(count):
            lines.append('llamar %s(%s, %s, %s)' % (s.name, f.name, self.clamp(self.gen_int(scope, 1)).text,
                                                    self.gen_cadena(scope, 1).text))
        lines.append('cerrar %s' % f.name)
        lines.append('abrir "%s" como %s' % (path, f.name))
        ints = self.ref(scope, lambda t: t.kind == 'entero', write=True)
        strs = self.ref(scope, lambda t: t.kind == 'cadena', write=True)
        if not ints or not strs:
            return lines + ['cerrar %s' % f.name]
        for _ in range(count):
            lines.append('leer %s, %s' % (f.name, ints[0]))
            lines += self.trace(scope, ints[0], ints[1])
            lines.append('leer %s, %s' % (f.name, strs[0]))
            lines += self.trace(scope, strs[0], strs[1])
        return lines + ['cerrar %s' % f.name]

    # ---- console input ------------------------------------------------------------
    def lea(self, scope):
        refs = []
        for _ in range(self.rng.randint(1, 3)):
            got = self.ref(scope, lambda t: t.kind in ('entero', 'real', 'caracter', 'booleano', 'cadena'), write=True)
            if got:
                refs.append(got)
        if not refs:
            return []
        lines = ['%s %s' % (self.kw('lea'), ', '.join(r[0] for r in refs))]
        for text, t, v in refs:
            self.inputs.append(self.input_value(t, v))
            lines += self.trace(scope, text, t)
        return lines

    def input_value(self, t, v):
        k = t.kind
        if k == 'entero':
            return str(self.rng.randint(-VB, VB))
        if k == 'real':
            q = self.rng.randint(-RB * 4, RB * 4) / 4.0
            return ('%g' % q) if self.chance(0.2) else repr(q)
        if k == 'caracter':
            return self.pick(LETTERS)
        if k == 'booleano':
            return self.pick(['0', '1'])
        n = self.rng.randint(0, t.length + (3 if self.chance(0.2) else 0))
        return ''.join(self.pick(TEXT_CHARS.strip()) for _ in range(n))

    # ---- the program ------------------------------------------------------------
    def program(self):
        out = self.out
        out.append('// programa %s' % 'generado')
        self.declare_types()
        main = Scope('main')
        decl, made = self.declare_vars(main, self.rng.randint(3, 9), '', True)
        self.globals = main.visible()
        files_decl = []
        subs_text = []
        writer = None
        if self.chance(0.2):
            s, tname, f, lines = self.writer()
            writer = (s, f)
            files_decl.append('tipo %s es archivo secuencial' % tname)
            decl.append('%s %s' % (tname, f.name))
            subs_text += lines
        if self.chance(0.3):
            s, lines = self.recursive_function()
            self.subs.append(s)
            subs_text += lines
        if self.chance(0.2):
            s, lines = self.recursive_procedure()
            self.subs.append(s)
            subs_text += lines
        for _ in range(self.rng.randint(0, 5)):
            got = self.subprogram(self.chance(0.5))
            if got:
                s, lines = got
                self.subs.append(s)
                subs_text += lines
        # Functions read globals: none is called before every global has its value.
        self.initialising = True
        main_lines = self.init_scope(main, made)
        self.initialising = False
        # Show the starting values, then run the steps.
        for v in made:
            main_lines += self.trace(main, v.name, v.ty)
        steps = self.rng.randint(6, 16)
        file_sections = []
        for i in range(steps):
            r = self.rng.random()
            if r < 0.12:
                main_lines += self.lea(main)
            elif r < 0.2:
                if writer and self.chance(0.3):
                    main_lines += self.writer_section(main, *writer)
                    continue
                try:
                    own, tname, f, lines = self.file_section(main)
                except NoChoice:
                    continue
                if lines:
                    file_sections.append((tname, f))
                    decl += ['%s %s' % (v.ty.source_text(), v.name) for v in own]
                    main_lines += lines
            elif r < 0.25:
                rs = [s for s in self.subs if s.recursive]
                if rs:
                    s = self.pick(rs)
                    if s.is_func:
                        got = self.ref(main, lambda t: t.kind == 'entero', write=True)
                        if got:
                            main_lines += ['%s <- %s(%d, %d)' % (got[0], s.name, self.rng.randint(0, 8),
                                                                 self.rng.randint(0, 50))]
                            main_lines += self.trace(main, got[0], got[1])
                    else:
                        main_lines += ['llamar %s(%d)' % (s.name, self.rng.randint(0, 6))]
            else:
                used, lines = self.statement(main, 1, self.rng.randint(1, 5), 0)
                main_lines += lines
        for tname, f in file_sections:
            t = f.ty
            files_decl.append('tipo %s es %s' % (tname, t.written()))
        decl += ['%s %s' % (tname, f.name) for tname, f in file_sections]
        type_end = len(out)
        text = out[:type_end] + files_decl + decl + subs_text + [self.kw('inicio')] + \
            ['   ' + l for l in main_lines] + [self.kw('fin')]
        return '\n'.join(self.decorate(text)) + '\n', ''.join(x + '\n' for x in self.inputs)

    JOINABLE = re.compile(r'.*(\b(entonces|haga|repita|inicio|sino)|:)$', re.IGNORECASE)
    COMPOUND = re.compile(r'^(si|mientras|para|repita|caso|fin|final|hasta|sino|inicio)\b', re.IGNORECASE)

    def decorate(self, lines):
        """Comments, blank lines, `final` for `fin`, and first statements on their keyword's line."""
        out = []
        i = 0
        while i < len(lines):
            line = lines[i]
            lead = line[:len(line) - len(line.lstrip())]
            body = line.strip()
            if self.chance(0.03):
                out.append('')
            if self.chance(0.02):
                out.append(lead + self.pick(['// ', '/* ']) + self.comment_text() + ('' if out and out[-1].endswith('*/') else ''))
                if out[-1].lstrip().startswith('/*'):
                    out[-1] += ' */' if self.chance(0.5) else '\n' + lead + self.comment_text() + ' */'
            if body.lower() == 'fin' and self.chance(0.1):
                line = lead + 'final'
            nxt = lines[i + 1] if i + 1 < len(lines) else ''
            after = lines[i + 2] if i + 2 < len(lines) else ''
            indent_of = lambda s: len(s) - len(s.lstrip())
            if (self.JOINABLE.match(body) and nxt.strip() and indent_of(nxt) > indent_of(line)
                    and indent_of(after) <= indent_of(nxt) and not self.COMPOUND.match(nxt.strip())
                    and not nxt.strip().endswith(':') and self.chance(0.1)):
                line = line + ' ' + nxt.strip()
                i += 1
            if self.chance(0.03):
                line += '   // ' + self.comment_text()
            out.append(line)
            i += 1
        return out

    def comment_text(self):
        words = WORDS + sorted(KEYWORDS) + ['"', "'", '->', '<-', '*', '/', 'ñ', 'á']
        return ' '.join(self.pick(words) for _ in range(self.rng.randint(0, 5)))


class NoChoice(Exception):
    """The scope offers nothing for the statement drawn; another is drawn."""


def generate(seed, avoid=(), used=None):
    """(program text, input text) for a seed; `used` (a set) receives the features it uses."""
    g = Generator(seed, avoid)
    program = g.program()
    if used is not None:
        used |= g.used
    return program


def read_known(path):
    """Feature names listed in a known-faults file (first word of each line)."""
    names = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                names.append(line.split()[0])
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('seed', type=int)
    ap.add_argument('--avoid', nargs='*', default=[], choices=sorted(FEATURES))
    ap.add_argument('--known', help='a file of known faults: their features are avoided')
    ap.add_argument('-o', '--output', help='write PROGRAM.txt and PROGRAM.in (default: standard output)')
    args = ap.parse_args()
    avoid = list(args.avoid) + (read_known(args.known) if args.known else [])
    program, data = generate(args.seed, avoid)
    if args.output:
        with open(args.output, 'w', encoding='latin-1') as f:
            f.write(program)
        with open(os.path.splitext(args.output)[0] + '.in', 'w', encoding='latin-1') as f:
            f.write(data)
    else:
        sys.stdout.write(program)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Replays saved reproducers through both builds.

    replay.py [--build DIR] [--known FILE] REPRODUCER.txt ...

Each reproducer (with REPRODUCER.in as its input when there is one) must agree,
or, for a program the language refuses, both translators must refuse it with the
same error line; with REPRODUCER.out, the output worked out by hand, both builds
must run it and print exactly that; unless the known-faults file names it: then it must still disagree, and one that
agrees is reported so that its line is deleted from the list. The exit status is
0 when every reproducer behaves as expected.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import difftest  # noqa: E402


def known_reproducers(path):
    """Reproducer name -> what the known fault is, from the known-faults file."""
    known = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                parts = line.split(None, 2)
                known[parts[1]] = parts[2] if len(parts) > 2 else ''
    return known


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('reproducers', nargs='+')
    ap.add_argument('--build', default=os.path.join(here, '..', '..', 'build'))
    ap.add_argument('--known', default=os.path.join(here, 'known_faults.txt'))
    args = ap.parse_args()
    tools = difftest.Tools(args.build)
    known = known_reproducers(args.known)
    failed = 0
    for path in args.reproducers:
        name = os.path.splitext(os.path.basename(path))[0]
        base = os.path.splitext(path)[0]
        data = open(base + '.in', 'rb').read() if os.path.exists(base + '.in') else b''
        result = difftest.check(open(path, 'rb').read(), data, tools, parallel=True)
        expected = open(base + '.out', 'rb').read() if os.path.exists(base + '.out') else None
        if expected is not None and name not in known and (
                result.verdict != difftest.AGREE or result.cpp_out != expected):
            print('%s: se esperaba %r; C++ %r, Ada %r (%s)' % (name, expected, result.cpp_out, result.ada_out,
                                                              result.same_refusal or result.signature()))
            failed += 1
            continue
        if result.same_refusal:
            print('%s: los dos traductores lo rechazan: %s' % (name, result.same_refusal))
            if name in known:
                print('   borre su línea de %s (%s)' % (args.known, known[name]))
                failed += 1
            continue
        if name in known:
            if result.verdict == difftest.AGREE:
                print('%s: los dos programas ya coinciden; borre su línea de %s (%s)' % (name, args.known, known[name]))
                failed += 1
            else:
                print('%s: falla conocida, sigue: %s' % (name, result.signature()))
        elif result.verdict != difftest.AGREE:
            print('%s: %s' % (name, result.signature()))
            if result.verdict == difftest.DIFFER:
                n, c, a = difftest.first_difference(result.cpp_out, result.ada_out)
                print('   línea %d\n   C++: %r\n   Ada: %r' % (n, c[:200], a[:200]))
            failed += 1
        else:
            print('%s: coinciden' % name)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

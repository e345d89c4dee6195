#!/usr/bin/env python3
"""Random programs through both builds, with a tally of how each one went.

    run.py COUNT [--seed SEED] [--build DIR] [-j JOBS] [--known FILE] [--keep DIR]

Program i is generate.py's program for the seed SEED * 100000 + i, so a run can
be repeated and any of its programs regenerated alone. The features of the
known faults (--known) are left out of the programs. Every program that does not
agree is listed with its seed and what went wrong; with --keep its source,
input and both outputs are saved there. The exit status is 0 only when every
program agreed.
"""

import argparse
import concurrent.futures
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import difftest  # noqa: E402
import generate  # noqa: E402


def program_seed(seed, i):
    return seed * 100000 + i


def one(tools, seed, avoid, keep):
    used = set()
    source, data = generate.generate(seed, avoid, used)
    source, data = source.encode('latin-1'), data.encode('latin-1')
    result = difftest.check(source, data, tools)
    if keep and result.verdict != difftest.AGREE:
        os.makedirs(keep, exist_ok=True)
        base = os.path.join(keep, 'p%d' % seed)
        for ext, content in (('.txt', source), ('.in', data), ('.cpp.out', result.cpp_out),
                             ('.ada.out', result.ada_out), ('.verdict', result.signature().encode('utf-8') + b'\n')):
            with open(base + ext, 'wb') as f:
                f.write(content)
    return seed, result, used


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('count', type=int)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--build', default=os.path.join(here, '..', '..', 'build'))
    ap.add_argument('-j', '--jobs', type=int, default=2)
    ap.add_argument('--known', default=os.path.join(here, 'known_faults.txt'))
    ap.add_argument('--keep', help='directory for the programs that do not agree')
    args = ap.parse_args()

    tools = difftest.Tools(args.build)
    avoid = generate.read_known(args.known) if args.known else []
    tally = {v: 0 for v in difftest.VERDICTS}
    groups = {}
    features = {}     # feature -> [programs that use it, of which do not agree]
    start = time.time()
    seeds = [program_seed(args.seed, i) for i in range(args.count)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for seed, result, used in pool.map(lambda s: one(tools, s, avoid, args.keep), seeds):
            tally[result.verdict] += 1
            for f in used:
                counts = features.setdefault(f, [0, 0])
                counts[0] += 1
                counts[1] += result.verdict != difftest.AGREE
            if result.verdict != difftest.AGREE:
                groups.setdefault(result.signature(), []).append(seed)
                line = 'semilla %d: %s' % (seed, result.signature())
                if used:
                    line += ' [%s]' % ' '.join(sorted(used))
                if result.verdict == difftest.DIFFER:
                    n, c, a = difftest.first_difference(result.cpp_out, result.ada_out)
                    line += '\n   línea %d\n   C++: %r\n   Ada: %r' % (n, c[:160], a[:160])
                print(line, flush=True)

    print('\n%d programas en %.0f s' % (args.count, time.time() - start))
    for v in difftest.VERDICTS:
        print('  %-18s %d' % (v, tally[v]))
    if groups:
        print('\nfallos distintos:')
        for sig, seeds_of in sorted(groups.items(), key=lambda kv: -len(kv[1])):
            print('  %3d  %s  (semillas %s)' % (len(seeds_of), sig, ' '.join(map(str, seeds_of[:5]))))
    if features:
        print('\nconstrucciones con nombre: programas que las usan, de ellos sin coincidir')
        for f, (n, bad) in sorted(features.items()):
            print('  %-30s %4d %4d' % (f, n, bad))
    return 0 if tally[difftest.AGREE] == args.count else 1


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Shrinks a program on which the two builds disagree, keeping the disagreement.

    reduce.py PROGRAM.txt [--input FILE] [--build DIR] [-o OUT.txt]

A smaller program is kept when it still translates and still fails the same way
(the same verdict and, for a build that fails, the same first error). The
program is cut by its structure, which generated programs show by their
indentation: whole statements with their bodies, declarations, single lines,
compound statements replaced by their bodies, items of escriba and of
declaration lists, and finally runs of tokens inside a line. The smallest
program found is written to OUT.txt (default: PROGRAM.min.txt) as it goes, so an
interrupted reduction still leaves its best result.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import difftest  # noqa: E402

CONTINUATION = re.compile(r'^(sino\b|fin\b|final\b|hasta\b|inicio\b)', re.IGNORECASE)
CLOSER = re.compile(r'^(fin\b|final\b|hasta\b)', re.IGNORECASE)
TOKEN = re.compile(r'"[^"]*"|\'[^\']*\'|<-|<=|>=|<>|->|[A-Za-z_][A-Za-z_0-9]*|\d+(?:\.\d*)?(?:[eE]\d*)?|\S')


def indent(line):
    return len(line) - len(line.lstrip(' '))


def chunk_end(lines, i):
    """The end (exclusive) of the statement or declaration that starts at line i, with its body and closers."""
    base = indent(lines[i])
    j = i + 1
    while j < len(lines):
        text = lines[j].strip()
        if indent(lines[j]) > base:
            j += 1
            continue
        if indent(lines[j]) == base and CONTINUATION.match(text):
            j += 1
            if CLOSER.match(text):
                break
            continue
        break
    return j


class Reducer:
    def __init__(self, lines, data, tools, out_path, verbose=True):
        self.lines, self.data, self.tools = lines, data, tools
        self.out_path, self.verbose = out_path, verbose
        self.tests = 0
        self.seen = {}
        first = self.result(lines)
        self.goal = first.signature()
        if first.verdict == difftest.AGREE:
            raise SystemExit('los dos programas coinciden: no hay nada que reducir')
        self.say('objetivo: %s' % self.goal)

    def say(self, text):
        if self.verbose:
            print(text, flush=True)

    def result(self, lines):
        key = '\n'.join(lines)
        if key not in self.seen:
            self.tests += 1
            self.seen[key] = difftest.check((key + '\n').encode('latin-1'), self.data, self.tools, parallel=True)
        return self.seen[key]

    def interesting(self, lines):
        return self.result(lines).signature() == self.goal

    def accept(self, lines, what):
        if len(lines) > len(self.lines) or not self.interesting(lines):
            return False
        self.lines = lines
        with open(self.out_path, 'w', encoding='latin-1') as f:
            f.write('\n'.join(lines) + '\n')
        self.say('%4d líneas (%s, %d pruebas)' % (len(lines), what, self.tests))
        return True

    def remove_chunks(self):
        """Whole statements and declarations, larger ones first; then runs of siblings."""
        changed = True
        while changed:
            changed = False
            spans = [(i, chunk_end(self.lines, i)) for i in range(len(self.lines))]
            spans.sort(key=lambda s: s[0] - s[1])
            for a, b in spans:
                if b > len(self.lines):
                    continue
                if self.accept(self.lines[:a] + self.lines[b:], 'sin líneas %d-%d' % (a + 1, b)):
                    changed = True
                    break

    def remove_sibling_runs(self):
        """Consecutive statements of one body at once, halving the run each round."""
        size = 16
        while size >= 2:
            i = 0
            while i < len(self.lines):
                end, count = i, 0
                while end < len(self.lines) and count < size and indent(self.lines[end]) == indent(self.lines[i]) \
                        and not CONTINUATION.match(self.lines[end].strip()):
                    end = chunk_end(self.lines, end)
                    count += 1
                if count == size and self.accept(self.lines[:i] + self.lines[end:], 'sin %d sentencias' % size):
                    continue
                i += 1
            size //= 2

    def unwrap(self):
        """A compound statement replaced by one of its bodies."""
        i = 0
        while i < len(self.lines):
            end = chunk_end(self.lines, i)
            if end - i >= 3:
                base = indent(self.lines[i])
                parts, cur = [], []
                for line in self.lines[i + 1:end]:
                    if indent(line) == base and CONTINUATION.match(line.strip()):
                        parts.append(cur)
                        cur = []
                    else:
                        cur.append(line)
                parts.append(cur)
                for body in parts:
                    if not body:
                        continue
                    shift = min(indent(l) for l in body) - base
                    new = [l[shift:] for l in body]
                    if self.accept(self.lines[:i] + new + self.lines[end:], 'cuerpo de la línea %d' % (i + 1)):
                        break
            i += 1

    def simplify_lines(self):
        """Runs of tokens removed from a line, and literals made plain, longest runs first."""
        i = 0
        while i < len(self.lines):
            line = self.lines[i]
            lead = line[:indent(line)]
            tokens = TOKEN.findall(line)
            n = len(tokens)
            done = False
            for size in range(n - 1, 0, -1):
                for start in range(0, n - size + 1):
                    kept = tokens[:start] + tokens[start + size:]
                    new_line = lead + ' '.join(kept)
                    if self.accept(self.lines[:i] + [new_line] + self.lines[i + 1:], 'línea %d más corta' % (i + 1)):
                        done = True
                        break
                if done:
                    break
            if not done:
                i += 1

    def run(self):
        before = None
        while before != self.lines:
            before = list(self.lines)
            self.remove_chunks()
            self.remove_sibling_runs()
            self.unwrap()
        self.simplify_lines()
        self.remove_chunks()
        return self.lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('program')
    ap.add_argument('--input', help='standard input of the program (default: PROGRAM.in if it exists)')
    ap.add_argument('--build', default=os.path.join(here, '..', '..', 'build'))
    ap.add_argument('-o', '--output')
    args = ap.parse_args()
    base = os.path.splitext(args.program)[0]
    data_path = args.input or (base + '.in' if os.path.exists(base + '.in') else None)
    data = open(data_path, 'rb').read() if data_path else b''
    lines = open(args.program, encoding='latin-1').read().rstrip('\n').split('\n')
    out = args.output or base + '.min.txt'
    reducer = Reducer(lines, data, difftest.Tools(args.build), out)
    final = reducer.run()
    with open(out, 'w', encoding='latin-1') as f:
        f.write('\n'.join(final) + '\n')
    print('%d líneas tras %d pruebas: %s' % (len(final), reducer.tests, out))


if __name__ == '__main__':
    main()

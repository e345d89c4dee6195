#!/usr/bin/env python3
"""Lists the names that a generated C++ program cannot declare as they are.

A generated program starts with the ten include lines and "using namespace std;",
and declares the source's variables, record types and subprograms at global
scope. A name that those headers already declare (a C library function such as
time, y1 or index, a macro such as EOF, a std:: name such as max or data) stops
the program from compiling. This script asks the compiler which names those are:
every identifier the headers declare or define is tried as a global variable, as
a function and as a record type, in one translation unit each, and the names
the compiler refuses are written to cpp_library_names.inc, which the C++ back end
includes (see isLibraryName).

    cpp/list_library_names.py BUILD_DIR

BUILD_DIR is a build of the tree (its bin/pseudocpp writes the program head, its
kit headers are the ones the programs are built with). Run it again after a change
of the include lines, the kit headers or the compiler, and commit the result.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
KIT_INCLUDE = os.path.join(HERE, "..", "kit", "include")
COMPILER = ["g++", "-std=gnu++17", "-fwrapv", "-fsyntax-only", "-fmax-errors=0", "-I" + KIT_INCLUDE]

# Keywords of later C++ standards than the reserved-word list knows.
NEWER_KEYWORDS = """alignas alignof and and_eq bitand bitor char8_t char16_t char32_t compl concept
consteval constexpr constinit co_await co_return co_yield decltype noexcept not not_eq nullptr or
or_eq requires static_assert thread_local xor xor_eq""".split()

# Three ways a source name is declared, each with the use that follows it.
PROBES = {
    "variable": ("int {n};", "\t{n} = 1; cprintf(\"%d\", {n});"),
    "function": ("void {n}(int a, float b) {{ cprintf(\"%d\", a); }}", "\t{n}(1, 2.0);"),
    "record": ("struct {n} {{ int a; }};", "\t{{ {n} v; v.a = 1; }}"),
}


def program_head(build_dir, work):
    source = os.path.join(work, "cabecera.txt")
    with open(source, "w") as f:
        f.write("inicio\nfin\n")
    subprocess.run([os.path.join(build_dir, "bin", "pseudocpp"), source], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(work, "cabecera.cpp")) as f:
        text = f.read()
    return text[: text.index("void main()")]


def candidates(head, work):
    path = os.path.join(work, "head.cpp")
    with open(path, "w") as f:
        f.write(head)
    expanded = subprocess.run(COMPILER[:3] + ["-E", "-P", "-I" + KIT_INCLUDE, path], check=True,
                              capture_output=True, text=True).stdout
    macros = subprocess.run(COMPILER[:3] + ["-E", "-dM", "-I" + KIT_INCLUDE, path], check=True,
                            capture_output=True, text=True).stdout
    names = set(re.findall(r"\b[A-Za-z_][A-Za-z0-9_]*\b", expanded))
    names |= {m.group(1) for m in re.finditer(r"^#define ([A-Za-z_][A-Za-z0-9_]*)", macros, re.M)}
    names |= set(NEWER_KEYWORDS)
    # Names reserved to the implementation (two underscores in a row anywhere, or an
    # underscore and a capital at the start) are left out: the C++ back end renames
    # every such name by its form (see isReservedIdentifier).
    return sorted(n for n in names if not re.match(r"_[A-Z]", n) and "__" not in n)


def refused(head, names, declaration, use, work):
    lines = head.rstrip("\n").split("\n")
    owner = {}
    for n in names:
        lines.append(declaration.format(n=n))
        owner[len(lines)] = n
    lines.append("void main() {")
    for n in names:
        lines.append(use.format(n=n))
        owner[len(lines)] = n
    lines.append("}")
    path = os.path.join(work, "probe.cpp")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    errors = subprocess.run(COMPILER + [path], capture_output=True, text=True).stderr
    bad = set()
    for m in re.finditer(r"^" + re.escape(path) + r":(\d+):\d+: error", errors, re.M):
        line = int(m.group(1))
        if line in owner:
            bad.add(owner[line])
    return bad


def main():
    if len(sys.argv) != 2:
        sys.exit("uso: list_library_names.py CARPETA_DE_COMPILACION")
    with tempfile.TemporaryDirectory() as work:
        head = program_head(sys.argv[1], work)
        names = candidates(head, work)
        bad = set()
        for declaration, use in PROBES.values():
            bad |= refused(head, names, declaration, use, work)
    with open(os.path.join(HERE, "cpp_library_names.inc"), "w") as f:
        f.write("// Written by cpp/list_library_names.py: the names the headers of a generated\n")
        f.write("// program already declare. Do not edit by hand.\n")
        for n in sorted(bad):
            f.write('"' + n + '",\n')
    print(len(bad), "names")


if __name__ == "__main__":
    main()

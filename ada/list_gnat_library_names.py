#!/usr/bin/env python3
"""Lists the names that the main procedure of a generated Ada program cannot take.

The procedure is a library unit named after the source file, and GNAT's library
already has library units of its own at the top level: Ada, System, Interfaces,
GNAT and the old names Text_IO, Calendar, Direct_IO and so on, in files such as
text_io.ads and directio.ads. A program whose procedure had one of these names,
or the name of one of these files (which GNAT would look for as the declaration of a
unit of that name), would not compile. This script reads the file names of the
installed GNAT's library (its adainclude directory) and the unit names in the
top-level files, and writes them to gnat_library_names.inc, which the Ada back
end includes (see isGnatLibraryName).

    ada/list_gnat_library_names.py

Run it again after a change of GNAT, and commit the result.
"""
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
UNIT = re.compile(r"^\s*(?:private\s+|generic\s+)?(?:package|procedure|function)\s+(?:body\s+)?([A-Za-z][\w.]*)",
                  re.IGNORECASE | re.MULTILINE)


def adainclude():
    listing = subprocess.run(["gnatls", "-v"], check=True, capture_output=True, text=True).stdout
    for line in listing.splitlines():
        if line.strip().endswith("adainclude"):
            return line.strip()
    raise SystemExit("gnatls -v names no adainclude directory")


def top_level_names(directory):
    names = set()
    for file in os.listdir(directory):
        base = file.split(".")[0].lower()
        if "-" in base or not re.fullmatch(r"[a-z]\w*", base):
            continue
        names.add(base)
        with open(os.path.join(directory, file), encoding="latin-1") as f:
            text = re.sub(r"--.*", "", f.read())
        match = UNIT.search(text)
        if match and "." not in match.group(1):
            names.add(match.group(1).lower())
    return sorted(names)


def main():
    names = top_level_names(adainclude())
    with open(os.path.join(HERE, "gnat_library_names.inc"), "w") as out:
        out.write("// Written by list_gnat_library_names.py: the top-level units of GNAT's library\n")
        out.write("// and the names of their files.\n")
        for name in names:
            out.write('"%s",\n' % name)


if __name__ == "__main__":
    main()

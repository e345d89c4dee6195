"""One program through both builds: translate, compile, run on the same input, compare.

Shared by run.py (random programs), reduce.py (shrinking a disagreement) and
replay.py (the saved reproducers). The C++ build is what a user gets from
pseudoexe; the Ada build is pseudoada followed by gnatmake with the kit's Ada
units. The only difference allowed between the two outputs is one extra line
end at the very end of the Ada build's output.
"""

import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import tempfile

PROGRAM = 'programa'          # the file name, and so the Ada main procedure's name

# Verdicts, in the order the tally prints them.
AGREE = 'agree'
DIFFER = 'differ'
CPP_BUILD_FAILS = 'cpp-build-fails'
ADA_BUILD_FAILS = 'ada-build-fails'
BOTH_BUILDS_FAIL = 'both-builds-fail'
TIMEOUT = 'timeout'
GENERATOR_INVALID = 'generator-invalid'
VERDICTS = [AGREE, DIFFER, CPP_BUILD_FAILS, ADA_BUILD_FAILS, BOTH_BUILDS_FAIL, TIMEOUT, GENERATOR_INVALID]

TRANSLATE_SECONDS = 30
COMPILE_SECONDS = 300
RUN_SECONDS = 10


class Tools:
    """Where the programs of a build tree are."""

    def __init__(self, build):
        build = os.path.abspath(build)
        self.pseudoexe = os.path.join(build, 'bin', 'pseudoexe')
        self.pseudoada = os.path.join(build, 'bin', 'pseudoada')
        self.kit = os.path.join(build, 'share', 'pseudotools', 'ada')
        self.gnatmake = shutil.which('gnatmake') or 'gnatmake'
        for path in (self.pseudoexe, self.pseudoada, self.kit):
            if not os.path.exists(path):
                raise SystemExit('no existe %s: compile antes (cmake --build %s)' % (path, build))


class Result:
    def __init__(self, verdict, detail='', cpp_out=b'', ada_out=b''):
        self.verdict, self.detail = verdict, detail
        self.same_refusal = None
        self.cpp_out, self.ada_out = cpp_out, ada_out

    def signature(self):
        """What makes two failures the same failure: the verdict and, for builds, the first error."""
        return self.verdict + (': ' + self.detail if self.detail else '')


def environment():
    return {'PATH': os.environ.get('PATH', '/usr/bin:/bin'), 'LANG': 'C', 'LC_ALL': 'C',
            'HOME': os.environ.get('HOME', '/tmp'), 'TMPDIR': os.environ.get('TMPDIR', '/tmp')}


def run(argv, cwd, stdin=b'', timeout=RUN_SECONDS):
    """(status, stdout, stderr) of a program started from an argument vector; status None on timeout."""
    proc = subprocess.Popen(argv, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=environment(), start_new_session=True)
    try:
        out, err = proc.communicate(stdin, timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        out, err = proc.communicate()
        return None, out, err
    return proc.returncode, out, err


def translation_error(out):
    """The error line of a translator, or None when it translated."""
    text = out.decode('latin-1')
    m = re.search(r'Error: (\d+), Linea=(\d+), (.*)', text)
    return m.group(0) if m else None


def first_compiler_error(text):
    """The first error message of g++ or GNAT, without places and names, so that failures group."""
    for line in text.splitlines():
        m = re.search(r'(?:error|Error): (.*)', line) or re.search(r'^[^:\s]+\.adb:\d+:\d+: (.*)', line)
        if m and 'warning' not in line:
            msg = m.group(1)
            msg = re.sub(r'"[^"]*"|\'[^\']*\'|\u2018[^\u2019]*\u2019', 'X', msg)
            msg = re.sub(r'\d+', 'N', msg)
            return msg.strip()
    return 'sin mensaje'


def same_output(cpp, ada):
    return cpp == ada or ada == cpp + b'\n'


def check(source, data, tools, keep=None, parallel=False):
    """Result of one program (bytes of source and input) through both builds.

    keep: a directory where the two build directories are left for a look.
    parallel: build and run the two at the same time (for one program alone).
    """
    work = tempfile.mkdtemp(prefix='diferencial-')
    try:
        return _check(source, data, tools, work, parallel)
    finally:
        if keep:
            if os.path.exists(keep):
                shutil.rmtree(keep)
            shutil.copytree(work, keep, symlinks=True)
        shutil.rmtree(work, ignore_errors=True)


def _check(source, data, tools, work, parallel):
    cdir, adir = os.path.join(work, 'cpp'), os.path.join(work, 'ada')
    os.mkdir(cdir)
    os.mkdir(adir)
    name = PROGRAM + '.txt'
    for d in (cdir, adir):
        with open(os.path.join(d, name), 'wb') as f:
            f.write(source)

    def cpp_side():
        status, out, err = run([tools.pseudoexe, name], cdir, timeout=COMPILE_SECONDS)
        error = translation_error(out) if status != 0 else None
        if error:
            return error, False, '', None
        if status != 0 or not os.path.exists(os.path.join(cdir, PROGRAM + '.exe')):
            return None, False, (out + err).decode('latin-1'), None
        return None, True, '', run([os.path.join(cdir, PROGRAM + '.exe')], cdir, data)

    def ada_side():
        status, out, err = run([tools.pseudoada, name], adir, timeout=TRANSLATE_SECONDS)
        if status != 0:
            return translation_error(out) or 'pseudoada terminó con estado %s' % status, False, '', None
        status, out, err = run([tools.gnatmake, '-q', '-gnatws', '-I' + tools.kit, PROGRAM + '.adb'], adir,
                               timeout=COMPILE_SECONDS)
        if status != 0 or not os.path.exists(os.path.join(adir, PROGRAM)):
            return None, False, (out + err).decode('latin-1'), None
        return None, True, '', run([os.path.join(adir, PROGRAM)], adir, data)

    if parallel:
        with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
            cf, af = pool.submit(cpp_side), pool.submit(ada_side)
            cpp_error, cpp_built, cpp_message, cpp_run = cf.result()
            ada_error, ada_built, ada_message, ada_run = af.result()
    else:
        # The quick translation of the Ada side first: an invalid program costs no compilation.
        ada_error, ada_built, ada_message, ada_run = ada_side()
        cpp_error, cpp_built, cpp_message, cpp_run = cpp_side()

    # A program either translator refuses is the generator's fault.
    if ada_error or cpp_error:
        which = 'ambos' if ada_error and cpp_error else ('pseudoexe' if cpp_error else 'pseudoada')
        result = Result(GENERATOR_INVALID, '%s: %s' % (which, re.sub(r'Linea=\d+', 'Linea=N', cpp_error or ada_error)))
        # A saved program may be one the language refuses: both translators then give the same line.
        result.same_refusal = cpp_error if cpp_error == ada_error else None
        return result
    if not cpp_built and not ada_built:
        return Result(BOTH_BUILDS_FAIL, first_compiler_error(cpp_message) + ' / ' + first_compiler_error(ada_message))
    if not cpp_built:
        return Result(CPP_BUILD_FAILS, first_compiler_error(cpp_message))
    if not ada_built:
        return Result(ADA_BUILD_FAILS, first_compiler_error(ada_message))

    (cstatus, cpp_out, cpp_err), (astatus, ada_out, ada_err) = cpp_run, ada_run
    if cstatus is None or astatus is None:
        return Result(TIMEOUT, 'C++' if cstatus is None else 'Ada', cpp_out, ada_out)
    if cstatus != astatus or not same_output(cpp_out, ada_out):
        detail = ''
        if cstatus != astatus:
            detail = 'estado %d en C++, %d en Ada' % (cstatus, astatus)
            stderr = (ada_err if astatus else cpp_err).decode('latin-1').strip().splitlines()
            if stderr:
                detail += ' (%s)' % re.sub(r'\d+', 'N', stderr[-1])[:120]
        return Result(DIFFER, detail, cpp_out, ada_out)
    return Result(AGREE, '', cpp_out, ada_out)


def first_difference(cpp, ada):
    """The first line where two outputs part, for the report."""
    a, b = cpp.decode('latin-1').split('\n'), ada.decode('latin-1').split('\n')
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i + 1, x, y
    n = min(len(a), len(b))
    return n + 1, '\n'.join(a[n:n + 1]), '\n'.join(b[n:n + 1])

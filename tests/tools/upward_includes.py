#!/usr/bin/env python3
"""The layer check fails on an upward include that compiles: run on a copy of
src/ given one such include at a time, tools/include_layers.py must exit 1 and
name it.

usage: tests/tools/upward_includes.py CHECKER SRC_DIR
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# A file, the include it is given, and the line the check must print.
UPWARD = [
    # ground including pure: a Qt-free file of app/runtime/ and a Qt-free
    # header of experiment/
    ('app/runtime/wait_deadline.cpp', 'experiment/decay_arithmetic.h',
     'app/runtime/wait_deadline.cpp (ground) -> experiment/decay_arithmetic.h (pure)'),
    # window including desktop
    ('app/window/panel.cpp', 'app/desktop/session_language.h',
     'app/window/panel.cpp (window) -> app/desktop/session_language.h (desktop)'),
]


def check(checker, src):
    result = subprocess.run([sys.executable, checker, str(src)], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    checker, src = sys.argv[1], Path(sys.argv[2])
    failures = 0
    for name, header, expected in UPWARD:
        with tempfile.TemporaryDirectory() as scratch:
            copy = Path(scratch) / 'src'
            shutil.copytree(src, copy)
            path = copy / name
            path.write_text(f'#include "{header}"\n' + path.read_text())
            code, output = check(checker, copy)
        if code != 1 or expected not in output:
            print(f'not refused: {name} including {header} (exit {code})\n{output}')
            failures += 1
        else:
            print(f'refused: {expected}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

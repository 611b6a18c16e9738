#!/usr/bin/env python3
"""Prints the include graph of src/ by layer and every include that runs from
a lower layer to a higher one; exits 1 if there is one.

usage: tools/include_layers.py [SRC_DIR] [--renames FILE] [--edges]
  SRC_DIR   default: src beside this script's folder
  --renames lines "old new" (paths below SRC_DIR): a file is put in the layer
            of its new path, to draw an older tree's graph in today's layers
  --edges   also print every include, as "from -> to"

The layers are by kind, while the folders are by subsystem: a file stands on
the layer of what it is, whichever subsystem's folder it lies in. Lowest
first: 0 ground, the Qt-free files of app/ (app/runtime/ and the zoom's
arithmetic); 1 pure, the Qt-free files of the other folders; 2 window, the
window (app/window/) and Form1's handlers wherever they lie, so that a file of
graph/ that defines a handler of Form1 stands on the window's layer; 3
desktop, the Qt files of app/desktop/. A file is Qt-free when neither it nor
anything it includes includes a Qt or X header.
"""
import re
import sys
from collections import Counter
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r'^(Q|qt|xcb/)')
NAMES = ['ground', 'pure', 'window', 'desktop']


def main():
    args = sys.argv[1:]
    renames = {}
    show_edges = '--edges' in args
    args = [a for a in args if a != '--edges']
    if '--renames' in args:
        at = args.index('--renames')
        for line in Path(args[at + 1]).read_text().splitlines():
            if line.strip():
                old, new = line.split()
                renames[old] = new
        del args[at:at + 2]
    src = Path(args[0]) if args else Path(__file__).resolve().parent.parent / 'src'

    files = {str(p.relative_to(src)): p.read_text()
             for p in sorted(src.rglob('*')) if p.suffix in ('.h', '.cpp')}
    includes = {}
    direct_qt = set()
    for name, text in files.items():
        includes[name] = []
        for kind, target in INCLUDE.findall(text):
            if kind == '<' and QT_HEADER.match(target):
                direct_qt.add(name)
            elif kind == '"':
                # A bare name is the including file's own folder.
                if '/' not in target:
                    target = str(Path(name).parent / target)
                if target in files:
                    includes[name].append(target)

    qt = set(direct_qt)
    changed = True
    while changed:
        changed = False
        for name, targets in includes.items():
            if name not in qt and any(t in qt for t in targets):
                qt.add(name)
                changed = True

    def layer(name):
        path = renames.get(name, name)
        if path.startswith('app/desktop/') and name in qt:
            return 3
        if name in qt:
            return 2
        return 0 if path.startswith('app/') else 1

    edges = Counter()
    upward = []
    for name, targets in includes.items():
        for target in targets:
            edges[(layer(name), layer(target))] += 1
            if layer(target) > layer(name):
                upward.append(f'{name} ({NAMES[layer(name)]}) -> {target} ({NAMES[layer(target)]})')
            if show_edges:
                print(f'{name} -> {target}')

    counts = Counter(layer(name) for name in files)
    print('layers by kind (ground, pure, window, desktop), folders by subsystem: '
          'a file of graph/ that defines a handler of Form1 stands on the window\'s layer')
    print('files by layer: ' + ', '.join(f'{NAMES[l]} {counts[l]}' for l in range(4)))
    print('includes, from layer to layer:')
    for (a, b), n in sorted(edges.items()):
        print(f'  {NAMES[a]:>7} -> {NAMES[b]:<7} {n}')
    if upward:
        print('from a lower layer to a higher one:')
        print('\n'.join('  ' + line for line in upward))
        return 1
    print('none from a lower layer to a higher one')
    return 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/python3
"""Runs the system's own Orca, unchanged, with its debug log written a line
at a time. Orca opens that log with Python's default buffering, so what it
would speak reaches the file in large blocks, long after the key that
caused it; here the log is opened line-buffered before Orca's own script
runs, which then finds it open and writes to it.

usage: line_buffered_orca.py LOG [orca's own options]"""

import runpy
import sys

from orca import debug

ORCA = "/usr/bin/orca"

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = [ORCA] + sys.argv[2:]
runpy.run_path(ORCA, run_name="__main__")

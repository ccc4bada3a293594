#!/usr/bin/env python3
"""Runs a command with its standard output into a file and prints what a reader of that output
waits for: "<wall s> <s to the first byte> <bytes> <peak KiB> <status>", the status negative (the
signal's number) when the command ended by a signal.

Usage: measure_output.py OUT COMMAND [ARGUMENT...]
"""
import os
import subprocess
import sys
import time


def main():
    out_path, command = sys.argv[1], sys.argv[2:]
    start = time.monotonic()
    first_byte = None
    written = 0
    with open(out_path, 'wb') as out, subprocess.Popen(command, stdout=subprocess.PIPE) as process:
        while chunk := process.stdout.read1(1 << 16):
            if first_byte is None:
                first_byte = time.monotonic() - start
            written += len(chunk)
            out.write(chunk)
        _, wait_status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(wait_status)
    wall = time.monotonic() - start
    print('%.3f %.3f %d %d %d' % (wall, wall if first_byte is None else first_byte, written,
                                  usage.ru_maxrss, process.returncode))


if __name__ == '__main__':
    main()

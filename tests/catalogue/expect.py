"""Runs a command and holds it to its exit status and its output: each
--expect pattern found in the output (a regular expression, one line), no
--reject pattern found.

  expect.py passes|fails [--expect RE]... [--reject RE]... -- COMMAND..."""
import argparse
import re
import subprocess
import sys

parser = argparse.ArgumentParser()
parser.add_argument('status', choices=['passes', 'fails'])
parser.add_argument('--expect', action='append', default=[])
parser.add_argument('--reject', action='append', default=[])
parser.add_argument('command', nargs='+')
args = parser.parse_args()
ran = subprocess.run(args.command, capture_output=True, text=True)
output = ran.stdout + ran.stderr
problems = []
if (ran.returncode == 0) != (args.status == 'passes'):
    problems.append(f'expected the command to {args.status[:-1]}, it exited with {ran.returncode}')
problems += [f'not in the output: {p}' for p in args.expect if not re.search(p, output, re.MULTILINE)]
problems += [f'in the output, unwanted: {p}' for p in args.reject if re.search(p, output, re.MULTILINE)]
print(output, end='')
if problems:
    print('', *problems, sep='\n')
    sys.exit(1)

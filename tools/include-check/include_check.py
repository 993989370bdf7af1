#!/usr/bin/env python3
"""Checks that every source compiled against a precompiled header includes what it uses.

The dev and sanitizer builds compile the tests, the gallery and the benchmarks against precompiled
headers, which would hide a source that leans on one of those headers without including it. Each such
source is preprocessed without the precompiled header: when the headers it includes itself take in
every header the precompiled one holds, it compiles alike with and without it; any other source is
compiled without it (syntax only), and its errors fail the check.

    tools/include-check/include_check.py BUILD_DIR [-j N]
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

PCH_FLAG = re.compile(r"/cmake_pch\.hxx$")


def plain_command(arguments):
    """The compile command without its launcher, precompiled header, output and dependency file."""
    args = list(arguments)
    # A launcher (ccache, env VAR=... ccache) stands before the compiler.
    while args and (os.path.basename(args[0]) in ("env", "ccache") or "=" in args[0]):
        args.pop(0)
    out, skip = [], False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a in ("-include", "-o", "-MF", "-MT", "-MQ") :
            if a == "-include" and not PCH_FLAG.search(args[i + 1]):
                out += [a, args[i + 1]]
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch", "-Werror=invalid-pch"):
            continue
        out.append(a)
    return out


def pch_headers(arguments):
    """The headers the source's precompiled header holds, as written in it (`ui/app.hpp`)."""
    for i, a in enumerate(arguments):
        if a == "-include" and PCH_FLAG.search(arguments[i + 1]):
            with open(arguments[i + 1], encoding="utf-8") as f:
                return re.findall(r'#include\s*[<"]([^>"]+)[>"]', f.read())
    return None


def check(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    headers = pch_headers(args)
    command = plain_command(args)
    cwd = entry["directory"]
    deps = subprocess.run(command + ["-M"], cwd=cwd, capture_output=True, text=True)
    if deps.returncode != 0:
        return entry["file"], deps.stderr
    included = {os.path.normpath(p) for p in deps.stdout.replace("\\\n", " ").split()[1:]}
    if all(any(p.endswith("/" + h) for p in included) for h in headers):
        return entry["file"], None
    # It does not take in every header the precompiled one holds: it must compile without it.
    syntax = subprocess.run(command + ["-fsyntax-only"], cwd=cwd, capture_output=True, text=True)
    return entry["file"], syntax.stderr if syntax.returncode != 0 else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("-j", type=int, default=os.cpu_count())
    options = parser.parse_args()
    with open(os.path.join(options.build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    entries = [e for e in entries
               if "cmake_pch.hxx" in e.get("command", " ".join(e.get("arguments", [])))
               and not e["file"].endswith("cmake_pch.hxx.cxx")]
    if not entries:
        print("include check: no source is compiled against a precompiled header here; nothing was checked",
              file=sys.stderr)
        return 1
    with ThreadPoolExecutor(max_workers=max(1, options.j)) as pool:
        failures = [(f, e) for f, e in pool.map(check, entries) if e]
    for file, errors in failures:
        print(f"include check: {file} does not compile without the precompiled header:\n{errors}", file=sys.stderr)
    print(f"include check: {len(entries) - len(failures)} of {len(entries)} sources include what they use")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

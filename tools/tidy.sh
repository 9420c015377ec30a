#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over every source file of the default build. Version 16 is the first
# to read all of C++20 as g++ 12 does.
# Arguments go to run-clang-tidy: a pattern of file names, or -fix to apply the fixes that a check offers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
[[ -f build/compile_commands.json ]] || build default

# clang reads neither g++'s precompiled headers nor some of its warning flags: give it the headers as plain text,
# and each file once.
mkdir -p build/tidy/headers
python3 - build/compile_commands.json build/tidy <<'EOF'
import json, pathlib, re, shutil, sys

commands, out = json.load(open(sys.argv[1])), pathlib.Path(sys.argv[2]).resolve()
seen, kept = set(), []
for entry in commands:
    if entry["file"] in seen or entry["file"].endswith("cmake_pch.hxx.cxx"):
        continue
    seen.add(entry["file"])
    command = entry["command"]
    for header in set(re.findall(r"-include (\S+/cmake_pch\.hxx)", command)):
        copy = out / "headers" / (re.sub(r"\W", "_", header) + ".h")
        shutil.copyfile(header, copy)
        command = command.replace(header, str(copy))
    command = re.sub(r" (-Werror|-fpch-preprocess|-Winvalid-pch|-Wno-(restrict|maybe-uninitialized|stringop-overflow))(?= )",
                     "", command)
    kept.append(dict(entry, command=command))
json.dump(kept, open(out / "compile_commands.json", "w"), indent=1)
EOF

exec run-clang-tidy-16 -quiet -p build/tidy -j "${TIDY_JOBS:-$(nproc)}" "$@"

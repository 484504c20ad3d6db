#!/usr/bin/env bash
# Lists every function of the game's code (src/) that the real game never runs: the executable is
# built with coverage (gcov) in build/coverage, then run only as a player would run it, by the
# end-to-end scenarios (ctest label e2e) and by a headless game that plays a stage. No unit test
# runs, so what the list names is code the game as shipped does not reach.
#
#   scripts/coverage-real-game.sh          build, run, write build/coverage/never-run.txt, print it
#   JOBS=4 scripts/coverage-real-game.sh   fewer compile jobs (default 6)
#
# The e2e test programs link the game's libraries too (they seed and read saves in-process); their
# own counts go to a folder that is thrown away, and only the executable's are kept: the
# executable is started through a wrapper that clears the redirection again.
# A maintainer's tool: needs only gcov, which comes with GCC.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/coverage"
jobs=${JOBS:-6}

# -O1: the counters are placed before inlining, so they stay exact, and the scenarios keep within
# their time limits (unoptimised, the longest does not).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOSTRA_BUILD_BENCH=OFF \
    "-DCMAKE_C_FLAGS=--coverage -O1" "-DCMAKE_CXX_FLAGS=--coverage -O1" -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
mapfile -t e2e_targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(e2e[A-Za-z0-9_]*_tests\): .*/\1/p' | sort -u)
cmake --build "$build" -j "$jobs" --target ostra79 "${e2e_targets[@]}"

# The executable behind a wrapper, so its counts land in the build tree whatever its parent set.
exe="$build/app/ostra79"
if head -c 4 "$exe" | grep -q 'ELF'; then
    mv -f "$exe" "$exe.real"
    cat >"$exe" <<'EOF'
#!/bin/sh
unset GCOV_PREFIX GCOV_PREFIX_STRIP
exec "$(dirname "$0")/ostra79.real" "$@"
EOF
    chmod +x "$exe"
fi

# Only the runs below count: the table generator ran during the build.
find "$build" -name '*.gcda' -delete
discarded="$build/coverage-discarded"
rm -rf "$discarded"

GCOV_PREFIX="$discarded" ctest --test-dir "$build" -L e2e -j "$jobs" --output-on-failure || echo "coverage: some e2e scenarios failed" >&2

run="$build/coverage-run"
rm -rf "$run"
mkdir -p "$run"
cat >"$run/stage.txt" <<'EOF'
# The lobby once it has faded in, then a stage walked in circles until the player falls or the run ends.
4.00 press GameUIManager.OnClickGameStart
8.00 down 0 540 700
9.00 move 0 700 700
10.00 move 0 540 860
11.00 move 0 380 700
12.00 move 0 540 540
14.00 move 0 700 700
60.00 up 0
EOF
XDG_DATA_HOME="$run/xdg" SDL_AUDIODRIVER=dummy "$exe" --headless --frames 2400 --dt 0.125 --seed 3 \
    --data-dir "$run/data" --input "$run/stage.txt" >"$run/summary.json" 2>"$run/stderr.txt" || echo "coverage: the headless run failed" >&2

report="$build/never-run.txt"
python3 - "$root" "$build" >"$report" <<'EOF'
import json, os, subprocess, sys
from collections import defaultdict

root, build = sys.argv[1], sys.argv[2]
src = os.path.join(root, "src") + os.sep
notes = [os.path.join(d, f) for d, _, fs in os.walk(os.path.join(build, "src")) for f in fs if f.endswith(".gcno")]
notes.sort()
ran = {}  # (file, line, name) -> most counted of its copies (inline functions sit in several objects)
for i in range(0, len(notes), 50):
    batch = notes[i:i + 50]
    out = subprocess.run(["gcov", "--json-format", "--stdout", "--demangled-names"] + batch, cwd=build,
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        line = line.strip()
        if not line.startswith("{"):
            continue
        doc = json.loads(line)
        cwd = doc.get("current_working_directory", build)
        for f in doc.get("files", []):
            path = os.path.normpath(os.path.join(cwd, f["file"]))
            if not path.startswith(src):
                continue
            rel = os.path.relpath(path, root)
            for fn in f.get("functions", []):
                key = (rel, fn["start_line"], fn.get("demangled_name", fn["name"]))
                ran[key] = max(ran.get(key, 0), fn["execution_count"])
never = defaultdict(list)
for (rel, line, name), count in ran.items():
    if count == 0:
        never[rel].append((line, name))
total = len(ran)
missing = sum(len(v) for v in never.values())
print(f"# Functions of src/ that the e2e scenarios and a headless stage never ran: {missing} of {total}")
for rel in sorted(never):
    print(f"\n{rel}")
    for line, name in sorted(never[rel]):
        print(f"  {line:5d}  {name}")
EOF
cat "$report"

#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a while on its seeds (made from data/) and its kept inputs (fuzz/corpus/<target>).
#   scripts/fuzz.sh                    every target for 3 minutes
#   scripts/fuzz.sh 10                 every target for 10 seconds (what CI runs)
#   scripts/fuzz.sh 600 fuzz_sheet     one target for 10 minutes
# A failing input is written to build/fuzz/findings/ and ends the script with status 1; once fixed,
# copy it into fuzz/corpus/<target>/ so it is run again every time. Inputs the fuzzer found that
# widen coverage stay in build/fuzz/work/<target>/ for the next run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-180}
shift || true
case "$seconds" in '' | *[!0-9]*) echo "fuzz.sh: the first argument is a number of seconds" >&2; exit 2 ;; esac

"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))"

out=build/fuzz
rm -rf "$out/seeds"
"$out/fuzz/fuzz_seeds" data "$out/seeds"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_table_file fuzz_sheet fuzz_input_script fuzz_save_store
  fuzz_json_container fuzz_record_text fuzz_record_file fuzz_cipher fuzz_player_save fuzz_server_reply)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$out/findings"
failed=()
for target in "${targets[@]}"; do
  exe="$out/fuzz/$target"
  [ -x "$exe" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
  mkdir -p "$out/work/$target" "fuzz/corpus/$target"
  echo "== $target: ${seconds}s"
  # The first folder receives what the run finds; the kept inputs and seeds are only read.
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$out/findings/$target-" \
      "$out/work/$target" "fuzz/corpus/$target" "$out/seeds/$target" >"$out/$target.log" 2>&1; then
    failed+=("$target")
    grep -E 'ERROR|SUMMARY|fuzz finding|runtime error|Test unit written' "$out/$target.log" | head -20 >&2 || true
    echo "fuzz.sh: $target failed; the whole output is in $out/$target.log" >&2
  else
    grep -E '^stat::number_of_executed_units|Done [0-9]+ runs' "$out/$target.log" | tail -1
  fi
done
[ ${#failed[@]} -eq 0 ] || echo "fuzz.sh: failed: ${failed[*]}" >&2
echo "fuzz: $(( ${#targets[@]} - ${#failed[@]} )) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]

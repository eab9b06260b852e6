#!/usr/bin/env bash
# Runs one fuzz target for a while: fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is a folder of fuzz/corpus (picture_intake, decode_library, report_template,
# update_reply, about_text, cp936_text). Builds the libFuzzer programs with clang into
# build-fuzz, starts from the checked-in seeds and keeps what the run finds in
# build-fuzz/corpus/TARGET; a crashing input lands in build-fuzz/crashes/TARGET/. Copy a crash
# into fuzz/corpus/TARGET/ once it is mended, so that the replay test keeps it mended; until
# then it waits in fuzz/pending/TARGET/, which the replay test leaves alone. Extra options go
# to libFuzzer, for instance -fork=1 -ignore_timeouts=1 to go on past a slow input.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -lt 2 ]]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
seeds="$root/fuzz/corpus/$target"
if [[ ! -d "$seeds" ]]; then
  echo "no fuzz target $target (no folder $seeds)" >&2
  exit 2
fi

build="$root/build-fuzz"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DBQ_FUZZ=ON -DBQ_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --parallel 3 --target "fuzz_$target"

found="$build/corpus/$target"
crashes="$build/crashes/$target"
mkdir -p "$found" "$crashes"
options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1
         -artifact_prefix="$crashes/")
case $target in
  report_template) options+=(-dict="$root/fuzz/dict/report_template.dict") ;;
  update_reply) options+=(-dict="$root/fuzz/dict/xml.dict") ;;
esac

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$crashes"
exec "$build/bin/fuzz_$target" "${options[@]}" "$@" "$found" "$seeds"

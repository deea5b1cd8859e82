#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer and UBSan in
# build-fuzz/, runs each for the given seconds (default 300) and prints one table: target,
# executions, corpus size, findings.
#   scripts/fuzz.sh [seconds] [target ...]    every target, or the ones named
#   scripts/fuzz.sh --merge [target ...]      minimises each checked-in corpus together with what
#                                             the runs found (tests/fuzz/README.md)
# At most half the cores run targets at once; ORVANDEL_FUZZ_JOBS says how many otherwise. A run
# keeps what it finds in build-fuzz/corpus/<target>/, and inputs that crash, leak, hang over 2 s
# or take over 512 MB in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=run
seconds=300
if [ "${1:-}" = "--merge" ]; then
  mode=merge
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi

scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DORVANDEL_FUZZ=ON -DORVANDEL_TESTS=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-fuzz --parallel "${ORVANDEL_JOBS:-$(nproc)}" --target fuzz_targets

targets=("$@")
if ((${#targets[@]} == 0)); then
  for binary in build-fuzz/fuzz/fuzz_*; do targets+=("${binary#build-fuzz/fuzz/fuzz_}"); done
fi

# Pictures need room for their headers, palettes and compressed data; text readers do with less.
max_len_of() {
  case "$1" in
    picture_* | editor_captureframes) echo 65536 ;;
    bank | bankmedia | standaloneprogram) echo 32768 ;;
    # A page whose text object holds 64 KB.
    lightdeck_replaceall) echo 81920 ;;
    *) echo 8192 ;;
  esac
}

# The sanitizer's quarantine of freed memory would count against the 512 MB; keep it small.
export ASAN_OPTIONS="quarantine_size_mb=16:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Leaks of system libraries that Qt loads are not ours (tests/fuzz/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

inputs_of() {
  echo "tests/fuzz/corpus/$1"
  if [ -d "tests/fuzz/regressions/$1" ]; then echo "tests/fuzz/regressions/$1"; fi
}

run_target() {
  local name=$1
  local findings="build-fuzz/findings/$name"
  mkdir -p "build-fuzz/corpus/$name" "$findings" build-fuzz/logs
  rm -f "$findings"/*
  local options=(-max_total_time="$seconds" -rss_limit_mb=512 -timeout=2 -max_len="$(max_len_of "$name")"
    -print_final_stats=1 -artifact_prefix="$findings/")
  # A target's own dictionary, else its family's (marking_targets: marking.dict).
  for dict in "tests/fuzz/dictionaries/$name.dict" "tests/fuzz/dictionaries/${name%%_*}.dict"; do
    if [ -f "$dict" ]; then
      options+=(-dict="$dict")
      break
    fi
  done
  mapfile -t seeds < <(inputs_of "$name")
  "build-fuzz/fuzz/fuzz_$name" "${options[@]}" "build-fuzz/corpus/$name" "${seeds[@]}" \
    >"build-fuzz/logs/$name.log" 2>&1 || true
}

merge_target() {
  local name=$1
  local merged="build-fuzz/merged/$name"
  rm -rf "$merged"
  mkdir -p "$merged" "build-fuzz/corpus/$name"
  "build-fuzz/fuzz/fuzz_$name" -merge=1 -max_len="$(max_len_of "$name")" "$merged" "tests/fuzz/corpus/$name" \
    "build-fuzz/corpus/$name" >"build-fuzz/logs/$name.merge.log" 2>&1
  rm -rf "tests/fuzz/corpus/$name"
  mv "$merged" "tests/fuzz/corpus/$name"
  echo "$name: $(find "tests/fuzz/corpus/$name" -type f | wc -l) inputs, $(du -sk "tests/fuzz/corpus/$name" | cut -f1) KB"
}

if [ "$mode" = merge ]; then
  for name in "${targets[@]}"; do merge_target "$name"; done
  exit 0
fi

parallel="${ORVANDEL_FUZZ_JOBS:-$(($(nproc) / 2))}"
((parallel >= 1)) || parallel=1
echo "Fuzzing ${#targets[@]} targets for $seconds s each, $parallel at once"
for name in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  run_target "$name" &
done
wait

status=0
printf '\n%-22s %14s %12s %9s\n' "target" "executions" "corpus" "findings"
for name in "${targets[@]}"; do
  log="build-fuzz/logs/$name.log"
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "-")
  corpus=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$log" | tail -1 | cut -d' ' -f2 || true)
  findings=$(find "build-fuzz/findings/$name" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | wc -l)
  ((findings == 0)) || status=1
  printf '%-22s %14s %12s %9s\n' "$name" "$executions" "${corpus:--}" "$findings"
done
exit "$status"

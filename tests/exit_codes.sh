#!/usr/bin/env bash
# Exit codes of what runs from a shell: a refused spot fails the memory bench (a measured one
# does not), and so does one too large to be solved under the memory offered; the solve bench
# refuses a spot the program's memory gate refuses, unless told to ignore the gate; run-app.sh
# without a display says so and fails before it builds anything; the window closed under X
# during a solve ends cleanly; the program without a display says so, and where no OpenGL
# context can be made it opens on the software renderer.
#   exit_codes.sh MEMORY_ESTIMATE_BENCH SOURCE_DIR [SOLVE_BENCH [PROGRAM]]
# VELMORA_SANITIZED set (a sanitizer's build): the cases under an address-space limit are skipped.
set -uo pipefail
river=$2/bench/spots/river.json scratch=$(mktemp -d) failed=0
trap 'rm -rf "$scratch"' EXIT

# spot KEY VALUE: the river spot with one field changed.
spot() { sed "s/\"$1\": *\"[^\"]*\"/\"$1\": \"$2\"/" "$river" >"$scratch/$1.json" && echo "$scratch/$1.json"; }
# expect NAME CODE PATTERN COMMAND...: exits with CODE, output matches PATTERN.
expect() {
  local name=$1 code=$2 pattern=$3 output status
  shift 3
  output=$("$@" 2>&1); status=$?
  [ "$status" -eq "$code" ] && grep -qE "$pattern" <<<"$output" && return
  failed=$((failed + 1))
  printf 'FAILED: %s: exit %s (expected %s)\n%s\n' "$name" "$status" "$code" "$(tail -n 20 <<<"$output")" >&2
}

# shunning PATTERN COMMAND...: COMMAND's output and exit code, or 1 when a line matches PATTERN.
shunning() {
  local pattern=$1 output status
  shift
  output=$("$@" 2>&1); status=$?
  printf '%s\n' "$output"
  grep -qE "$pattern" <<<"$output" && return 1
  return "$status"
}

run=("$1" --no-latency --iterations 1)
expect "refused size" 1 "refused: .*33 75" "${run[@]}" "$(spot oop_river_bet_sizes "33 75")"
expect "refused range" 1 "refused: " "${run[@]}" "$(spot ip_range "AA:2")"
expect "a refused spot after a good one" 1 "estimate .* MiB / peak" "${run[@]}" "$river" "$(spot ip_river_bet_sizes -50)"
expect "measured spot" 0 "estimate .* MiB / peak" "${run[@]}" "$river"
# Under an address-space limit far below a spot's estimate of a gigabyte. A sanitizer's shadow
# memory does not fit under such a limit: its builds (VELMORA_SANITIZED set) skip these cases.
limited() { (ulimit -v "$1" && shift && exec "$@"); }
if [ -n "${VELMORA_SANITIZED:-}" ]; then
  echo "skipped under the sanitizer: the cases under an address-space limit"
else
  expect "a spot too large to solve here" 1 "not solved: the estimate exceeds 80% of the" \
    limited 1200000 "${run[@]}" "$2/bench/spots/flop_allin.json"
  if [ -n "${3:-}" ]; then
    # One set-up thread, so that the figures do not follow the machine's processor count: the
    # gate counts a turn spot, what follows its solve and the address space they reserve (about
    # 405 MiB) against the 370 MiB or so the limit leaves; the solve itself fits.
    gate=(env VELMORA_CARDCTX_MAX_WORKERS=1 VELMORA_ACTIONPLAN_MAX_WORKERS=1 "$3" "$2/bench/spots/turn.json"
          --iterations 2 --threads 1)
    expect "solve bench past the memory gate" 1 "^refused: .* MiB available \(the least is " \
      limited 430000 "${gate[@]}"
    expect "solve bench told to ignore the gate" 0 "^memory gate ignored: " \
      limited 430000 "${gate[@]}" --ignore-memory-gate
  fi
fi
# The window closed under X during a solve: no binding reads the controller as the program ends,
# and in a sanitizer's build nothing the system's libraries keep reads as a leak (the exit code).
stall=$(dirname "$1")/gui_stall_bench
if [ -x "$stall" ] && command -v xvfb-run >/dev/null; then
  expect "the window closed under X during a solve" 0 "^window closed .* objects gone" \
    shunning "TypeError|LeakSanitizer" xvfb-run -a -s "-screen 0 1600x1000x24" \
    env QT_QPA_PLATFORM=xcb "$stall" "$river" --close-after 1000
else
  echo "skipped: the window closed under X (needs xvfb-run and gui_stall_bench)"
fi
expect "run-app.sh without a display" 1 "^No display was found" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$2/scripts/run-app.sh"
# The program itself: without a display it says so in one line and fails (no abort); where no
# OpenGL context can be made (a display over the network that refuses indirect GLX) its window
# is drawn by the software renderer and stays up. A copy of its own, so that its log is ours.
if [ -n "${4:-}" ]; then
  program=$scratch/caldirune
  cp "$4" "$program"
  user=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache")
  expect "the program without a display" 1 "^Caldirune needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY" \
    shunning "Abort|Reinstall" env -u DISPLAY "${user[@]}" "$program"
  expect "the program with a display it cannot reach" 1 \
    "^Caldirune needs a graphical display: could not connect to display :4093 \(DISPLAY is \":4093\"" \
    shunning "Abort|Reinstall" "${user[@]}" DISPLAY=:4093 "$program"
  if command -v xvfb-run >/dev/null; then
    # Up for five seconds (Qt's OpenGL renderer ended it at its first frame), then ended by timeout.
    up_without_gl() {
      xvfb-run -a -s "-screen 0 1600x1000x24" "${user[@]}" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_INDIRECT=1 \
        timeout -s TERM 5 "$program"
      local status=$?
      grep -E "Scene graph|QML loaded|FATAL" "$scratch/caldirune.log"
      grep -q "QML loaded" "$scratch/caldirune.log" || return 1
      return "$status"
    }
    expect "the program where no OpenGL context can be made" 124 "software: no OpenGL context could be made" \
      shunning "FATAL" up_without_gl
  fi
fi
[ "$failed" -eq 0 ]

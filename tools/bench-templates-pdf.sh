#!/usr/bin/env bash

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bench-templates-pdf.sh CLI_PROGRAM
# The largest tiled PDFs the command line accepts, as a user runs them:
# wall time (median of RUNS) and peak resident memory (/usr/bin/time) of
# each, against the budget of 100 MB at any accepted input; then the two
# inputs beyond the limits, which must be refused at once. Exits 1 when a
# case goes over the memory budget or is not refused. With
# QUORVANE_BENCH_TABLE naming a file, appends one row a case there.
set -euo pipefail
cli=${1:-build/src/cli/quorvane-cli}
runs=${RUNS:-5}
budget_kb=$((100 * 1024))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

accepted=(
  "12 petals, 91 mm overlap|petals --diameter 8000 --fd 0.4 --count 12 --overlap 91 --format pdf"
  "4 petals, dish 7.5 m|petals --diameter 7500 --fd 0.4 --count 4 --format pdf"
)
refused=(
  "12 petals, 189.9 mm overlap|petals --diameter 1000 --fd 0.4 --count 12 --overlap 189.9 --format pdf"
  "4 petals, dish 32.766 m|petals --diameter 32766 --fd 0.4 --count 4 --format pdf"
)

printf '%-32s %7s %10s %10s %12s\n' "tiled PDF" pages "wall" "peak" "budget"
for entry in "${accepted[@]}"; do
  name=${entry%%|*}
  read -r -a args <<<"${entry#*|}"
  walls=()
  peak=0
  TIMEFORMAT=%3R
  for _ in $(seq "$runs"); do
    wall=$( { time /usr/bin/time -f %M -o "$work/m" "$cli" "${args[@]}" -o "$work/out.pdf" >/dev/null; } 2>&1 )
    walls+=("$wall")
    kb=$(tail -n 1 "$work/m")
    ((kb > peak)) && peak=$kb
  done
  median=$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  pages=$(grep -c '/Type /Page ' "$work/out.pdf" || true)
  printf '%-32s %7s %9ss %7.1f MB %9s MB\n' "$name" "$pages" "$median" "$(awk -v k="$peak" 'BEGIN{print k/1024}')" 100
  if ((peak >= budget_kb)); then
    echo "  over the memory budget" >&2
    status=1
  fi
  if [ -n "${QUORVANE_BENCH_TABLE:-}" ]; then
    printf 'quorvane-cli %s PDF, %s pages: wall time, peak memory\tthe memory budget\t%s s, %.1f MB\t100 MB\t%.2f\t< 1 (memory)\t%s\n' \
      "$name" "$pages" "$median" "$(awk -v k="$peak" 'BEGIN{print k/1024}')" "$(awk -v k="$peak" -v b="$budget_kb" 'BEGIN{print k/b}')" \
      "$( ((peak < budget_kb)) && echo met || echo "not met")" >>"$QUORVANE_BENCH_TABLE"
  fi
done
for entry in "${refused[@]}"; do
  name=${entry%%|*}
  read -r -a args <<<"${entry#*|}"
  TIMEFORMAT=%3R
  set +e
  wall=$( { time "$cli" "${args[@]}" -o "$work/refused.pdf" 2>"$work/err" >/dev/null; echo "rc=$?" >"$work/rc"; } 2>&1 )
  set -e
  if grep -q '^rc=1$' "$work/rc" && [ ! -e "$work/refused.pdf" ]; then
    printf '%-32s refused in %ss: %s\n' "$name" "$wall" "$(head -c 90 "$work/err")..."
  else
    echo "$name: not refused" >&2
    status=1
  fi
done
exit $status

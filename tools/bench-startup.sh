#!/usr/bin/env bash

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bench-startup.sh HOOKED_PROGRAM FLOOR_PROGRAM
# Start-up time to the first paint of the main window and peak memory of the
# program (its test build, which closes the window after its first paint
# when QUORVANE_QUIT_WHEN_SHOWN is set), against the minimal Qt Widgets
# program built for the purpose, which ends the same way. Both run under
# the same Xvfb, in turns; the shell's `time` takes the wall time from
# process start to exit (in milliseconds) and /usr/bin/time the largest
# resident set. Prints the medians and their
# ratios; with QUORVANE_BENCH_TABLE naming a file, appends the two rows of
# the ratio table there.
set -euo pipefail
app=${1:-build/src/app/quorvane-hooked}
floor=${2:-build/bench/startup_floor}
runs=${RUNS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy in a folder of its own: the program reads and writes its settings
# file beside itself.
cp "$app" "$work/quorvane"
cp "$(dirname "$app")/quorvane.portable" "$work/"
cp "$floor" "$work/floor"
cat > "$work/run_all.sh" <<'INNER'
#!/usr/bin/env bash
cd "$work"
# One run of each first, unmeasured: the libraries come into the page cache.
for p in quorvane floor; do QUORVANE_QUIT_WHEN_SHOWN=1 "./$p" >/dev/null 2>&1; done
TIMEFORMAT=%3R
for _ in $(seq "$runs"); do
  for p in quorvane floor; do
    wall=$( { time QUORVANE_QUIT_WHEN_SHOWN=1 /usr/bin/time -f %M -o "$work/m" "./$p" >/dev/null 2>&1; } 2>&1 )
    echo "$p $wall $(cat "$work/m")"
  done
done
INNER
chmod +x "$work/run_all.sh"
export work runs QT_QPA_PLATFORM=xcb
results=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run_all.sh")
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
figure() { echo "$results" | awk -v p="$1" -v c="$2" '$1 == p {print $c}' | median; }
t_app=$(figure quorvane 2)
t_floor=$(figure floor 2)
m_app=$(figure quorvane 3)
m_floor=$(figure floor 3)
rows=$(awk -v ta="$t_app" -v tf="$t_floor" -v ma="$m_app" -v mf="$m_floor" 'BEGIN {
  printf "start-up to the first paint, wall\t%.0f ms\t%.0f ms\t%.2f×\t≤ 1.2×\n", ta * 1000, tf * 1000, ta / tf
  printf "start-up to the first paint, peak memory\t%.1f MB\t%.1f MB\t%.2f×\t≤ 1.2×\n", ma / 1024, mf / 1024, ma / mf
}')
echo "start-up against the minimal Qt Widgets program (median of $runs runs each):"
echo "$rows" | awk -F'\t' '{printf "%-50s %14s %14s %8s %6s\n", $1, $2, $3, $4, $5}'
if [ -n "${QUORVANE_BENCH_TABLE:-}" ]; then
  echo "$rows" >> "$QUORVANE_BENCH_TABLE"
fi

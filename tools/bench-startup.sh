#!/usr/bin/env bash
# Start-up time to a shown main window and peak memory of the real program,
# under Xvfb: the program quits as soon as its window has been shown
# (QUORVANE_QUIT_WHEN_SHOWN), and /usr/bin/time reports wall time and the
# largest resident set. Prints the median of several runs.
set -euo pipefail
app=${1:-build/src/app/quorvane}
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$app" "$(dirname "$app")/quorvane.portable" "$work/" && mv "$work/$(basename "$app")" "$work/quorvane"
times=()
rss=()
cat > "$work/run_all.sh" <<'INNER'
#!/usr/bin/env bash
for _ in $(seq "$runs"); do
  QUORVANE_QUIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=xcb /usr/bin/time -f '%e %M' -o "$work/t" "$work/quorvane" >/dev/null 2>&1
  cat "$work/t"
done
INNER
chmod +x "$work/run_all.sh"
export work runs
results=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run_all.sh")
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
t=$(echo "$results" | awk '{print $1}' | median)
m=$(echo "$results" | awk '{print $2}' | median)
printf 'startup_to_shown_window_ms %d (median of %d runs, process start to exit)\n' "$(awk -v t="$t" 'BEGIN{printf "%d", t*1000}')" "$runs"
printf 'peak_memory_mb %.1f (median max resident set)\n' "$(awk -v m="$m" 'BEGIN{print m/1024}')"

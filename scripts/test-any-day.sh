#!/usr/bin/env bash
# Runs the tests under a clock set to other days, to show that they hold on
# whatever date they run: the whole ctest (or the tests selected by ctest
# arguments after --) once per day named, each under Debian's faketime.
#
#   bash scripts/test-any-day.sh                          # the days below
#   bash scripts/test-any-day.sh "2027-02-28 12:00"       # a chosen day
#   bash scripts/test-any-day.sh "2027-12-31 23:30" -- -R payruns
#
# A day is read in the demo companies' zone (America/Chicago; FERROW_DAY_ZONE
# to change it): "2027-12-31 23:30" is already the next day in UTC. Every
# program of a run sees the same clock: the day's offset from now, taken once,
# so that the tests and the services they start agree to the second. The
# monotonic clock is left alone (timers keep their real pace), and the
# multithreaded library is preloaded (the program, its web engine and the
# service are threaded). The web engine's own processes see the same clock:
# a renderer on the real one while its program is on another never answers
# its page's scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
zone="${FERROW_DAY_ZONE:-America/Chicago}"
days=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  days+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
if [ ${#days[@]} -eq 0 ]; then
  # A month's last day, February's last day, a year's last evening when it is
  # already the new year in UTC, and a leap day.
  days=("2027-01-02 12:00" "2027-01-31 12:00" "2027-02-28 12:00" "2027-12-31 23:30" "2028-02-29 12:00")
fi
command -v faketime >/dev/null || bash scripts/install-deps.sh
[ -f build/CMakeCache.txt ] || bash scripts/build.sh

status=0
for day in "${days[@]}"; do
  target=$(TZ="$zone" date -d "$day" +%s) || { echo "not a day: $day" >&2; exit 2; }
  offset=$((target - $(date +%s)))
  echo "== $(TZ="$zone" date -d "@$target" '+%Y-%m-%d %H:%M %Z') ($(date -u -d "@$target" '+%Y-%m-%d %H:%M UTC')), ${offset} s from now"
  started=$SECONDS
  [ "$offset" -lt 0 ] || offset="+$offset"
  if faketime -m --exclude-monotonic -f "${offset}s" bash scripts/ctest.sh "$@"; then
    echo "== $day: green in $((SECONDS - started)) s"
  else
    echo "== $day: FAILED ($((SECONDS - started)) s)"
    status=1
  fi
done
exit $status

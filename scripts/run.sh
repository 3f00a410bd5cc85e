#!/usr/bin/env bash
# Builds the program and the local stand-in service (only these two and what
# they need; the test command builds the rest), starts the service with demo
# data on loopback, points the program at it and runs the program (under Xvfb
# when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh ferrow-one ferrow-localserver

server=build/localserver/ferrow-localserver
if [ -x "$server" ]; then
  port_file=$(mktemp)
  # The codes the service would e-mail (two-factor, password reset) land here.
  mail_file="$(mktemp -d)/mail.txt"
  log_file="$(dirname "$mail_file")/localserver.log"
  # Where the service keeps its data between runs (its own default).
  case "${XDG_DATA_HOME:-}" in
    /*) data_dir="$XDG_DATA_HOME/ferrow-localserver" ;;
    *) data_dir="$HOME/.local/share/ferrow-localserver" ;;
  esac
  "$server" --port 0 --demo --data "$data_dir" --mail-file "$mail_file" >"$port_file" 2>"$log_file" &
  server_pid=$!
  trap 'kill $server_pid 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do
    [ -s "$port_file" ] && break
    sleep 0.1
  done
  port=$(head -n1 "$port_file" | tr -dc '0-9')
  export FERROW_SERVICE_HOST="http://127.0.0.1:${port}"
  echo "Local service with demo data at $FERROW_SERVICE_HOST"
  echo "Two-factor and password-reset codes it mails: $mail_file"
  echo "Its data: $data_dir (log: $log_file)"
  # A folder of an older demo is kept as it is; the service says so.
  if grep -q "demo data of an older version" "$log_file"; then
    echo "The demo data there is of an older version; to seed it afresh, run once:"
    echo "  $server --reset-demo --data $data_dir --port 0"
  fi
fi

if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec_prefix=(xvfb-run -a -s "-screen 0 1280x800x24")
else
  exec_prefix=()
fi
"${exec_prefix[@]}" build/gui/ferrow-one "$@"

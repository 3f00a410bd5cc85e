# Sourced by the screenshot scripts: starts a local service with demo data in
# memory (the arguments are added to its options), stops it when the script
# ends, and sets `runtime_dir`, `home` (a scratch folder for the program's
# settings and the service's log) and `host` (the service's address).
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
home=$(mktemp -d)
build/localserver/ferrow-localserver --port 0 --memory --demo "$@" > "$home/server.log" 2> "$home/server.err" &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 100); do
  port=$(head -1 "$home/server.log" | grep -o '[0-9]*$' || true)
  [ -n "$port" ] && break
  sleep 0.1
done
host="http://127.0.0.1:$port"
# The web engine's sandbox does not run as root.
if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

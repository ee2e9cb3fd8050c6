# Sourced: start_simd BIN WORK SEED [OPTION...] starts dravix-simd on a free loopback port with
# its root in WORK/server, and any further options, and waits until it is ready. It sets simd (the
# pid), ready (its ready line), port and control; WORK/simd.out and WORK/simd.log keep what it
# printed.
start_simd() {
  "$1/dravix-simd" --port 0 --root "$2/server" --seed "$3" "${@:4}" >"$2/simd.out" 2>"$2/simd.log" &
  simd=$!
  for _ in $(seq 1 100); do
    grep -q '^ready ' "$2/simd.out" 2>/dev/null && break
    sleep 0.1
  done
  ready=$(grep '^ready ' "$2/simd.out") || { echo "the server did not start"; cat "$2/simd.log"; return 1; }
  port=$(sed -E 's/.* port=([0-9]+).*/\1/' <<<"$ready")
  control=$(sed -E 's/.* control=([0-9]+).*/\1/' <<<"$ready")
}

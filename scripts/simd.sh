# Sourced: start_simd BIN WORK SEED [OPTION...] starts dravix-simd on a free loopback port with
# its root in WORK/server, and any further options, and waits until it is ready. It sets simd (the
# pid), ready (its ready line), port, control and control_token (the file of the token a control
# connection opens with); WORK/simd.out and WORK/simd.log keep what it printed.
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
  control_token=$(sed -E 's/.* token=([^ ]+).*/\1/' <<<"$ready")
}

# ask_simd LINE... sends each control line to the server started above and prints one answer line
# for each.
ask_simd() {
  local answer
  exec 4<>"/dev/tcp/127.0.0.1/$control"
  # The connection opens with the server's token, answered OK.
  cat "$control_token" >&4
  read -r -t 5 answer <&4 || true
  for line; do
    echo "$line" >&4
    answer=
    read -r -t 5 answer <&4 || true
    echo "$answer"
  done
  exec 4>&-
}

# simd_name TYPE ID KEY prints the name the server holds at KEY of ticket (TYPE, ID), or "?".
simd_name() {
  local answer
  answer=$(ask_simd "get $1 $2 $3")
  case $answer in
    "OK string "*) echo "${answer#OK string }" ;;
    *) echo "?" ;;
  esac
}

# simd_jobs_named JOBS prints each job of a `jobs` answer on a line of its own, with the names of
# its device, workflow and media beside their ids.
simd_jobs_named() {
  local entry job device workflow media
  for entry in $1; do
    [ "$entry" = OK ] && continue
    job=$(sed -E 's/.*job=([^,]*).*/\1/' <<<"$entry")
    device=$(sed -E 's/.*device=([^,]*).*/\1/' <<<"$entry")
    workflow=$(sed -E 's/.*workflow=([^,]*).*/\1/' <<<"$entry")
    media=$(sed -E 's/.*media=([^,]*).*/\1/' <<<"$entry")
    echo "job $job: device $device \"$(simd_name 7 "$device" Output/Prn/Name)\"," \
      "workflow $workflow \"$(simd_name 2 "$workflow" Workflow/Name)\"," \
      "media $media \"$(simd_name 17 "$media" MediaPreset/Name)\""
  done
}

# Sourced by the main job and the settings demo: a person sees each step in a line or two, the
# log ($log) keeps every tool's whole output.

# run TOOL ARG... runs a tool with its whole output into the log and leaves it in $out; on
# failure it is shown as well.
run() {
  local rc=0
  echo "\$ $*" >>"$log"
  out=$("$@" 2>&1) || rc=$?
  printf '%s\n' "$out" >>"$log"
  if [ $rc -ne 0 ]; then
    sed 's/^/  /' <<<"$out"
    echo "  $(basename "$1") failed (exit $rc)"
  fi
  return $rc
}
step() {
  echo "== $*"
  echo "== $*" >>"$log"
}

# The set-up library's progress, one line a step: files copied, parts installed, the result.
install_steps() {
  awk '
    function add(list, item) { return list == "" ? item : list "|" item }
    function words(list,   n, part, i, text) {
      n = split(list, part, "|")
      text = part[1]
      for (i = 2; i <= n; i++) text = text (i == n ? " and " : ", ") part[i]
      return text
    }
    /Error:/ { print "  " $0; next }
    /Success: Copied code:/ { files++; next }
    /Success: CopyDictionaryFiles code:/ { copied = add(copied, "its dictionary"); next }
    /Success: CopyResourceFiles code:/ { copied = add(copied, "its pictures"); next }
    /Success: InstallVeltropeService code:/ { parts = add(parts, "the helper'"'"'s service"); next }
    /Success: AddPrinterMonitor code:/ { parts = add(parts, "the port monitor"); next }
    /Success: AddPrinterPort code:/ { parts = add(parts, "the port"); next }
    /Success: AddPrinterDriver code:/ { parts = add(parts, "the driver"); next }
    /Success: AddPrinter code:/ { parts = add(parts, "the printer"); next }
    /Success: CUPS queue / { q = $0; sub(/.*Success: CUPS queue /, "", q); sub(/ code:.*/, "", q); parts = add(parts, "its CUPS queue " q); next }
    /CUPS queue not made:/ { sub(/.*CUPS queue/, "the CUPS queue was"); cups = $0; next }
    /: result / { result = $0 }
    END {
      if (files) copied = files " files of the driver" (copied == "" ? "" : "|" copied)
      if (copied != "") print "  copied " words(copied)
      if (parts != "") print "  installed " words(parts)
      if (cups != "") print "  " cups
      if (result) print "  " result
    }'
}

# show_ticket JOB shows the ticket embedded in a job file, as veltrope-ticket-dump reads it; the
# dump is left in $out. A job without customised settings carries none.
show_ticket() {
  local rc=0
  echo "\$ veltrope-ticket-dump $1" >>"$log"
  out=$("$bin/veltrope-ticket-dump" "$1" 2>&1) || rc=$?
  printf '%s\n' "$out" >>"$log"
  case $rc in
    0) sed -E '1s/^embedded ticket of .*: ([0-9]+ bytes, [0-9]+ values)$/\1:/' <<<"$out" | sed 's/^/  /' ;;
    1) echo "  none: the printer holds no customised settings for the chosen workflow and media" ;;
    *) sed 's/^/  /' <<<"$out"; return 1 ;;
  esac
}

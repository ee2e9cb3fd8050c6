# Sourced: set_status_poll SECONDS appends the driver's job status poll period to the Config.ini
# of the machine root in VELTROPE_PLATFORM_ROOT (the driver asks once a second by default).
set_status_poll() {
  printf '[Veltrope]\r\nJobStatusPollSeconds=%s\r\n' "$1" \
    >>"$VELTROPE_PLATFORM_ROOT/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/Config.ini"
}

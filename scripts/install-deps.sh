#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run. Idempotent.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache lld pkg-config git
  libwxgtk3.2-dev libgtk-3-dev libexpat1-dev libssl-dev libpugixml-dev liblcms2-dev
  libboost-thread-dev libboost-filesystem-dev libboost-regex-dev
  libboost-date-time-dev libboost-system-dev
  libgtest-dev libgmock-dev googletest
  xvfb xauth openbox libxtst-dev openssl fonts-dejavu-core locales
  cups cups-client cups-filters poppler-utils libcups2-dev ghostscript groff
  desktop-file-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

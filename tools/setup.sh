#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
# The one list of the project's dependencies.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  zlib1g-dev libminizip-dev libpng-dev libjpeg-dev libtinyxml-dev libboost-dev
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev libopenjp2-7-dev
  libopenal-dev libsndfile1-dev
  libcairo2-dev liblzma-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  zip unzip xvfb xauth ccache
  sox vorbis-tools flac
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing missing packages: ${missing[*]}"
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"

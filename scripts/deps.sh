#!/usr/bin/env bash
# Installs the Debian packages Ridgeline builds and runs with, when any are missing.
# Idempotent and non-interactive; as a normal user it only says what to run.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libglm-dev libbullet-dev libstb-dev libsqlite3-dev
  libopenal-dev libepoxy-dev librecast-dev libfontconfig-dev
  libgl1-mesa-dri libegl-mesa0 libgles-dev libegl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  appstream desktop-file-utils man-db   # the install test validates what cmake --install lays out
  lld
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "deps: these packages are missing: ${missing[*]}" >&2
    echo "deps: run: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get update -q
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing rondelo need.
# Only missing packages are installed, so a second run costs nothing.
# With the argument "clang" it installs instead what the sanitizer build and the fuzz targets
# need (clang, its sanitizer and libFuzzer runtimes, llvm-symbolizer for readable reports).
set -euo pipefail

case "${1:-game}" in
  game)
    packages=(
      build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev libfontconfig-dev
      libgtest-dev
      fonts-liberation
      xvfb xauth xdotool imagemagick
      libxcb-shape0-dev
    )
    ;;
  clang)
    packages=(clang libclang-rt-14-dev llvm)
    ;;
  *)
    echo "usage: install-deps.sh [game|clang]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Run this script as root (or install them with: apt-get install ${missing[*]})." >&2
    exit 1
  fi
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"

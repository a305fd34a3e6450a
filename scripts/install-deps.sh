#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages rondelo needs, by group, only those still missing, so a second run
# costs nothing.
#   install-deps.sh [GROUP...]    groups: build (the default), test, bench, package, clang, orca
set -euo pipefail

declare -A groups=(
  # Building and playing.
  [build]="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
           libpulse-dev libgl-dev libxcb-shape0-dev libzstd-dev fonts-liberation"
  # The tests, the install test's validators, the tools to look at the game under Xvfb, a
  # sound server with a recorder to hear its sounds, the accessibility bus with its Python
  # bindings to play it as a screen reader does, and a headless Wayland compositor with
  # XWayland and Qt's Wayland plugin to see it there.
  [test]="libgtest-dev desktop-file-utils appstream xvfb xauth xdotool imagemagick
          pulseaudio pulseaudio-utils dbus at-spi2-core python3-pyatspi python3-gi
          weston xwayland qt6-wayland"
  [bench]="xvfb xauth pulseaudio pulseaudio-utils libxcb-damage0-dev"
  [package]="dpkg-dev file fakeroot lintian"
  # The screen reader and its speech server for tests/access/orca_play.py, a developer's check.
  [orca]="orca speech-dispatcher xvfb xdotool dbus at-spi2-core python3-pyatspi python3-gi"
  # The sanitizer build and the fuzz targets: clang, its sanitizer and libFuzzer runtimes, and
  # llvm-symbolizer for readable reports.
  [clang]="clang libclang-rt-14-dev llvm"
)

wanted=()
for group in "${@:-build}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "install-deps.sh: unknown group '$group' (build, test, bench, package, clang, orca)" >&2
    exit 2
  fi
  read -r -a names <<<"$(echo ${groups[$group]})"
  wanted+=("${names[@]}")
done

missing=()
for p in "${wanted[@]}"; do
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

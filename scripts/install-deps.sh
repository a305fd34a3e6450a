#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages rondelo needs, by group, only those still missing, so a second run
# costs nothing. Before installing it says which packages it wants and what for; apt then lists
# what they bring along and shows its progress.
#   install-deps.sh [GROUP...]    groups: build (the default), test, bench, package, clang, orca, ci
# Each group lists every package its commands call by name; what those packages pull in is
# left to apt.
set -euo pipefail

declare -A groups=(
  # The compiler and build tools, Qt, the sound library, the X shape extension, zstd for the
  # packed pictures; the Liberation fonts, with which the build draws the pictures and the game
  # sets its texts.
  [build]="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
           libpulse-dev libgl-dev libxcb-shape0-dev libzstd-dev fonts-liberation"
  # GoogleTest; the install test's validators and file(1); a private X server and xdotool for
  # the screen-reader test, with the session bus, the accessibility bus and its Python bindings;
  # a silent sound server with its recorder; weston with XWayland and Qt's Wayland plugin.
  [test]="libgtest-dev desktop-file-utils appstream file xvfb xdotool dbus at-spi2-core python3
          python3-pyatspi python3-gi pulseaudio pulseaudio-utils weston xwayland qt6-wayland"
  # xvfb-run (which needs xauth) and the X DAMAGE library, which tells when the first picture is
  # drawn, for the start-up figures; the sound server for the sound's; Python for the flood of
  # callers.
  [bench]="xvfb xauth libxcb-damage0-dev pulseaudio pulseaudio-utils python3"
  # Debian's build flags and package tools, file(1) for CPack's look at the binaries, lintian.
  [package]="dpkg-dev file lintian"
  # Orca and its speech server for tests/access/orca_play.py, a developer's check of what a
  # blind player hears; with the accessibility session of the test group.
  [orca]="orca speech-dispatcher xvfb xdotool dbus at-spi2-core python3 python3-pyatspi python3-gi"
  # The sanitizer build and the fuzz targets: clang, its sanitizer and libFuzzer runtimes, and
  # llvm-symbolizer for readable reports.
  [clang]="clang libclang-rt-14-dev llvm"
  # CI's check on a bare Debian 12: the tool that builds one.
  [ci]="mmdebstrap"
)
declare -A purposes=(
  [build]="to build and play"
  [test]="to run the tests"
  [bench]="to measure the game"
  [package]="to build and check the Debian package"
  [orca]="to hear the game through Orca"
  [clang]="for the sanitizer and fuzz builds"
  [ci]="to check the set-up on a bare Debian 12"
)

# The missing packages of each group asked for; a package two groups share is named once.
declare -A seen=()
missing=()
report=()
for group in "${@:-build}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "install-deps.sh: unknown group '$group'" \
      "(build, test, bench, package, clang, orca, ci)" >&2
    exit 2
  fi
  read -r -a names <<<"$(echo ${groups[$group]})"
  absent=()
  for p in "${names[@]}"; do
    [ -n "${seen[$p]+set}" ] && continue
    seen[$p]=1
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
      absent+=("$p")
    fi
  done
  if [ ${#absent[@]} -ne 0 ]; then
    missing+=("${absent[@]}")
    report+=("  ${purposes[$group]}: ${absent[*]}")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "rondelo needs these Debian packages, which are not installed yet:"
printf '%s\n' "${report[@]}"
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Install them as root (su -c 'apt-get install ${missing[*]}'), then run make again." >&2
    exit 1
  fi
  SUDO=sudo
  echo "Installing them with sudo apt-get (sudo may ask for your password)."
else
  SUDO=
  echo "Installing them with apt-get."
fi

# No questions from the packages' own set-up; sudo clears the environment, so env passes it on.
apt=($SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"

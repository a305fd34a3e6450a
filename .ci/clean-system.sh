#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up a new player meets, tried on a bare Debian 12: a minimal system (mmdebstrap's
# minbase, plus sudo and a user account, as a desktop install has them), this clone's tree copied
# into the user's home, and there the README's commands, run by that user (readme-steps.sh).
# Needs root, for the system's mounts. The bare system is kept in RONDELO_CI_CACHE
# (/var/cache/rondelo-ci) for a week; everything the README's commands install comes anew.
# JOBS and WERROR, when set, are handed on to make.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${RONDELO_CI_CACHE:-/var/cache/rondelo-ci}
user=player

[ "$(id -u)" -eq 0 ] || { echo "clean-system.sh needs root (it mounts and chroots)" >&2; exit 1; }
bash "$repo/scripts/install-deps.sh" ci

# The bare system as these settings make it; other settings make another.
bootstrap=(mmdebstrap --variant=minbase --include=sudo
  --customize-hook="chroot \"\$1\" useradd --create-home --shell /bin/bash $user"
  --customize-hook="echo '$user ALL=(ALL) NOPASSWD: ALL' >\"\$1/etc/sudoers.d/$user\""
  bookworm)
bare=$cache/bookworm-minbase-$(printf '%s\n' "${bootstrap[@]}" | sha256sum | cut -c1-12).tar
if [ -z "$(find "$bare" -mtime -7 2>/dev/null)" ]; then
  mkdir -p "$cache"
  rm -f "$cache"/bookworm-minbase-*.tar "$cache/new.tar"
  "${bootstrap[@]}" "$cache/new.tar"
  mv "$cache/new.tar" "$bare"
fi

work=$(mktemp -d /var/tmp/rondelo-clean-system.XXXXXX)
# Nothing is mounted here outside the namespace below, so removing stays on this tree.
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
mkdir "$root"
tar -xf "$bare" -C "$root"
cp /etc/resolv.conf /etc/hosts "$root/etc/"
# The player answers yes to apt's question.
echo 'APT::Get::Assume-Yes "true";' >"$root/etc/apt/apt.conf.d/90rondelo-ci"
# The system is thrown away afterwards: dpkg need not flush every file it unpacks.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/90rondelo-ci"
# The committed tree with any changes to it, as a fresh clone of it would be.
revision=$(git -C "$repo" stash create)
git -C "$repo" archive --prefix=rondelo/ "${revision:-HEAD}" | tar -x -C "$root/home/$user"
chroot "$root" chown -R "$user:" "/home/$user/rondelo"

# A mount and process namespace of its own: every mount and every process left behind (an X
# server, a sound server) goes with it when the steps end, however they end.
handed=()
for name in JOBS WERROR; do
  [ -n "${!name:-}" ] && handed+=("$name=${!name}")
done
unshare --mount --pid --fork --kill-child -- bash -euo pipefail -c '
  root=$1 user=$2
  shift 2
  mount --make-rprivate /
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  exec chroot "$root" setpriv --reuid="$user" --regid="$user" --init-groups \
    env -i HOME="/home/$user" USER="$user" LOGNAME="$user" SHELL=/bin/bash LANG=C.UTF-8 \
      PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games "$@" \
      bash "/home/$user/rondelo/.ci/readme-steps.sh"
' clean-system "$root" "$user" "${handed[@]}"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the robustness scripts: lays out the game as installed under $1 (the program in
# bin/, its texts in share/rondelo/lang) with the player's folders and a private run-time folder
# beside it, and exports the environment that points the game there.
make_game_tree() {
  local root=$1 game=$2 lang=$3
  mkdir -p "$root/bin" "$root/share/rondelo" "$root/home" "$root/run"
  chmod 700 "$root/run"
  cp "$game" "$root/bin/rondelo"
  cp -r "$lang" "$root/share/rondelo/lang"
  export HOME=$root/home XDG_CONFIG_HOME=$root/home/config XDG_DATA_HOME=$root/home/data
  export XDG_RUNTIME_DIR=$root/run QT_QPA_PLATFORM=offscreen
  player=$XDG_DATA_HOME/rondelo
}

# The name of the socket the game of player folder $1 listens at, in the abstract namespace (a
# caller puts a NUL byte before it).
instance_socket() {
  printf 'io.github.rondelo.Rondelo/%x-%x' $(stat -L -c '%d %i' "$1")
}

# Temporary files of the game's writes in the player's folders.
count_strays() {
  find "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" -regextype posix-extended \
    -regex '.*\.[0-9a-f]{16}\.tmp' 2>/dev/null | wc -l
}

#!/usr/bin/env bash
# scripts/setup.sh with stand-ins for the package installers first on the PATH, each recording its
# calls: none may be called while everything is installed, whoever runs the script; missing
# packages are installed by root and named to anyone else. Only the package step runs.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A folder of stand-ins: the installers, which record their calls, and `id`, which answers
# the user number given.
standins() {
  local dir=$work/bin-$1
  mkdir -p "$dir"
  for tool in apt-get apt; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$dir/$tool"
  done
  printf '#!/bin/sh\necho %s\n' "$1" >"$dir/id"
  chmod +x "$dir"/*
  echo "$dir"
}

# Runs the package step under the PATH given; leaves its status, its error output and the
# recorded calls in status, errors and calls.
run_setup() {
  rm -f "$work/calls"
  PATH=$1 "$BASH" "$source_dir/scripts/setup.sh" --packages-only >"$work/out" 2>"$work/err"
  status=$?
  errors=$(cat "$work/err")
  calls=$(cat "$work/calls" 2>/dev/null)
}

# Everything installed (the machine that built these tests): no installer, root or not.
for uid in 0 1000; do
  run_setup "$(standins "$uid"):$PATH"
  [ "$status" -eq 0 ] || fail "uid $uid, everything installed: status $status: $errors"
  [ -z "$calls" ] || fail "uid $uid, everything installed: installer called:"$'\n'"$calls"
done

# Without the compiler, CMake and Ninja on the PATH (the files the build needs stay there).
bare() {
  local dir
  dir=$(standins "$1")
  ln -sf "$(command -v dirname)" "$dir/dirname"
  echo "$dir"
}

# Whether the words hold each of the packages missing here and none of those installed.
names_missing() {
  local words=" $1 " package
  for package in g++ cmake ninja-build; do
    [[ $words == *" $package "* ]] || return 1
  done
  for package in qt6-base-dev qt6-charts-dev libsqlite3-dev; do
    [[ $words != *" $package "* ]] || return 1
  done
}

run_setup "$(bare 0)"
[ "$status" -eq 0 ] || fail "root, tools missing: status $status: $errors"
{ [ "$(sed -n 1p <<<"$calls")" = "apt-get update -qq" ] && [ "$(wc -l <<<"$calls")" -eq 2 ] &&
  [[ $(sed -n 2p <<<"$calls") == "apt-get install -y -qq "* ]] && names_missing "$(sed -n 2p <<<"$calls")"; } ||
  fail "root, tools missing: calls were"$'\n'"$calls"

run_setup "$(bare 1000)"
[ "$status" -ne 0 ] || fail "user, tools missing: the script went on"
[ -z "$calls" ] || fail "user, tools missing: installer called:"$'\n'"$calls"
names_missing "$(head -1 <<<"$errors")" || fail "user, tools missing: message was: $errors"

[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"

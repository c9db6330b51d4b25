#!/usr/bin/env bash
# The README's outside program as a new user meets it: its source, its build line, the
# registration and its run line are taken from the README and run as written, in a folder laid
# out like the source tree's root after a build. That folder's build/ holds links to what this
# build made and, in data/, a copy of the template database; the registry is a temporary one.
# Usage: readme_example.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "readme_example: $*" >&2
  exit 1
}

section=$(sed -n '/^## The business objects for other programs$/,/^## /p' "$source_dir/README.md")
[ -n "$section" ] || fail "README.md has no section on the business objects for other programs"
# The section's one C++ block, and the first line of its shell blocks that starts with $1.
code=$(awk '/^```cpp$/ { on = 1; next } /^```$/ { on = 0 } on' <<<"$section")
shell_line() {
  local line
  line=$(awk -v start="$1" '/^```sh$/ { on = 1; next } /^```$/ { on = 0 } on && index($0, start) == 1 { print; exit }' <<<"$section")
  [ -n "$line" ] || fail "no shell line starting with '$1'"
  printf '%s\n' "$line"
}
build_line=$(shell_line 'g++ ')
register_line=$(shell_line 'build/componentreg ')
run_line=$(shell_line './customers ')
# What the text quotes right after the words in $1.
quoted_after() {
  sed -n "s/.*$1 \`\([^\`]*\)\`.*/\1/p" <<<"$section" | head -n1
}
file=$(quoted_after 'Saved as')
expected=$(quoted_after 'On a new database it prints')
[ -n "$code" ] || fail "no C++ block"
[ -n "$file" ] || fail "the README does not say what file the example is saved as"
[ -n "$expected" ] || fail "the README does not say what the example prints"

root=$work/root
mkdir -p "$root/build/data"
ln -s "$source_dir/src" "$root/src"
for entry in "$build_dir"/*; do
  case ${entry##*/} in
    data | data_backup) ;;
    *) ln -s "$entry" "$root/build/" ;;
  esac
done
cp "$build_dir/src/platform/db/template/data/data.mdb" "$root/build/data/data.mdb"
printf '%s\n' "$code" >"$root/$file"

# The run path alone must find the client library.
unset LD_LIBRARY_PATH
export XDG_CONFIG_HOME=$work/config
cd "$root"
echo "+ $build_line"
eval "$build_line" || fail "the README's build line fails"
echo "+ $register_line"
eval "$register_line" || fail "the README's registration fails"
echo "+ $run_line"
output=$(eval "$run_line") || fail "the README's run line fails"
[ "$output" = "$expected" ] || fail "it prints '$output', the README says '$expected'"

# A file it cannot open: the error on stderr and status 1, started from another folder.
cd "$work"
status=0
error=$(root/customers root/build/data/missing.mdb 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a missing database ends it with status $status"
[[ $error =~ ^\[-?[0-9]+\]\ . ]] || fail "a missing database prints '$error'"
echo "ok: $output; a missing database: $error"

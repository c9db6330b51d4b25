#!/usr/bin/env bash
# Checks that the Debian 12 packages the build needs are installed, installs the missing ones
# with apt-get when run as root (otherwise names them and stops), then configures and builds.
# With --packages-only it stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each package with what shows it is installed: a command on the PATH, or a file (a pattern
# stands for the architecture's folder). Checking these rather than asking the package tools
# keeps a machine that has everything free of apt-get, for root and other users alike.
needs=(
  "g++                g++"
  "cmake              cmake"
  "ninja-build        ninja"
  "qt6-base-dev       /usr/lib/*/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake"
  "qt6-charts-dev     /usr/lib/*/cmake/Qt6Charts/Qt6ChartsConfig.cmake"
  "libsqlite3-dev     /usr/include/sqlite3.h"
  "libgl-dev          /usr/lib/*/libGL.so"
  "libcups2-dev       /usr/include/cups/cups.h"
  "fonts-noto-cjk     /usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"
  "python3-fonttools  /usr/lib/python3/dist-packages/fontTools/__init__.py"
  "poppler-utils      pdftotext"
  "pkgconf            pkg-config"
  "qt6-translations-l10n /usr/share/qt6/translations/qtbase_zh_CN.qm"
)

installed() {
  if [[ $1 == /* ]]; then
    local matches=($1)
    [[ -e ${matches[0]} ]]
  else
    command -v "$1" >/dev/null
  fi
}

missing=()
for need in "${needs[@]}"; do
  read -r package shown_by <<<"$need"
  installed "$shown_by" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (for example: sudo apt-get install ${missing[*]}), then run this command again." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

if [ "${1-}" = --packages-only ]; then
  exit 0
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel

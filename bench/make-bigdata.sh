#!/bin/sh
# Makes a program folder whose database holds the benches' large business (bigdata.sql).
# Usage: bench/make-bigdata.sh FOLDER [ORDER_LINES] [BUILD_DIR]
#   ORDER_LINES defaults to 1000000; BUILD_DIR (where tavrino_makedb is) to build.
set -eu
folder=${1:?usage: make-bigdata.sh FOLDER [ORDER_LINES] [BUILD_DIR]}
lines=${2:-1000000}
build=${3:-build}
here=$(dirname "$0")
if [ -e "$folder/data/data.mdb" ]; then
    echo "$folder/data/data.mdb exists; not replaced" >&2
    exit 1
fi
"$build/tavrino_makedb" --template "$folder"
sed "s/:lines:/$lines/g" "$here/bigdata.sql" | sqlite3 "$folder/data/data.mdb"
echo "made $folder/data/data.mdb with $lines order lines"

#!/bin/sh
# Runs the Python client's tests. Given a build folder, they also check the client against the
# sorvanctl built there:   clients/python/run_tests.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ge 1 ] && [ -x "$1/tools/sorvanctl" ]; then
  SORVANCTL=$(cd "$1/tools" && pwd)/sorvanctl
  export SORVANCTL
fi
cd "$here"
exec python3 -B -m unittest -v test_sorvan_remote

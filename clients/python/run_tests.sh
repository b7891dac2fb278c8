#!/bin/sh
# Runs the Python client's tests. Given a build folder, they also check the client against the
# sorvanctl and, when it was built, the program built there:
#   clients/python/run_tests.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ge 1 ] && [ -x "$1/tools/sorvanctl" ]; then
  SORVANCTL=$(cd "$1/tools" && pwd)/sorvanctl
  export SORVANCTL
fi
if [ $# -ge 1 ] && [ -x "$1/src/app/sorvan" ] && [ -x "$1/tools/dovo-sim" ]; then
  SORVAN_PROGRAM=$(cd "$1/src/app" && pwd)/sorvan
  DOVO_SIM=$(cd "$1/tools" && pwd)/dovo-sim
  export SORVAN_PROGRAM DOVO_SIM
fi
cd "$here"
exec python3 -B -m unittest -v test_sorvan_remote test_with_sorvan

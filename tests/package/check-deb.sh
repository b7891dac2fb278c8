#!/usr/bin/env bash
# Builds the Debian package from a build folder's install rules, checks what it holds and its
# dependencies, unpacks it into a temporary root and runs the installed tools from there.
#   tests/package/check-deb.sh BUILD_DIR [CPACK]
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=${2:-cpack}
work=$(mktemp -d /tmp/sorvan-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-deb: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work" -G DEB >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/sorvan_*.deb)
[ -f "${debs[0]}" ] || fail "no sorvan_*.deb made"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
if [ -x "$build/src/app/sorvan" ]; then
  [[ $depends == *libqt6widgets6* ]] || fail "Depends lacks libqt6widgets6: $depends"
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(./usr/bin/sorvan-cli ./usr/bin/dovo-sim ./usr/bin/sorvanctl
          ./usr/share/man/man1/sorvan.1.gz ./usr/share/man/man1/sorvan-cli.1.gz
          ./usr/share/man/man1/dovo-sim.1.gz ./usr/share/man/man1/sorvanctl.1.gz
          ./usr/lib/udev/rules.d/99-sorvan-serial.rules ./usr/share/sorvan/Sorvan.rtf
          ./usr/share/bash-completion/completions/sorvan-cli
          ./usr/lib/python3/dist-packages/sorvan_remote.py ./usr/share/doc/sorvan/copyright)
if [ -x "$build/src/app/sorvan" ]; then
  expected+=(./usr/bin/sorvan ./usr/share/applications/sorvan.desktop
             ./usr/share/icons/hicolor/scalable/apps/sorvan.svg
             ./usr/share/metainfo/org.sorvan.Sorvan.metainfo.xml)
fi
for file in "${expected[@]}"; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

root="$work/root"
dpkg -x "$deb" "$root"
bin="$root/usr/bin"
encoded=$("$bin/sorvan-cli" encode 'N8(12h)') || fail "installed sorvan-cli encode failed"
grep -q '^command: ' <<<"$encoded" || fail "sorvan-cli encode printed no command: $encoded"
for tool in sorvan-cli dovo-sim sorvanctl; do
  "$bin/$tool" --help >/dev/null || fail "installed $tool --help failed"
done
if command -v python3 >/dev/null 2>&1; then
  PYTHONPATH="$root/usr/lib/python3/dist-packages" python3 -c 'import sorvan_remote' ||
    fail "the installed Python client does not import"
fi

if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi
echo "check-deb: $(basename "$deb") is complete and its tools run"

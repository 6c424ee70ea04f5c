#!/usr/bin/env bash
# Every program answers --help and --version in Polish with exit status 0 (without a display),
# and a wrong command line with its usage on standard error and exit status 2.
set -uo pipefail
bin=$1
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY # no display is needed for any of this
for program in Ochronix OchronixImport druk-run ochronix-initdb; do
  # The window programs would ask for a real display; druk-run takes none by itself.
  if [ "$program" = druk-run ]; then unset QT_QPA_PLATFORM; else export QT_QPA_PLATFORM=xcb; fi
  [ -x "$bin/$program" ] || fail "$program is not built"
  out=$("$bin/$program" --help 2>&1); status=$?
  [ $status = 0 ] || fail "$program --help: status $status: $out"
  grep -q "Użycie" <<<"$out" || fail "$program --help says no usage: $out"
  grep -q -- "--version" <<<"$out" || fail "$program --help does not list --version"
  out=$("$bin/$program" --version 2>&1); status=$?
  [ $status = 0 ] || fail "$program --version: status $status"
  grep -qE "^$program [0-9]+\.[0-9]+" <<<"$out" || fail "$program --version: $out"
  err=$("$bin/$program" --nie-ma-takiej-opcji 2>&1 >/dev/null); status=$?
  [ $status = 2 ] || fail "$program with a wrong option: status $status"
  grep -q "Użycie" <<<"$err" || fail "$program with a wrong option shows no usage: $err"
done
unset QT_QPA_PLATFORM
help=$("$bin/druk-run" --help)
grep -q "OCHRONIX_DB_PASSWORD" <<<"$help" || fail "druk-run --help names no environment variable"
help=$("$bin/ochronix-initdb" --help)
grep -q "OCHRONIX_ADMIN_PASSWORD" <<<"$help" || fail "ochronix-initdb --help names no environment variable"
echo PASS

#!/usr/bin/env bash
# A private Firebird server for the test suite: its own root folder, security database,
# port on 127.0.0.1 and SYSDBA password.
# Usage: scripts/fbserver.sh start DIR PORT   (prints the export lines for the tests)
#        scripts/fbserver.sh stop DIR
set -euo pipefail
cmd=$1 dir=$2
lib=/usr/lib/x86_64-linux-gnu/firebird/3.0
[[ -d $lib ]] || lib=$(dirname "$(dpkg -L firebird3.0-server-core | grep '/plugins$' | head -1)")

case $cmd in
start)
  port=$3
  password=${OCHRONIX_TEST_SERVER_PASSWORD:-$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')}
  rm -rf "$dir" && mkdir -p "$dir"
  for f in plugins lib UDF plugins.conf firebird.msg; do ln -s "$lib/$f" "$dir/$f"; done
  mkdir "$dir/intl"
  cp "$lib/intl/fbintl.conf" "$dir/intl/"
  cp "$lib/intl/libfbintl.so" "$dir/intl/"
  # A security database of its own, created from the engine's script (readable by anyone).
  printf "create database '%s';\ninput '/usr/share/firebird/3.0/security.sql';\ncommit;\n" "$dir/security3.fdb" |
    FIREBIRD=$dir isql-fb -q -user SYSDBA >/dev/null
  cat > "$dir/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
AuthServer = Srp, Legacy_Auth
UserManager = Srp
WireCrypt = Enabled
IpcName = ochronix_test_$port
CONF
  echo "create or alter user SYSDBA password '$password' using plugin Srp; commit;" |
    FIREBIRD=$dir isql-fb -q -user SYSDBA "$dir/security3.fdb" >/dev/null
  FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock nohup /usr/sbin/firebird >"$dir/server.log" 2>&1 &
  echo $! > "$dir/pid"
  for _ in $(seq 50); do
    if (echo > /dev/tcp/127.0.0.1/$port) 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "export OCHRONIX_TEST_SERVER=127.0.0.1/$port"
  echo "export OCHRONIX_TEST_SERVER_USER=SYSDBA"
  echo "export OCHRONIX_TEST_SERVER_PASSWORD=$password"
  ;;
stop)
  if [[ -f $dir/pid ]]; then
    kill "$(cat "$dir/pid")" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$(cat "$dir/pid")" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$(cat "$dir/pid")" 2>/dev/null || true
  fi
  rm -rf "$dir"
  ;;
esac

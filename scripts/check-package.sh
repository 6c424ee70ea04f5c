#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs the installed tools from
# there: a database is created and a report expression evaluated with nothing of the build
# folder on the library path.
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(scripts/package.sh | tail -n 1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
folder=$root/opt/ochronix
for file in Ochronix OchronixImport druk-run ochronix-initdb libdruk.so libochronix_core.so instrukcja.pdf fsb.htm \
            usr; do
  case $file in
    usr) [ -x "$root/usr/bin/Ochronix" ] && [ -f "$root/usr/share/applications/ochronix.desktop" ] \
           && [ -f "$root/usr/share/icons/hicolor/48x48/apps/ochronix.png" ] || { echo "launchers or menu entry missing"; exit 1; } ;;
    *) [ -e "$folder/$file" ] || { echo "missing in the package: $file"; exit 1; } ;;
  esac
done
ls "$folder"/*.fr3 >/dev/null
ls "$folder"/pdfy/*.pdf >/dev/null
if readelf -d "$folder/Ochronix" "$folder/druk-run" "$folder/ochronix-initdb" | grep -E 'R(UN)?PATH' | grep -q "$PWD"; then
  echo "the installed programs still look into the build folder"; exit 1
fi
dpkg-deb -f "$package" Depends | grep -q "libqt6sql6-ibase"
env -u LD_LIBRARY_PATH "$folder/ochronix-initdb" "$root/proba.fdb" --admin-password "sprawdzenie-pakietu" >/dev/null
test -s "$root/proba.fdb"
result=$(env -u LD_LIBRARY_PATH -u QT_QPA_PLATFORM "$folder/druk-run" --eval "KWOTASLOWNIE(12.5)")
[ -n "$result" ] || { echo "druk-run from the package printed nothing"; exit 1; }
echo "Pakiet $(basename "$package"): zawartość, biblioteki i narzędzia w porządku ($result)."

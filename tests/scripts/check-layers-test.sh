#!/usr/bin/env bash
# The layering check passes on the source tree and fails, naming file and line, on a copy with a
# deliberately wrong include (a lower layer including a higher one, one module including another)
# on a CMakeLists.txt that gathers sources by a glob, and on a template its list leaves out.
set -uo pipefail
source_dir=$1
check=$source_dir/scripts/check-layers.sh
fail() { echo "FAIL: $*"; exit 1; }

"$check" "$source_dir" >/dev/null || fail "the source tree does not pass: $("$check" "$source_dir")"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/core" "$scratch/framework" "$scratch/company/employees" "$scratch/training" "$scratch/app/shell"
printf '#include "core/connection.h"\n#include <QString>\n' > "$scratch/framework/ok.cpp"
printf '#include "framework/modulecontext.h"\n' > "$scratch/app/shell/ok.cpp"
"$check" "$scratch" >/dev/null || fail "a correct tree is refused: $("$check" "$scratch")"

expect_refused() { # file, line, text
  out=$("$check" "$scratch") && fail "accepted: $1"
  grep -qF "$1:$2:" <<<"$out" || fail "the offence in $1:$2 is not named: $out"
}
printf '// the lowest layer\n#include "framework/frmbasewindow.h"\n' > "$scratch/core/wrong.cpp"
expect_refused core/wrong.cpp 2
rm "$scratch/core/wrong.cpp"
printf '#include "training/trainingmodule.h"\n' > "$scratch/company/employees/wrong.h"
expect_refused company/employees/wrong.h 1
rm "$scratch/company/employees/wrong.h"
printf '#include "company/companymodule.h"\n' > "$scratch/app/shell/wrong.cpp"
expect_refused app/shell/wrong.cpp 1
rm "$scratch/app/shell/wrong.cpp"
printf 'set(x 1)\nfile(GLOB sources *.cpp)\n' > "$scratch/core/CMakeLists.txt"
expect_refused core/CMakeLists.txt 2
rm "$scratch/core/CMakeLists.txt"
mkdir -p "$scratch/reports"
printf 'set(OCHRONIX_TEMPLATE_NAMES\n    "Rejestr.fr3")\n' > "$scratch/reports/CMakeLists.txt"
touch "$scratch/reports/Rejestr.fr3"
"$check" "$scratch" >/dev/null || fail "a listed template is refused: $("$check" "$scratch")"
touch "$scratch/reports/Karta nowa.fr3"
out=$("$check" "$scratch") && fail "accepted: a template left out of the list"
grep -qF "reports/Karta nowa.fr3: not listed" <<<"$out" || fail "the template left out is not named: $out"
echo "PASS"

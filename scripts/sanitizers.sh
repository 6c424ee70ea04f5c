#!/usr/bin/env bash
# Builds the tests of the code that reads outside input (the report engine with its fuzz test,
# the payroll file reader and import rules, the database builder, SQL literals) with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitizers/ and runs them on the
# embedded engine, so memory faults and undefined arithmetic fail the run. Only these tests and
# the libraries under them are built (no windows beyond the print preview), to keep CI short.
# Extra arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=(tst_drukengine tst_drukfaults tst_platnik tst_schema tst_demodata tst_initdb tst_sqlliteral)
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

# Leaks are not looked for: Qt and the Firebird client keep their caches until exit. The
# build runs instrumented programs too (the test database is made by ochronix-initdb).
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Release -DOCHRONIX_TESTS=ON \
      -DCMAKE_CXX_FLAGS_RELEASE="-O1" -DCMAKE_CXX_FLAGS="$sanitize" \
      -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
nice cmake --build build-sanitizers --parallel "$(nproc)" --target "${tests[@]}"

cd build-sanitizers
regex="^($(IFS='|'; echo "${tests[*]}"))\$"
ctest --output-on-failure --parallel "$(nproc)" -L embedded -R "$regex" "$@"

#!/usr/bin/env bash
# Builds and runs every benchmark, then prints one Markdown table of their figures and ratios,
# headed by the date, the machine and its load. Each benchmark's whole output is kept in
# build/bench/<name>.txt.
#
#   scripts/bench.sh            # the table on standard output
#   scripts/bench.sh --readme   # also puts it into README.md (between the bench markers)
#
# The figures are read from the benchmarks' own lines: "label   value" (columns apart by two or
# more spaces) or "label: value"; a line with neither is a heading. Ratios are the benchmarks'
# own ("a / b ms = 1.23 (goal: ...)"). The machine is shared and noisy: compare ratios.
set -euo pipefail
cd "$(dirname "$0")/.."

readme=0
[[ "${1:-}" == "--readme" ]] && readme=1

benches=(bench_listwindow bench_calendar bench_employees bench_demodata bench_import bench_druk bench_riskassessment
         bench_accidentstats)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DOCHRONIX_TESTS=ON -DOCHRONIX_BENCH=ON >/dev/null
nice cmake --build build --target "${benches[@]}" ochronix-initdb >&2

mkdir -p build/bench
load=$(cut -d' ' -f1-3 /proc/loadavg)
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
memory=$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo "?")

for bench in "${benches[@]}"; do
    echo "running $bench ..." >&2
    status=0
    (cd build/bin && QT_QPA_PLATFORM=offscreen "./$bench") >"build/bench/$bench.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || echo "(ended with exit status $status)" >>"build/bench/$bench.txt"
done

table=build/bench/table.md
{
    echo "Benchmarks of $(date '+%Y-%m-%d %H:%M'), commit $commit: $(nproc) cores ($cpu), $memory,"
    echo "$(uname -sr), load average at the start $load."
    echo
    echo "| benchmark | figure | value |"
    echo "|---|---|---|"
    for bench in "${benches[@]}"; do
        awk -v bench="$bench" '
            function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
            function cell(s) { gsub(/\|/, "\\|", s); return s }
            /^QStandardPaths:|does not support propagateSizeHints/ { next }
            {
                line = $0
                sub(/[ \t\r]+$/, "", line)
                if (trim(line) == "") next
                label = trim(line); value = ""
                if (match(label, /[^ ]  +[^ ]/)) {
                    value = substr(label, RSTART + 1)
                    label = substr(label, 1, RSTART)
                } else if (match(label, /: /)) {
                    value = substr(label, RSTART + 2)
                    label = substr(label, 1, RSTART - 1)
                }
                sub(/:$/, "", label)
                value = trim(value)
                sub(/^: */, "", value)
                gsub(/  +/, " ", value)
                printf "| %s | %s | %s |\n", bench, cell(trim(label)), cell(value)
            }' "build/bench/$bench.txt"
    done
} >"$table"
cat "$table"

if [[ $readme -eq 1 ]]; then
    awk -v table="$table" '
        /<!-- bench:begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
        /<!-- bench:end -->/ { skip = 0 }
        !skip { print }' README.md >README.md.new
    mv README.md.new README.md
    echo "README.md updated" >&2
fi

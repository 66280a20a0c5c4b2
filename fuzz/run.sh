#!/usr/bin/env bash
# Runs the fuzz targets from the fuzz build folder (the working directory):
#   run.sh seeds                 seed inputs from the built sample content into seeds/<target>
#   run.sh replay TARGET         every seed, corpus and regression input once (no fuzzing)
#   run.sh fuzz SECONDS [T...]   fuzzes each target (all when none are named) for SECONDS,
#                                four at a time; the grown corpus stays in corpus/<target>,
#                                faults land in artifacts/<target>
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The limits a fuzzing run applies, also to the replay: a slow or greedy input is a fault.
export LIMITS="-rss_limit_mb=2560 -malloc_limit_mb=1024 -timeout=25"

targets() { for t in fuzz/fuzz_*; do basename "$t" | sed 's/^fuzz_//'; done; }

# One file per event of the master: its commands separated by the record separator.
script_seeds() {
    local db=content/master.db out=seeds/script one=seeds/command cond=seeds/condition
    mkdir -p "$out" "$one" "$cond"
    local joined="event1" i
    for i in $(seq 2 40); do joined="$joined || char(30) || coalesce(event$i, '')"; done
    for no in $(sqlite3 "$db" "SELECT no FROM table_event WHERE event1 IS NOT NULL"); do
        sqlite3 "$db" "SELECT rtrim($joined, char(30)) FROM table_event WHERE no = $no" \
            | head -c -1 > "$out/event-$no"
        for i in $(seq 1 40); do
            sqlite3 "$db" "SELECT event$i FROM table_event WHERE no = $no AND event$i <> ''" \
                | head -c -1 > "$one/event-$no-$i"
            [ -s "$one/event-$no-$i" ] || rm -f "$one/event-$no-$i"
        done
        grep -l '条件:' "$one"/event-"$no"-* 2>/dev/null | xargs -r cp -t "$cond" || true
    done
    local n=0
    sqlite3 "$db" "SELECT DISTINCT appear_if FROM table_event WHERE appear_if <> '' UNION
                   SELECT DISTINCT disappear_if FROM table_event WHERE disappear_if <> ''" |
        while IFS= read -r line; do n=$((n + 1)); printf '%s' "$line" > "$cond/appear-$n"; done
}

seeds() {
    rm -rf seeds && mkdir -p seeds/tmx seeds/plist seeds/text
    cp assets/image/maps/*.tmx "$src"/../tests/fixtures/render/*.tmx seeds/tmx/ 2>/dev/null || true
    find assets -name '*.plist' -exec cp -t seeds/plist {} +
    script_seeds
    cp seeds/command/* seeds/text/
    CROWNBAND_FUZZ_WRITE_SEEDS="$PWD/seeds/files" fuzz/fuzz_files -runs=0 >/dev/null 2>&1
}

inputs_of() {
    local t="$1" d
    for d in "seeds/$t" "$src/corpus/$t" "$src/regressions/$t"; do
        [ -d "$d" ] && find "$d" -type f
    done
}

replay() {
    local t="$1"
    [ seeds -nt content/master.db ] || seeds
    mapfile -t files < <(inputs_of "$t")
    [ ${#files[@]} -gt 0 ] || { echo "no inputs for $t"; exit 1; }
    # shellcheck disable=SC2086
    if ! "fuzz/fuzz_$t" $LIMITS "${files[@]}" > "replay-$t.log" 2>&1; then
        tail -n 80 "replay-$t.log"
        exit 1
    fi
    echo "$t: ${#files[@]} inputs, no fault"
}

fuzz_one() {
    local t="$1" seconds="$2" dict=()
    mkdir -p "corpus/$t" "artifacts/$t"
    [ -f "$src/dicts/$t.dict" ] && dict=(-dict="$src/dicts/$t.dict")
    mapfile -t files < <(inputs_of "$t")
    [ ${#files[@]} -gt 0 ] && cp -n "${files[@]}" "corpus/$t/" 2>/dev/null || true
    # shellcheck disable=SC2086
    nice "fuzz/fuzz_$t" $LIMITS "${dict[@]}" -max_total_time="$seconds" \
        -artifact_prefix="artifacts/$t/" -print_final_stats=1 "corpus/$t" > "fuzz-$t.log" 2>&1
    echo "$t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "fuzz-$t.log" | grep -o '[0-9]*$') runs, $(ls "artifacts/$t" | wc -l) faults (fuzz-$t.log)"
}

case "${1:-}" in
    seeds) seeds ;;
    replay) replay "$2" ;;
    fuzz)
        seconds="$2"; shift 2
        [ seeds -nt content/master.db ] || seeds
        names=("$@"); [ ${#names[@]} -gt 0 ] || mapfile -t names < <(targets)
        export -f fuzz_one inputs_of; export src
        printf '%s\n' "${names[@]}" | xargs -P 4 -I{} bash -c "fuzz_one {} $seconds" ;;
    *) sed -n '2,8p' "$0"; exit 2 ;;
esac

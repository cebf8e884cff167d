#!/usr/bin/env bash
# Soak run of Watch Bot Play: starts the built game headless under Xvfb with Watch Bot Play on the
# Connect board (or another mode's: --mode solo, duel, bump) at fast speed, chained boards, board
# variety on, prints the resident memory every interval, and fails when it grows by more than the
# limit after the warm-up.
#
#   scripts/watchbot-soak.sh [--seconds N] [--interval N] [--warmup N] [--limit-mb N] [--binary P]
#                            [--mode KEY]
#
# Defaults: 120 s of play in all, a sample every 30 s, the first minute of play as warm-up, 30 MB of
# growth allowed, Connect; the time counts from the moment Watch Bot Play starts. Settings and data
# live in a temporary folder, never the user's own; every address the game would talk to is
# 127.0.0.1, and the house-message catalog is not fetched.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=120
interval=30
warmup=60
limit_mb=30
binary=build/divoziz
mode=connect
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds=$2; shift 2 ;;
        --interval) interval=$2; shift 2 ;;
        --warmup) warmup=$2; shift 2 ;;
        --limit-mb) limit_mb=$2; shift 2 ;;
        --binary) binary=$2; shift 2 ;;
        --mode) mode=$2; shift 2 ;;
        *) echo "usage: $0 [--seconds N] [--interval N] [--warmup N] [--limit-mb N]" \
                "[--binary P] [--mode KEY]" >&2
           exit 2 ;;
    esac
done
if [ ! -x "$binary" ]; then
    echo "watchbot-soak: $binary is not built (run scripts/build.sh)" >&2
    exit 2
fi

home=$(mktemp -d)
pidfile=$home/pid
log=$home/game.log
game=""
cleanup() {
    if [ -n "$game" ] && kill -0 "$game" 2>/dev/null; then
        kill "$game" 2>/dev/null || true
        wait "$runner" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap cleanup EXIT

mkdir -p "$home/config/Quillmoor" "$home/data" "$home/cache"
cat >"$home/config/Quillmoor/Divoziz.ini" <<'EOF'
[General]
autoplay.speed=Fast
autoplay.chainBoards=true
autoplay.rotateVariety=true
EOF

XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    DIVOZIZ_NEARBY_ADDRESS=127.0.0.1 DIVOZIZ_HOUSEADS_CATALOG_URL= DIVOZIZ_WATCH_BOT=$mode \
    QT_QUICK_CONTROLS_STYLE=Basic \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    bash -c 'echo $$ >"$0"; exec "$1"' "$pidfile" "$(realpath "$binary")" >"$log" 2>&1 &
runner=$!
for _ in $(seq 100); do
    [ -s "$pidfile" ] && break
    sleep 0.1
done
game=$(cat "$pidfile" 2>/dev/null || true)
if [ -z "$game" ]; then
    echo "watchbot-soak: the game did not start" >&2
    cat "$log" >&2
    exit 1
fi

# The clock starts with Watch Bot Play, not with the process: a loaded machine may take a good part
# of a minute to bring the window up, and that time is no warm-up of play.
for _ in $(seq 1200); do
    grep -q "Watch Bot Play started" "$log" && break
    if ! kill -0 "$game" 2>/dev/null; then
        break
    fi
    sleep 0.1
done

rss_mb() {
    awk '/^VmRSS:/ { printf "%d", $2 / 1024 }' "/proc/$game/status" 2>/dev/null
}

baseline=""
peak=0
elapsed=0
while [ "$elapsed" -lt "$seconds" ]; do
    step=$interval
    if [ -z "$baseline" ] && [ $((elapsed + step)) -gt "$warmup" ] && [ "$elapsed" -lt "$warmup" ]; then
        step=$((warmup - elapsed))
    fi
    [ $((elapsed + step)) -gt "$seconds" ] && step=$((seconds - elapsed))
    sleep "$step"
    elapsed=$((elapsed + step))
    if ! kill -0 "$game" 2>/dev/null; then
        echo "watchbot-soak: the game ended after ${elapsed}s" >&2
        tail -n 40 "$log" >&2
        exit 1
    fi
    rss=$(rss_mb)
    echo "watchbot-soak: t=${elapsed}s rss=${rss} MB"
    if [ "$elapsed" -ge "$warmup" ]; then
        if [ -z "$baseline" ]; then
            baseline=$rss
        elif [ "$rss" -gt "$peak" ]; then
            peak=$rss
        fi
    fi
done

if ! grep -q "Watch Bot Play started" "$log"; then
    echo "watchbot-soak: Watch Bot Play did not start" >&2
    tail -n 40 "$log" >&2
    exit 1
fi
if [ -z "$baseline" ]; then
    echo "watchbot-soak: the run is shorter than its warm-up; nothing to compare" >&2
    exit 2
fi
growth=$(( peak > baseline ? peak - baseline : 0 ))
echo "watchbot-soak: after the warm-up ${baseline} MB, at most ${peak} MB later (+${growth} MB, limit ${limit_mb} MB)"
if [ "$growth" -gt "$limit_mb" ]; then
    echo "watchbot-soak: FAILED, resident memory grew by ${growth} MB" >&2
    exit 1
fi

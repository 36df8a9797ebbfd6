#!/usr/bin/env bash
# Runs the README's command for every tool, as a newcomer would, and checks that each saved drawing holds paths that
# the sample alone does not: a drawing that was merely saved again fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# As on a fresh machine: no settings or scripts left by other tests.
[[ ! -f $WINEPREFIX/drive_c/kelo-test-prefix ]] || rm -rf "$WINEPREFIX/drive_c/Kelo"

# The paths of a drawing, one a line with their paint, sorted; kept twice if drawn twice.
paths() {
    grep -o '<path [^>]*>' "$1" | sed 's/ id="[^"]*"//' | sort
}

mapfile -t commands < <(grep -o 'scripts/run samples/[^ `]* --tool [0-9]*' "$root/README.md")
tools=$(printf '%s\n' "${commands[@]}" | sed 's/.* //' | sort -n | tr '\n' ' ')
if [[ $tools != "15 18 24 32 51 52 53 54 59 " ]]; then
    echo "The README gives a command for the tools $tools" >&2
    exit 1
fi

failed=0
for command in "${commands[@]}"; do
    read -r _ sample _ tool <<<"$command"
    if ! output=$(cd "$root" && scripts/run "$sample" --tool "$tool" --save "$work/$tool.svg" 2>&1); then
        echo "$command failed: $output" >&2
        failed=1
        continue
    fi
    if grep -q '^Message:' <<<"$output"; then
        echo "$command showed a message: $output" >&2
        failed=1
    fi
    (cd "$root" && wine "$host" "$sample" --save "$work/sample.svg")
    new=$(comm -13 <(paths "$work/sample.svg") <(paths "$work/$tool.svg") | wc -l)
    echo "$command: $new new paths"
    if ((new == 0)); then
        echo "$command left the drawing as it was" >&2
        failed=1
    fi
done
# The hot wire's picks: its cut starts at the corner point 1 mm below and left of the lettering's box, and crosses to
# the B's lower left corner.
if ! grep -q 'd="M49 356L49 356L49 356L50 350L' "$work/51.svg"; then
    echo "The hot wire joined nothing" >&2
    failed=1
fi
exit $failed

#!/usr/bin/env bash
# Runs the README's command for every tool, as a newcomer would, and checks that each saved drawing holds paths that
# the sample alone does not: a drawing that was merely saved again fails. The fillet's and the cassette's drawings are
# judged by their geometry too.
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
    (cd "$root" && wine "$host" "$sample" --save "$work/$tool-sample.svg")
    comm -13 <(paths "$work/$tool-sample.svg") <(paths "$work/$tool.svg") >"$work/$tool-new.svg"
    new=$(wc -l <"$work/$tool-new.svg")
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

# With no settings the fillet rounds by the guide's radius, and the cassette builds the custom method's blank round the
# face of its sample, with first and second passes of 50 mm, and leaves no settings behind. Settings that a user has
# are kept: a radius of 5 mm, and the grid round a face of 400 x 600 mm with the same passes.
checks=$root/tests/plugin/SavedDrawing.awk
plate_corners="20,120,1,0,0,-1 180,120,-1,0,0,-1 20,20,1,0,0,1"
if ! awk -v check=fillet -v radius=3 -v corners="$plate_corners" -f "$checks" "$work/18.svg"; then
    echo "The fillet's first run did not round the plate's corners by 3 mm" >&2
    failed=1
fi
if ! awk -v check=blank -v growth=100 -f "$checks" "$work/24-sample.svg" "$work/24-new.svg"; then
    echo "The cassette's first run built no blank round the face" >&2
    failed=1
fi
kelo=$WINEPREFIX/drive_c/Kelo/ini/AI
if [[ -e $kelo/TCassette/Profiles.ini || -e $kelo/TCassette/Config.ini ]]; then
    echo "The cassette's first run left settings behind" >&2
    failed=1
fi
mkdir -p "$kelo/Fillet" "$kelo/TCassette"
printf '%s\r\n' [Main] nnTubeRoundD=5 >"$kelo/Fillet/Config.ini"
printf '%s\r\n' [New] Method=0 PW=400 PH=600 >"$kelo/TCassette/Profiles.ini"
(cd "$root" && scripts/run samples/rounded-plate.svg --tool 18 --save "$work/own-18.svg" >/dev/null)
(cd "$root" && scripts/run samples/cassette-face.svg --tool 24 --save "$work/own-24.svg" >/dev/null)
if ! awk -v check=fillet -v radius=5 -v corners="$plate_corners" -f "$checks" "$work/own-18.svg" ||
    ! grep -q '^nnTubeRoundD=5' "$kelo/Fillet/Config.ini"; then
    echo "The fillet did not keep its radius of 5 mm" >&2
    failed=1
fi
box=$(comm -13 <(paths "$work/24-sample.svg") <(paths "$work/own-24.svg") | awk -v check=box -f "$checks")
if [[ $box != "0 -800 600 0" ]] || ! grep -q '^Method=0' "$kelo/TCassette/Profiles.ini"; then
    echo "The cassette did not keep its grid of 400 x 600 mm, and placed $box" >&2
    failed=1
fi
exit $failed

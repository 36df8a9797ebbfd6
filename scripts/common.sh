# Sourced by every script: goes to the project's root and offers `need`, `build` and the plug-in's settings in Wine.
set -euo pipefail
CALLER_DIR=$PWD
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
ROOT=$PWD

BUILD_PACKAGES=(cmake ninja-build g++)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine xvfb xauth)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# The project's C++ files, tracked by git or not.
sources() {
    find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort || true
}

# setting FILE LINE...: writes a settings file of the plug-in's, as it writes them, under c:\Kelo\ini\AI of the prefix.
setting() {
    local file=$WINEPREFIX/drive_c/Kelo/ini/AI/$1
    mkdir -p "$(dirname "$file")"
    printf '%s\r\n' "${@:2}" >"$file"
}

# has_setting FILE...: whether one of those settings files is there, in any case of its letters, as Windows finds it.
has_setting() {
    local tests=() file
    for file in "$@"; do tests+=(${tests[0]+-o} -ipath "$WINEPREFIX/drive_c/Kelo/ini/AI/$file"); done
    [[ -n $(find "$WINEPREFIX/drive_c" -maxdepth 5 \( "${tests[@]}" \) -print -quit 2>/dev/null) ]]
}

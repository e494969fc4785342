# What the scripts share. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

# Prints the comment at the top of the running script.
usage() {
    sed -n '2,/^[^#]/s/^# \?//p' "$0"
}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those of the given packages, by default all in packages.txt, that are missing.
install_packages() {
    local wanted=("$@") missing=() installed package
    (($#)) || mapfile -t wanted < <(grep -v '^#' "$root/scripts/packages.txt")
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local install="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    if ((EUID == 0)); then
        DEBIAN_FRONTEND=noninteractive sh -c "$install"
    elif ! { command -v sudo >/dev/null && sudo DEBIAN_FRONTEND=noninteractive sh -c "$install"; }; then
        fail "packages are missing. As root, run: $install"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$preset" --quiet -j "${JOBS:-$(nproc)}" "$@"
}

# The plug-in writes into Documents and the registry, so Wine gets a prefix and a home folder of its own.
wine_home=$root/build/wine
in_wine_home() {
    HOME=$wine_home XDG_CONFIG_HOME=$wine_home/.config XDG_DATA_HOME=$wine_home/.local/share \
        XDG_CACHE_HOME=$wine_home/.cache WINEPREFIX=$wine_home/prefix WINEDEBUG=${WINEDEBUG:--all} \
        WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' LC_ALL=C.UTF-8 "$@"
}

start_display() {
    local number
    exec {displayPipe}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
    xvfb_pid=$!
    read -r -u "$displayPipe" number || fail "Xvfb did not start"
    export DISPLAY=:$number
}

stop_wine() {
    in_wine_home wineserver --kill 2>/dev/null || true
    in_wine_home wineserver --wait || true
    [[ -z ${xvfb_pid:-} ]] || kill "$xvfb_pid" 2>/dev/null || true
}

# Keeps Wine running until the script ends, on a display of its own unless given --on-screen. Scripts that this one
# calls share it; others wait their turn.
start_wine() {
    [[ -z ${LUMARIS_THROWAWAY_PREFIX:-} ]] || return 0
    mkdir -p "$wine_home/prefix"
    exec 9>"$wine_home/lock"
    flock 9
    trap stop_wine EXIT
    [[ ${1:-} == --on-screen ]] || start_display 9>&-
    in_wine_home wineserver --persistent=120 9>&- </dev/null >/dev/null 2>&1 || true
    in_wine_home wine wineboot 9>&- </dev/null >/dev/null 2>&1 || fail "Wine did not start"
    # Debian's Wine does not find its own Tahoma, and what it takes instead is too wide for the editor.
    ln -sf /usr/share/wine/fonts/tahoma*.ttf "$wine_home/prefix/drive_c/windows/Fonts/"
    # Xvfb has no window manager, and Wine would wait two seconds for one each time a window closes.
    local managed=N
    [[ ${1:-} != --on-screen ]] || managed=Y
    in_wine_home wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f 9>&- </dev/null >/dev/null 2>&1
    export LUMARIS_THROWAWAY_PREFIX=1
}

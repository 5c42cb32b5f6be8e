# shellcheck shell=bash
# What scripts/play and scripts/test share: the repository's place, the package check and the
# CMake configure-and-build step. Sourced, never run.

ORV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORV_PACKAGES_FILE="$ORV_ROOT/scripts/packages.txt"

orv_say() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
}

# The packages of the list that dpkg does not report as installed, one a line.
orv_missing_packages() {
    local line package status
    while IFS= read -r line || [[ -n $line ]]; do
        package="${line%%#*}"
        package="${package//[[:space:]]/}"
        [[ -z $package ]] && continue
        status="$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)"
        [[ $status == installed ]] || printf '%s\n' "$package"
    done <"$ORV_PACKAGES_FILE"
}

# Installs what is missing and nothing else. Without root it cannot, so it says what to run.
orv_ensure_packages() {
    local missing
    mapfile -t missing < <(orv_missing_packages)
    ((${#missing[@]} == 0)) && return 0

    if ((EUID != 0)); then
        orv_say "missing Debian packages: ${missing[*]}"
        orv_say "install them as root with:"
        printf '  apt-get update && apt-get install -y %s\n' "${missing[*]}" >&2
        exit 1
    fi

    orv_say "installing missing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update >&2
    apt-get install -y "${missing[@]}" >&2
}

# orv_warn_if_disk_low NEEDED_GB DIR...
# A full disk stops the compiler half-way with "No space left on device" far from its cause, so
# say up front where the room is short. Only a warning: the estimate may be generous.
orv_warn_if_disk_low() {
    local needed_gb="$1" dir free_kb
    shift
    for dir in "$@"; do
        free_kb="$(df -Pk "$dir" 2>/dev/null | awk 'NR == 2 { print $4 }')"
        [[ $free_kb =~ ^[0-9]+$ ]] || continue
        if ((free_kb < needed_gb * 1024 * 1024)); then
            orv_say "warning: only $((free_kb / 1024)) MB free under $dir;" \
                "the build needs about $needed_gb GB"
        fi
    done
}

orv_jobs() {
    nproc 2>/dev/null || echo 4
}

# orv_configure_and_build BUILD_DIR [CMAKE_ARGS...] [-- BUILD_TARGETS...]
# Its output goes to stderr, so that stdout carries only what the program run afterwards prints
# (scripts/play --report gives one JSON line there).
orv_configure_and_build() {
    local build_dir="$1"
    shift
    local -a cmake_args=() targets=()
    while (($# > 0)) && [[ $1 != -- ]]; do
        cmake_args+=("$1")
        shift
    done
    (($# > 0)) && shift
    targets=("$@")

    orv_forget_other_generator "$build_dir"
    cmake -S "$ORV_ROOT" -B "$build_dir" -G Ninja "${cmake_args[@]}" >&2

    local -a build_args=(--build "$build_dir" --parallel "$(orv_jobs)")
    ((${#targets[@]} > 0)) && build_args+=(--target "${targets[@]}")
    cmake "${build_args[@]}" >&2
}

# A build folder made by hand with another generator would make CMake refuse -G Ninja; its cache
# is only derived state, so start it afresh.
orv_forget_other_generator() {
    local cache="$1/CMakeCache.txt"
    [[ -f $cache ]] || return 0
    if ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        orv_say "$1 was configured with another generator; configuring it afresh"
        rm -rf "$cache" "$1/CMakeFiles"
    fi
}

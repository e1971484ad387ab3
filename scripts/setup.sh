# Sourced by ./play and ./check.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|check
install_packages() {
    # Elsewhere the names differ, and CMake says which libraries are missing.
    if ! command -v apt-get >/dev/null; then
        for tool in c++ cmake ninja pkg-config; do
            command -v "$tool" >/dev/null && continue
            echo "$tool is missing. Install what matches scripts/packages.txt on your distribution." >&2
            return 1
        done
        return
    fi

    local package missing=()
    while read -r package; do
        case $package in
            '' | '#'*) ;;
            '[check]') [ "$1" = check ] || break ;;
            *) [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] || missing+=("$package") ;;
        esac
    done <"$root/scripts/packages.txt"
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [cmake options]
configure() {
    cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null
    [ "$1" != release ] || ln -sf build/release/compile_commands.json "$root/compile_commands.json"
}

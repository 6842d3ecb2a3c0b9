# Shared by ./run and ./test: installs what is missing and builds.

# install_packages game|test
install_packages() {
    local package purpose wanted=() missing=()
    while read -r package purpose; do
        [[ -z $package || $package == \#* ]] && continue
        [[ -z $purpose || $purpose == "$1" ]] && wanted+=("$package")
    done <packages.txt

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Vorlak installs its packages on Debian only. Install your system's equivalents of those in" \
            "packages.txt; trying to build with what is there." >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "Vorlak needs these packages; install them as root: ${missing[*]}" >&2
            exit 1
        }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMake options]
build() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:3}" >&2
    cmake --build "$1" --target "$2" >&2
}

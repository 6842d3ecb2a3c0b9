# Shared by ./run and ./test: installs what is missing and builds.

# install_packages game|test
install_packages() {
    local package purpose wanted=() missing=()
    while read -r package purpose; do
        [[ -z $package || $package == \#* ]] && continue
        [[ -z $purpose || $purpose == "$1" ]] && wanted+=("$package")
    done <packages.txt

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        local tool lacking=()
        for tool in cmake ninja pkg-config c++; do
            command -v "$tool" >/dev/null || lacking+=("$tool")
        done
        if ((${#lacking[@]})); then
            echo "Vorlak installs its packages on Debian 12 only. Here, install your system's equivalents of those in" \
                "packages.txt first: this system lacks the commands ${lacking[*]}." >&2
            exit 1
        fi
        echo "Vorlak installs its packages on Debian 12 only. Building with what is installed here; if a library is" \
            "missing, install your system's equivalent of it from packages.txt." >&2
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
    # apt-get's own quiet setting leaves dpkg's hundreds of lines: they are kept and shown only when something fails.
    echo "Installing: ${missing[*]}" >&2
    local log
    log=$(mktemp)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            -o Dpkg::Use-Pty=0 "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing the packages failed; see above." >&2
        exit 1
    fi
    rm -f "$log"
}

# build FOLDER TARGET [CMake options]
# What configuring found is shown only when it fails, where it names the library that is missing.
build() {
    local log
    log=$(mktemp)
    if ! cmake -S . -B "$1" -G Ninja "${@:3}" >"$log"; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
    cmake --build "$1" --target "$2" >&2
}

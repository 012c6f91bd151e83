# The Debian packages that the project needs, and a way to get them. Sourced by ./play and ./check.

play_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri libglm-dev libbullet-dev
    libfreetype-dev fonts-lato libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libcli11-dev
)
check_packages=("${play_packages[@]}" clang-format libgtest-dev libgmock-dev python3 xvfb xdotool jq)

# Installs those of the named packages that are missing.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; make sure that you have the likes of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

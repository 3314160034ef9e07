# shellcheck shell=bash disable=SC2034
# What ./play and ./check share: the Debian 12 packages that they need, and how a build folder is made.

play_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libx11-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libpango1.0-dev libcairo2-dev librsvg2-dev libbox2d-dev libspng-dev libpugixml-dev libfmt-dev
    fonts-quicksand fonts-comic-neue fonts-noto-core fonts-wqy-microhei
)
check_packages=(
    "${play_packages[@]}"
    libgtest-dev libgmock-dev clang-format clang-tidy python3 xvfb xauth xdotool openjdk-17-jdk-headless
    libxdamage-dev libpng-dev
)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# install_missing PACKAGE...
install_missing() {
    local package missing=() as_root=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! grep -qsx 'ID=debian' /etc/os-release; then
        echo "This is not Debian. Install your system's equivalents of these packages, then build as README.md says:" >&2
        echo "  ${missing[*]}" >&2
        exit 1
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# configure SOURCES FOLDER [CMAKE OPTION]...
configure() {
    cmake -S "$1" -B "$2" -G Ninja --log-level=WARNING \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" "${@:3}"
}

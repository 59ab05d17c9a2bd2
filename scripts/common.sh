# Shared by play.sh and test.sh: install what is missing, configure and build.
# shellcheck shell=bash

ZOO_PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-liberation2 libxfixes-dev libx11-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  espeak-ng xvfb xauth)

zoo_install_packages() {
  local missing=()
  for p in "${ZOO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" || return 1
  else
    echo "Some packages are missing. Run:"
    echo "  sudo apt-get install ${missing[*]}"
    return 1
  fi
}

# zoo_configure DIR [cmake options...]
zoo_configure() {
  local dir=$1; shift
  cmake -S "$ZOO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# zoo_build DIR [cmake options...]: everything, the tests and benchmarks too.
zoo_build() {
  local dir=$1; shift
  zoo_configure "$dir" "$@" || return 1
  cmake --build "$dir" -j "$(nproc)"
}

# zoo_build_game DIR: only the program and its sample content.
zoo_build_game() {
  local dir=$1
  zoo_configure "$dir" || return 1
  cmake --build "$dir" -j "$(nproc)" --target zoo content
}

# zoo_build_fuzz DIR: the libFuzzer targets of tests/fuzz, built with clang (only
# the libraries they need).
zoo_build_fuzz() {
  local dir=$1
  cmake -S "$ZOO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOO_FUZZ=ON \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" --target fuzzers
}

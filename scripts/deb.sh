#!/usr/bin/env bash
# Makes the Debian packages from a shared Release build in build-deb/, installs them on this
# machine with dpkg, builds and runs the README's program and the examples against them (by
# CMake and by pkg-config), and removes them again:
#   scripts/deb.sh            the whole round (as root or through sudo)
#   scripts/deb.sh --keep     leaves the packages installed
# The packages are left in build-deb/ (liborbschedule0.2, liborbschedule-dev, orbsched).
set -euo pipefail
cd "$(dirname "$0")/.."
keep=${1:-}
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
dir=build-deb
scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF \
  -DORB_BUILD_BENCH=OFF
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
debs=("$dir"/*.deb)
for deb in "${debs[@]}"; do
  echo "$(basename "$deb"):"
  dpkg-deb --field "$deb" Package Depends | sed 's/^/  /'
done

packages=(orbsched liborbschedule-dev "liborbschedule$(sed -n 's/^CMAKE_PROJECT_VERSION:[^=]*=\([0-9]*\.[0-9]*\).*/\1/p' "$dir/CMakeCache.txt")")
remove() { [ "$keep" = --keep ] || "${sudo[@]}" dpkg --purge "${packages[@]}" >/dev/null; }
"${sudo[@]}" dpkg -i "${debs[@]}" >/dev/null
trap remove EXIT

work=$(mktemp -d)
trap 'rm -rf "$work"; remove' EXIT
export QT_QPA_PLATFORM=offscreen
# CMake: the README's program and the examples, finding the package under /usr.
cmake -S tests/install/consumer -B "$work/consumer" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/consumer" >/dev/null
"$work/consumer/orbconsumer"
"$work/consumer/orbexample" >/dev/null
cmake -S examples -B "$work/examples" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/examples" >/dev/null
for example in scheduler_console scheduler_window edit_saved_file; do
  "$work/examples/$example" "$work/$example.txt" >/dev/null
done
# pkg-config: the same programs with nothing but the package's flags.
c++ -std=c++20 tests/install/consumer/UseItInYourProgram.cpp -o "$work/readme" \
  $(pkg-config --cflags --libs orbschedule-editor)
"$work/readme" >/dev/null
c++ -std=c++20 examples/scheduler_console.cpp -o "$work/console" $(pkg-config --cflags --libs orbschedule)
"$work/console" >/dev/null
orbsched --version
dpkg -L orbsched | grep -q "/man1/orbsched.1"
echo "The packages install, and the programs build and run against them."

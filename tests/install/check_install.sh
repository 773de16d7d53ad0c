#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs the
# consumer against it, once through CMake and once through pkg-config.
set -euo pipefail
build_dir=$1
src_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
test -f "$prefix/share/vorn/device.proto"

cmake -S "$src_dir/consumer" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
"$work/cmake/consumer" | grep -qx "consumer ok 1003"
echo "cmake consumer ok"

pc_dir=$(dirname "$(find "$prefix" -name vorn_device.pc)")
export PKG_CONFIG_PATH=$pc_dir
libdir=$(pkg-config --variable=libdir vorn_device)
# shellcheck disable=SC2046
c++ -std=c++17 "$src_dir/consumer/main.cc" -o "$work/pc-consumer" \
  $(pkg-config --cflags --libs vorn_device)
LD_LIBRARY_PATH=$libdir "$work/pc-consumer" | grep -qx "consumer ok 1003"
readelf -d "$libdir/libvorn_device.so" | grep -q 'SONAME.*libvorn_device.so.1'
echo "pkg-config consumer ok"

#!/usr/bin/env bash
# Installs the built library into a scratch prefix, then builds and runs a
# consumer against it through CMake (as C++11) and through pkg-config (as
# C++14), with both include spellings, and one that finds types by name
# only. Then configures the project with tests off and other install
# directories, and builds it as a part of a parent project, whose install
# must hold nothing of ours.
set -euo pipefail
build_dir=$1
source_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'wait; rm -rf "$work"' EXIT
prefix=$work/prefix

# The parent project (below) builds the library once more, the longest
# step: it builds while the rest is checked.
cmake -S "$here/parent" -B "$work/parent" -DVORN_DEVICE_SOURCE_DIR="$source_dir" \
  -DBUILD_TESTING=OFF >"$work/parent.log"
cmake --build "$work/parent" -j 4 >>"$work/parent.log" 2>&1 &
parent_build=$!

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for f in include/vorn/device.pb.h include/vorn/device_init.h share/vorn/device.proto; do
  test -f "$prefix/$f"
done

# The package asks its consumers for C++11 only: the consumer is built as
# C++11 and nothing raises it.
cmake -S "$here/consumer" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_STANDARD=11 -DCMAKE_CXX_EXTENSIONS=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$work/cmake" -j 2 >/dev/null
[ "$(grep -o -- '-std=[^ ]*' "$work/cmake/compile_commands.json" | sort -u)" = "-std=c++11" ]
"$work/cmake/consumer" | grep -qx "consumer ok 1003"
echo "cmake consumer ok (C++11)"

# by_name finds types by name alone (linked with --as-needed); the library
# it names no symbol of is kept, a library it does not use is dropped.
by_name_expected="vorn.ServerRegReq: cmd { cmd_id: COMMON_SERVERREG_REQ }
vorn.QueryDeviceListRsp: cmd { cmd_id: COMMON_SERVERREG_REQ }"
check_by_name() {
  local out needed
  out=$("$@" vorn.ServerRegReq vorn.QueryDeviceListRsp) || true
  needed=$(readelf -d "${@: -1}" | grep NEEDED)
  if [ "$out" != "$by_name_expected" ] || grep -q libunused <<<"$needed" ||
    ! grep -q '\[libvorn_device\.so\.1\]' <<<"$needed"; then
    printf '%s\n%s\n' "$out" "$needed" >&2
    return 1
  fi
}
check_by_name "$work/cmake/by_name"
echo "cmake by-name consumer ok"

pc_dir=$(dirname "$(find "$prefix" -name vorn_device.pc)")
libdir=$(PKG_CONFIG_PATH=$pc_dir pkg-config --variable=libdir vorn_device)
# shellcheck disable=SC2046
c++ -std=c++14 "$here/consumer/main.cc" "$here/consumer/old_spelling.cc" \
  -o "$work/pc-consumer" $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs vorn_device)
LD_LIBRARY_PATH=$libdir "$work/pc-consumer" | grep -qx "consumer ok 1003"
readelf -d "$libdir/libvorn_device.so" | grep -q 'SONAME.*libvorn_device.so.1'
echo "pkg-config consumer ok (C++14)"
# shellcheck disable=SC2046
c++ -Wl,--as-needed "$here/consumer/by_name.cc" -o "$work/pc-by-name" \
  $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs vorn_device) -L"$work/cmake" -lunused
check_by_name env LD_LIBRARY_PATH="$libdir:$work/cmake" "$work/pc-by-name"
echo "pkg-config by-name consumer ok"

# pc_var <dir of vorn_device.pc> <variable>: the variable, path normalised.
pc_var() { realpath -m "$(PKG_CONFIG_PATH=$1 pkg-config --variable="$2" vorn_device)"; }
no_tests() {
  for d in tests examples bench; do test ! -e "$1/$d"; done
  ctest --test-dir "$2" -N | grep -qx "Total Tests: 0"
}

# At top level, BUILD_TESTING=OFF builds no tests and no benchmarks. An
# absolute library directory puts the configured prefix into the .pc, and
# an install into another prefix is refused before anything is written.
cmake -S "$source_dir" -B "$work/abs" -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/opt/vorn -DCMAKE_INSTALL_LIBDIR=/opt/abs/lib64 >/dev/null
no_tests "$work/abs" "$work/abs"
[ "$(pc_var "$work/abs" libdir)" = /opt/abs/lib64 ]
[ "$(pc_var "$work/abs" includedir)" = /opt/vorn/include ]
[ "$(PKG_CONFIG_PATH=$work/abs pkg-config --cflags vorn_device | xargs)" = \
  "-I/opt/vorn/include -I/opt/vorn/include/vorn" ]
if cmake --install "$work/abs" --prefix "$work/elsewhere" >/dev/null 2>"$work/abs.err"; then
  exit 1
fi
grep -q "installs only into the prefix it was configured with, /opt/vorn;" "$work/abs.err"
[ ! -e "$work/elsewhere" ]
[ ! -e /opt/abs ]

# A relative library directory keeps the .pc relocatable; an absolute
# include directory is kept as it is.
cmake -S "$source_dir" -B "$work/rel" -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_LIBDIR=lib/x86_64-linux-gnu \
  -DCMAKE_INSTALL_INCLUDEDIR=/opt/inc >/dev/null
moved=$work/moved/lib/x86_64-linux-gnu/pkgconfig
mkdir -p "$moved"
cp "$work/rel/vorn_device.pc" "$moved/"
[ "$(pc_var "$moved" libdir)" = "$work/moved/lib/x86_64-linux-gnu" ]
[ "$(pc_var "$moved" includedir)" = /opt/inc ]
echo "pkg-config file ok for absolute and relative directories"

# Below a parent project, configured with BUILD_TESTING=OFF: no tests of
# ours, and with the install switch off (its default there) the parent's
# install holds only the parent's program.
wait "$parent_build" || { cat "$work/parent.log"; exit 1; }
no_tests "$work/parent/vorn_device" "$work/parent"
"$work/parent/app" | grep -qx "consumer ok 1003"
check_by_name "$work/parent/by_name"
cmake --install "$work/parent" --prefix "$work/parent-prefix" >/dev/null
[ "$(cd "$work/parent-prefix" && find . -type f -o -type l)" = ./bin/app ]
echo "subproject ok: no tests, nothing of ours installed"

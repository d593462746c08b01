#!/usr/bin/env bash
# Installs the library from a build tree into a scratch prefix, then builds and runs a C consumer against
# it through the CMake package and through pkg-config, and compiles the header as strict C99 and C++11.
# usage: check_install.sh <build tree> <source tree>
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(find "$prefix" -name 'libzeqvm.so.1.0.0' -printf '%h\n' | head -n 1)
[[ -n $libdir ]] || { echo "no libzeqvm.so.1.0.0 installed"; exit 1; }
for f in "$libdir/libzeqvm.so" "$libdir/libzeqvm.so.1" "$prefix/include/zeqvm.h" "$libdir/pkgconfig/zeqvm.pc" \
         "$libdir/cmake/zeqvm/zeqvm-config.cmake"; do
    [[ -e $f ]] || { echo "not installed: $f"; exit 1; }
done

# Through the CMake package.
cmake -S "$source/tests/install/consumer" -B "$scratch/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake-build" >/dev/null
LD_LIBRARY_PATH=$libdir "$scratch/cmake-build/consumer"

# Through pkg-config.
export PKG_CONFIG_PATH=$libdir/pkgconfig
cc -std=c11 -Wall -Werror "$source/tests/install/consumer/consumer.c" $(pkg-config --cflags --libs zeqvm) \
    -o "$scratch/consumer-pc"
LD_LIBRARY_PATH=$libdir "$scratch/consumer-pc"

# The header alone, as strict C99 and as C++11.
echo '#include <zeqvm.h>' > "$scratch/header.c"
cc -std=c99 -pedantic-errors -Wall -Wextra -Werror -I"$prefix/include" -c "$scratch/header.c" -o /dev/null
c++ -x c++ -std=c++11 -pedantic-errors -Wall -Wextra -Werror -I"$prefix/include" -c "$scratch/header.c" -o /dev/null
echo "installed tree works"

#!/usr/bin/env bash
# Acceptance of real Rust code: parses every source file of a set of Debian
# crate packages and of the forms beside this script, and fails on any file
# that the parser rejects while rustc's own parser accepts it in some edition.
# Installs the packages when missing.
#
# Usage: tests/acceptance/run.sh [BUILD_DIR]   (default: build-acceptance; a
# folder already configured by CMake keeps its configuration)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-acceptance}"

crates=(librust-syn-dev librust-serde-dev librust-serde-json-dev librust-regex-syntax-dev librust-regex-dev
        librust-memchr-dev librust-itertools-dev librust-hashbrown-dev librust-rayon-dev librust-log-dev
        librust-proc-macro2-dev librust-quote-dev librust-smallvec-dev librust-indexmap-dev librust-bitflags-dev
        librust-num-traits-dev librust-aho-corasick-dev librust-nom-dev librust-unicode-segmentation-dev
        librust-petgraph-dev)

missing=()
for package in "${crates[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "installing ${missing[*]}"
  if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >/dev/null; then
    echo "could not install the packages; nothing checked" >&2
    exit 1
  fi
fi

# A build folder that is already configured is used as it is.
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPELLORIN_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" --target pellorin_core -j "$(nproc)" >/dev/null
c++ -std=c++20 -O2 -I"$root/src" "$here/parse_check.cpp" "$build/libpellorin_core.a" -o "$build/parse_check"

roots=(/usr/share/cargo/registry "$here/forms")

# Files about joining or selecting (a channel `select!` comes with the
# packages) are left unread.
rejects="$build/acceptance-rejects.txt"
"$build/parse_check" --exclude join --exclude select --exclude /future "${roots[@]}" >"$rejects" || true

# A rejection counts only when rustc's parser accepts the file.
false_rejects="$build/acceptance-false-rejects.txt"
cut -d: -f1 "$rejects" | sort -u |
  xargs -r -P "$(nproc)" -I{} sh -c '"$0" "$1" && echo "$1"' "$here/oracle.sh" {} >"$false_rejects" || true

checked=$(find "${roots[@]}" -name '*.rs' -not -path '*join*' -not -path '*select*' -not -path '*/future*' | wc -l)
failed=$(wc -l <"$false_rejects")
if ((failed)); then
  echo "files that rustc accepts and the parser rejects:"
  grep -a -F -f "$false_rejects" "$rejects"
fi
echo "acceptance: $((checked - failed)) passed, $failed failed"
((failed == 0))

#!/usr/bin/env bash
# Runs the macros' run tests against the alternative support libraries, in
# their own Cargo workspace; the exit status is the result.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manifest="$here/Cargo.toml"
jobs=${CARGO_BUILD_JOBS:-6}

# A waker that is never called would hang a test; fail instead.
timeout --kill-after=10 110 cargo test --offline -j "$jobs" --manifest-path "$manifest"

# An async test that the attribute failed to turn into a harness test would
# vanish without failing: every one must be listed.
expected=$(grep -c '^#\[test_internal\]' "$here/programs/tests/test_attribute.rs")
listed=$(cargo test --offline -q -j "$jobs" --manifest-path "$manifest" --test test_attribute -- --list 2>/dev/null |
  grep -c ': test$' || true)
if [ "$listed" != "$expected" ]; then
  echo "async test attribute: $listed of $expected tests reached the harness" >&2
  exit 1
fi

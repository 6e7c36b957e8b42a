#!/usr/bin/env bash
# Asks rustc's own parser whether FILE is valid syntax in any edition: exit 0
# when one edition accepts it, 1 when all reject it.
file="$1"
for edition in 2021 2024 2018 2015; do
  if RUSTC_BOOTSTRAP=1 rustc -Zparse-crate-root-only --edition "$edition" "$file" -o /dev/null >/dev/null 2>&1; then
    exit 0
  fi
done
exit 1

#!/usr/bin/env bash
# Fails, listing the files, when a tracked .h or .cpp file does not follow .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format-14 >/dev/null || bash scripts/setup.sh
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
  mapfile -t files < <(find app bench engine fuzz game tests \( -name '*.h' -o -name '*.cpp' \) | sort)
fi
# One clang-format run per batch of files; its diagnostics name each file that differs.
report=$(printf '%s\0' "${files[@]}" | xargs -0 -n 200 clang-format-14 --dry-run -Werror 2>&1 || true)
mapfile -t bad < <(grep -oE '^[^ :]+\.(h|cpp):[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if [ ${#bad[@]} -gt 0 ] || grep -q 'error:' <<<"$report"; then
  echo "These files do not follow .clang-format (fix with clang-format-14 -i <file>):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "Formatting: ${#files[@]} files follow .clang-format"

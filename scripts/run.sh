#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" build
program="$root/build/bin/bellornQuillmere"
if [[ -x "$program" ]]; then
  exec "$program"
fi
echo "Built the libraries and tests in build/; the main window is not part of this build yet."

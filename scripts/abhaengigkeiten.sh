#!/usr/bin/env bash
# Installs what Dorvak needs to build and run, from Debian's packages, only when missing.
set -euo pipefail

pakete=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-dejavu-core util-linux)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi
echo "Installing: ${fehlend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"

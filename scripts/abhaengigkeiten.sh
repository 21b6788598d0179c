#!/usr/bin/env bash
# Installs what Dorvak needs to build and run, from Debian's packages, only when missing.
set -euo pipefail

pakete=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-dejavu-core util-linux
        # Qt's own German texts (file dialogs, context menus, standard buttons)
        qt6-translations-l10n
        # installing and packaging: the checks of the desktop files, the MIME database,
        # CPack's DEB generator (dpkg-shlibdeps, file), the manual pages and Debian's check
        # of the package
        desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev file groff-base lintian
        # the fuzz target (scripts/fuzz.sh): clang, and its runtimes of libFuzzer, ASan and UBSan
        clang libclang-rt-14-dev
        # the test of the printed glossary reads its PDF back as text
        poppler-utils
        # the checks of scripts/test.sh: the format, clang-tidy (scripts/tidy.sh), and the
        # syntax for 64-bit ARM (scripts/aarch64.sh) with that target's C and C++ headers
        clang-format clang-tidy python3 libc6-dev-arm64-cross libstdc++-12-dev-arm64-cross)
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

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (build/release/sonaveld_<version>_<arch>.deb) from the release build
# and checks it with lintian, which must report no errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target sonaveld sonaveld_manual sonaveld_changelog
(cd build/release && cpack -G DEB)
package=$(ls build/release/sonaveld_*.deb)
echo "== lintian $package"
# The package is not uploaded to Debian's archive: no bug report for its changelog to close.
lintian --fail-on error --display-info --suppress-tags initial-upload-closes-no-bugs "$package"

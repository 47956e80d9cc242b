#!/usr/bin/env bash
# Installs the build into temporary prefixes in both layouts and starts both programs from there: the
# portable folder keeps its workspace, the system layout sends it to the user's data folder and offers
# the shipped languages from its data folder; the desktop entry and the AppStream metadata validate.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_line() { # output, line
  grep -qxF -- "$2" <<<"$1" || fail "expected the line '$2' in:"$'\n'"$1"
}

# Portable: one folder, workspace beside the program.
cmake --install "$build" --prefix "$tmp/portable" --component portable >/dev/null
for f in zadezorere zadezorere-cli LANGUAGE/Italiano.lng LANGUAGE/Italiano.bmp examples/Plant1/ParGen.xml; do
  [[ -e $tmp/portable/$f ]] || fail "portable install lacks $f"
done
"$tmp/portable/zadezorere-cli" --help | grep -q '^usage: zadezorere-cli' || fail "portable zadezorere-cli --help"
out=$(XDG_DATA_HOME="$tmp/xdg" "$tmp/portable/zadezorere" --version)
expect_line "$out" "zadezorere 1.003"
expect_line "$out" "workspace: $tmp/portable"
[[ ! -e $tmp/xdg ]] || fail "--version created the user data folder"
# No window opens, so no display is needed: an installer's check may run where there is none.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$tmp/portable/zadezorere" --version 2>&1) ||
  fail "--version without a display: $out"
expect_line "$out" "zadezorere 1.003"

# System layout: programs in bin, read-only data in share, workspace per user.
cmake --install "$build" --prefix "$tmp/usr" --component system >/dev/null
for f in bin/zadezorere bin/zadezorere-cli share/zadezorere/LANGUAGE/Deutsch.lng \
         share/zadezorere/LANGUAGE/DefaultFlag.bmp share/zadezorere/examples/Plant1/ParGen.xml \
         share/applications/example.zdz.zadezorere.desktop share/metainfo/example.zdz.zadezorere.metainfo.xml \
         share/icons/hicolor/scalable/apps/zadezorere.svg share/icons/hicolor/48x48/apps/zadezorere.png \
         share/icons/hicolor/256x256/apps/zadezorere.png share/man/man1/zadezorere-cli.1.gz \
         share/doc/zadezorere/copyright share/doc/zadezorere/changelog.gz; do
  [[ -e $tmp/usr/$f ]] || fail "system install lacks $f"
done
[[ ! -e $tmp/usr/bin/LANGUAGE && ! -e $tmp/usr/LANGUAGE ]] || fail "system install put LANGUAGE beside the program"
"$tmp/usr/bin/zadezorere-cli" --help | grep -q '^usage: zadezorere-cli' || fail "system zadezorere-cli --help"
out=$(XDG_DATA_HOME="$tmp/xdg" "$tmp/usr/bin/zadezorere" --version)
expect_line "$out" "workspace: $tmp/xdg/zadezorere"
out=$(env -u XDG_DATA_HOME HOME="$tmp/home" "$tmp/usr/bin/zadezorere" --version)
expect_line "$out" "workspace: $tmp/home/.local/share/zadezorere"
# The shipped Italian applies from the data folder while the user's workspace holds no language file.
out=$(XDG_DATA_HOME="$tmp/xdg" "$tmp/usr/bin/zadezorere-cli" catalog --language Italiano)
expect_line "$out" "STR3200 = ¶Errore! Impossibile creare la cartella dell'area di lavoro: ¶"
gzip -dc "$tmp/usr/share/man/man1/zadezorere-cli.1.gz" | grep -q '^\.TH ZADEZORERE-CLI 1' || fail "manual page"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tmp/usr/share/applications/example.zdz.zadezorere.desktop" || fail "desktop entry"
else
  echo "desktop-file-validate missing (scripts/deps installs it): not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$tmp/usr/share/metainfo/example.zdz.zadezorere.metainfo.xml" || fail "metainfo"
else
  echo "appstreamcli missing (scripts/deps installs it): not checked"
fi
echo "install test passed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# install_tree.sh BUILD_DIR SCRATCH VERSION RELEASE_DATE
# Installs the build tree into SCRATCH as the Debian package does (prefix
# /usr) and checks it as a packager and a software centre would: the files are
# there, the desktop and AppStream entries validate, the manual pages and the
# changelog are compressed reproducibly and read without warnings, and every
# place that shows the version shows the project's.
set -u
build=$1
root=$2
version=$3
date=$4
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$root"
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null; then
    echo "FAIL: cmake --install into $root"
    exit 1
fi
usr=$root/usr
man1=$usr/share/man/man1
doc=$usr/share/doc/quorvane
desktop=$usr/share/applications/quorvane.desktop
metainfo=$usr/share/metainfo/org.quorvane.quorvane.metainfo.xml

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for file in bin/quorvane bin/quorvane-cli share/applications/quorvane.desktop \
    share/metainfo/org.quorvane.quorvane.metainfo.xml share/man/man1/quorvane.1.gz \
    share/man/man1/quorvane-cli.1.gz share/bash-completion/completions/quorvane-cli \
    share/doc/quorvane/copyright share/doc/quorvane/changelog.gz \
    share/icons/hicolor/scalable/apps/quorvane.svg share/icons/hicolor/48x48/apps/quorvane.png; do
    [[ -f $usr/$file ]] || fail "not installed: $file"
done

# Clean means silent: both validators also print hints that do not fail them.
out=$(desktop-file-validate "$desktop" 2>&1)
[[ $? -eq 0 && -z $out ]] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
status=$?
if [[ $status -ne 0 ]] || grep -q '^[EWIP]:' <<<"$out"; then
    fail "appstreamcli validate --pedantic: $out"
fi

# gzip -9n: no file name and no time stamp in the header (flags 00, mtime 0),
# maximum compression (extra flags 02).
for gz in "$man1/quorvane.1.gz" "$man1/quorvane-cli.1.gz" "$doc/changelog.gz"; do
    header=$(od -An -tx1 -N9 "$gz" | tr -d ' \n')
    [[ $header == 1f8b08000000000002 ]] || fail "$gz: gzip header $header, expected gzip -9n's"
    gzip -t "$gz" || fail "$gz: not a good gzip file"
done

for page in quorvane quorvane-cli; do
    gz=$man1/$page.1.gz
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$page.1: man reports: $warnings"
    title=$(zcat "$gz" | grep '^\.TH')
    [[ $title == *" \"$date\" \"Quorvane $version\" "* ]] ||
        fail "$page.1: title line '$title' lacks date $date and version $version"
done

# Every command that quorvane-cli names has an entry in its manual page.
for command in $("$here/cli_commands.sh" "$usr/bin/quorvane-cli"); do
    # The page writes a hyphen in a command's name as "\-".
    zcat "$man1/quorvane-cli.1.gz" | sed 's/\\-/-/g' | grep -q "^\.B $command\b" ||
        fail "quorvane-cli.1 has no entry for the command '$command'"
done

# One version: the program, the changelog, the software-centre entry.
got=$("$usr/bin/quorvane-cli" --version)
[[ $got == "quorvane-cli $version" ]] || fail "quorvane-cli --version prints '$got'"
top=$(zcat "$doc/changelog.gz" | head -n 1)
[[ $top == "quorvane ($version) "* ]] || fail "the changelog's latest entry is '$top'"
trailer=$(zcat "$doc/changelog.gz" | grep -m 1 '^ -- ')
[[ $(date -u -d "${trailer##*>  }" +%F) == "$date" ]] ||
    fail "the changelog's latest entry is dated '${trailer##*>  }', not $date"
release=$(grep -o -m 1 '<release [^>]*>' "$metainfo")
[[ $release == "<release version=\"$version\" date=\"$date\">" ]] ||
    fail "the metainfo's latest release is $release"

exit $((failures > 0))

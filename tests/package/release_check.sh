#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version of CMakeLists.txt is the one everywhere: debian/changelog (version and date),
# the metainfo's newest release, NEWS.md's newest section. The metainfo passes appstreamcli's
# strictest check, when that tool is there.
# Usage: release_check.sh <source folder> <version> <release date> <built metainfo>
set -euo pipefail
src="$1"; version="$2"; date="$3"; metainfo="$4"
faults=0
differs() { echo "RELEASE CHECK FAILED: $1 says '$2', CMakeLists.txt '$3'"; faults=1; }

top="$(head -n1 "$src/debian/changelog")"
changelog_version="$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' <<<"$top")"
[ "$changelog_version" = "$version" ] || differs debian/changelog "$changelog_version" "$version"
# The first trailer line: " -- name <mail>  Day, DD Mon YYYY hh:mm:ss +zone".
changelog_date="$(date -u -d "$(sed -n '/^ -- /{s/^.*>  //p;q}' "$src/debian/changelog")" +%F)"
[ "$changelog_date" = "$date" ] || differs "debian/changelog's date" "$changelog_date" "$date"

release="$(grep -m1 -o '<release [^>]*>' "$metainfo")"
[[ "$release" == *"version=\"$version\""* ]] || differs "the metainfo's release" "$release" "$version"
[[ "$release" == *"date=\"$date\""* ]] || differs "the metainfo's release" "$release" "$date"

news="$(grep -m1 '^## ' "$src/NEWS.md")"
[[ "$news" == "## $version "* || "$news" == "## $version" ]] || differs NEWS.md "$news" "$version"
if command -v appstreamcli >/dev/null; then
  # This appstream does not know <developer> yet (it wants <developer_name>, which newer ones
  # drop): that one note is expected; any other finding fails.
  out="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" || { echo "$out"; faults=1; }
  if grep -E '^[EWIP]: ' <<<"$out" | grep -v ': unknown-tag developer$'; then
    echo "RELEASE CHECK FAILED: appstreamcli validate --pedantic"; faults=1
  fi
else
  echo "appstreamcli is missing: the metainfo is not validated"
fi
[ "$faults" = 0 ] && echo "RELEASE OK: version $version of $date everywhere"
exit "$faults"

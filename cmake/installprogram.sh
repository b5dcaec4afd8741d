#!/usr/bin/env bash
# Installs the program into its program folder, which is also the player's data folder, or adds
# its desktop menu entry. The one installer: `cmake --install` and scripts/run both come here.
#
#   installprogram.sh program EXECUTABLE DATA_DIR FOLDER
#       the executable and every file under DATA_DIR (wheels, sound, help) into FOLDER
#   installprogram.sh menu FOLDER DESKTOP_DIR DATA_HOME
#       the menu entry and icon of DESKTOP_DIR into DATA_HOME (applications/, icons/), starting
#       FOLDER/kestrova
#
# Only the files shipped with the program are written, and only when their bytes differ: every
# other file in the folder (games, histories, entries, settings) belongs to the player and is never
# opened; `.kestrova.lock` is only locked, and made where the folder takes no lock. While it changes
# the folder the installer holds the folder's locks, so it never installs under a running copy. The executable's table of line counts must match the
# wheel files: when any of them cannot be replaced, nothing is written. Another shipped file that
# cannot be written (the sound, help: read-only, or in a read-only folder) is kept or left out,
# with a note, as the program itself keeps one. Every file is written beside its target under a
# temporary name, synced and checked, and only then renamed over it, the executable last; each
# replaced file stays beside its target until the executable is in place, and whatever refuses a
# rename, every file is put back: the folder holds the old build or the new one, never parts of
# both. An installer killed half-way leaves files of both, which the next install finishes.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/programfolder.sh"

# Whatever is left of a half-written copy goes when the installer ends, however it ends; the
# folders an install made go when it fails.
scratch=() new_folders=()
clean_up() {
    local status=$? i
    rm -f -- "${scratch[@]}"
    if [ $status -ne 0 ]; then
        for ((i = ${#new_folders[@]} - 1; i >= 0; i--)); do
            rmdir -- "${new_folders[i]}" 2>/dev/null || true
        done
    fi
}
trap clean_up EXIT

fail() {
    echo "kestrova install: $*" >&2
    exit 1
}

shipfiles=$(dirname "${BASH_SOURCE[0]}")/shipfiles.pl

# The shipped files, as parallel lists: added by offer, sorted out by plan.
offered=() offered_modes=() offered_critical=()
sources=() targets=() modes=()
refused=()

offer() {
    offered+=("$1" "$2")
    offered_modes+=("$3")
    offered_critical+=("$4")
}

# Which offered files are to be written: the unchanged ones cost no more than the comparison, all
# of them in one process. A target that must match the executable (critical) and cannot be
# written is refused, and so is a folder where a file goes; any other is kept, or left out.
plan() {
    local i what why target planned
    planned=$(perl "$shipfiles" plan "${offered[@]}") || fail "could not compare the files"
    while IFS=$'\t' read -r i what why; do
        [ -n "$i" ] || continue
        target=${offered[2 * i + 1]}
        case $what in
        write)
            sources+=("${offered[2 * i]}")
            targets+=("$target")
            modes+=("${offered_modes[i]}")
            ;;
        folder) refused+=("$target is a folder; the program needs a file there") ;;
        kept | absent)
            if [ "${offered_critical[i]}" = 1 ]; then
                refused+=("$target differs from this build's and cannot be written: $why")
            elif [ "$what" = kept ]; then
                echo "kestrova install: kept $target: $why" >&2
            else
                echo "kestrova install: left out $target: $why" >&2
            fi
            ;;
        esac
    done <<<"$planned"
}

# Makes a folder and those on the way to it, each noted: a failed install takes them away.
make_folder() {
    local folder=$1 new=()
    while [ ! -d "$folder" ] && [ "$folder" != "${folder%/*}" ]; do
        new=("$folder" "${new[@]}")
        folder=${folder%/*}
    done
    new_folders+=("${new[@]}")
    mkdir -p -- "$1" || fail "could not make the folder $1; nothing was installed"
}

# Writes the planned files: every temporary first, one sync for them all, each checked, then all
# renamed over their targets in order, the last (the executable) once the others are on the disk.
# A failed rename puts back every file before it.
write_planned() {
    [ ${#targets[@]} -gt 0 ] || return 0
    local i folder temporary copies=() checks=() renames=()
    local -A made=()
    for i in "${!targets[@]}"; do
        folder=${targets[i]%/*}
        temporary="$folder/.${targets[i]##*/}.kestrova-new"
        if [ -z "${made[$folder]:-}" ]; then
            make_folder "$folder"
            made[$folder]=1
        fi
        scratch+=("$temporary")
        copies+=("${sources[i]}" "$temporary" "${modes[i]}" "${targets[i]}")
        checks+=("${sources[i]}" "$temporary")
        renames+=("$temporary" "${targets[i]}")
    done
    perl "$shipfiles" copy "${copies[@]}" || fail "nothing was installed"
    sync -- "${scratch[@]}" || fail "could not write the files to the disk; nothing was installed"
    local bad
    bad=$(perl "$shipfiles" differ "${checks[@]}") || fail "could not check the copies; nothing was installed"
    [ -z "$bad" ] || fail "could not write ${targets[${bad%%$'\n'*}]}: the copy differs; nothing was installed"
    # Status 2: a file could not be put back, which the message names.
    perl "$shipfiles" replace "${renames[@]}" || {
        [ $? -eq 2 ] && fail "this build is only partly installed: install it again"
        fail "nothing was installed"
    }
}

refuse_if_any() {
    if [ ${#refused[@]} -gt 0 ]; then
        printf 'kestrova install: %s\n' "${refused[@]}" >&2
        fail "nothing was installed"
    fi
}

# A desktop entry's Exec value: quoted, with the characters the format reserves escaped.
exec_quoted() {
    local s=$1
    s=${s//\\/\\\\}
    s=${s//\"/\\\"}
    s=${s//\`/\\\`}
    s=${s//\$/\\\$}
    s=${s//%/%%}
    s=${s//\\/\\\\}
    printf '"%s"' "$s"
}

install_program() {
    local executable=$1 data=${2%/} folder=${3%/}
    [ -f "$executable" ] || fail "no program at $executable: build it first"
    [ -d "$data" ] || fail "no data folder at $data"
    folder_name_ok "kestrova install" "$folder" || exit 1
    lock_program_folder "$folder" || exit 1
    local file relative
    while IFS= read -r -d '' file; do
        relative=${file#"$data"/}
        case $relative in
        .gitkeep | */.gitkeep) continue ;;
        wheels/*) offer "$file" "$folder/$relative" 0644 1 ;;
        *) offer "$file" "$folder/$relative" 0644 0 ;;
        esac
    done < <(find "$data" -type f -print0 | sort -z)
    # The data before the executable that reads it.
    offer "$executable" "$folder/kestrova" 0755 1
    plan
    refuse_if_any
    write_planned
}

install_menu() {
    local folder=$1 desktop=$2 home=$3
    [ -f "$desktop/kestrova.desktop.in" ] && [ -f "$desktop/kestrova.svg" ] ||
        fail "no menu entry in $desktop"
    folder_name_ok "kestrova install" "$folder" || exit 1
    local entry exec path line
    entry=$(mktemp)
    scratch+=("$entry")
    exec=$(exec_quoted "$folder/kestrova")
    path=${folder//\\/\\\\}
    # Quoted replacements: bash would otherwise expand & in them.
    while IFS= read -r line; do
        line=${line//@EXEC@/"$exec"}
        line=${line//@FOLDER@/"$path"}
        printf '%s\n' "$line"
    done <"$desktop/kestrova.desktop.in" >"$entry" || fail "could not write the menu entry"
    offer "$entry" "$home/applications/kestrova.desktop" 0644 0
    offer "$desktop/kestrova.svg" "$home/icons/hicolor/scalable/apps/kestrova.svg" 0644 0
    plan
    refuse_if_any
    write_planned
    if command -v update-desktop-database >/dev/null; then
        update-desktop-database -q "$home/applications" || true
    fi
}

case ${1:-} in
program) [ $# -eq 4 ] || fail "usage: $0 program EXECUTABLE DATA_DIR FOLDER"; install_program "$2" "$3" "$4" ;;
menu) [ $# -eq 4 ] || fail "usage: $0 menu FOLDER DESKTOP_DIR DATA_HOME"; install_menu "$2" "$3" "$4" ;;
*) fail "usage: $0 program|menu ..." ;;
esac

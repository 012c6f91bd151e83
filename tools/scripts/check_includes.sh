#!/usr/bin/env bash
# Keeps the floors of src/ apart: prints each #include that crosses a line it should not, and fails if there is one.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../../src"

library='<(SDL|GLES|EGL|bt|Bullet|LinearMath|ft2build|freetype|sqlite|SQLite)'

# What the five game folders may take from one another: interfaces, signals, plain records and the shared widgets.
shared='/i_[a-z_]+\.h$|_signals\.h$|^foundation/(core|utils|events)/|^screens/widgets/'
shared+='|^progression/(career/team|economy/value_lists)\.h$'

# Components that hold a particular one from another folder. Only their .cpp files may know it.
declare -A holds=(
    [gameplay/finish/level_end_object_claimer.cpp]='screens/results/new_character_popup.h'
    [progression/tiers/floor_controller.cpp]='gameplay/finish/floor_entity.h'
    [progression/upgrades/incremental_controller.cpp]='gameplay/game_manager.h'
    [screens/career/career_view.cpp]='progression/career/panels/.*'
    [screens/chains/chain_list_popup_creator.cpp]='progression/career/team_selection_popup.h'
    [screens/results/level_finished_popup_view.cpp]='.*/(level_loader_system|leaderboard_ui_entity).h'
    [screens/rewards/rewarded_popup_controller.cpp]='progression/career/team_selection_popup.h'
)

# The engine's private headers are those that bring a library with them, directly or through one another.
private=$(grep -rlE --include='*.h' "^#include $library" engine)
while more=$(grep -rlF --include='*.h' "$private" engine | grep -vxF "$private"); do private+=$'\n'$more; done

# Sets `rule` to the one that FILE breaks by including HEADER, or to nothing.
judge() {
    local file=$1 header=$2
    rule=
    if [[ $file == engine/* ]]; then
        [[ $header == engine/* ]] || rule="the engine knows nothing above it"
    elif [[ $header == engine/* ]]; then
        [[ $private != *"$header"* ]] || rule="that header is the engine's own"
    elif [[ $file == content/* || $file == main.cpp ]]; then
        return
    elif [[ $header == content/* ]]; then
        rule="only main.cpp knows the content"
    elif [[ $file == sdk/* ]]; then
        [[ $header == sdk/* ]] || rule="the outside services know only the engine"
    elif [[ $header == sdk/local/* ]]; then
        rule="the game knows the outside services by their interfaces"
    elif [[ $file =~ ^foundation/(core|utils)/ ]]; then
        [[ $header =~ ^foundation/(core|utils)/ ]] || rule="core and utils know only each other and the engine"
    elif [[ $file == foundation/composition/* || $file == gameplay/game_manager.* ]]; then
        return
    elif [[ $file == foundation/* ]]; then
        [[ $header == foundation/* ]] || rule="only the foundation's composition knows the game"
    elif [[ ${header%%/*} != "${file%%/*}" && $header != sdk/* ]]; then
        [[ $header =~ $shared || $header =~ ^${holds[$file]:-}$ ]] ||
            rule="the game's folders meet through interfaces, signals and records"
    fi
}

faults=$(
    { grep -rE --exclude-dir=engine "^#include $library" . || true; } |
        sed 's|^\./|src/|; s|$|: only the engine uses that library|'
    grep -rE '^#include "' -- * | while IFS='"' read -r start header _; do
        judge "${start%%:*}" "$header"
        [[ -z $rule ]] || echo "src/${start%%:*} includes $header: $rule"
    done
)

[[ -z $faults ]] || { echo "$faults" >&2; exit 1; }

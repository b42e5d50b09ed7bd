#!/usr/bin/env bash
# Keeps the folders of Classes/ from including what they must not: each rule names a
# folder, a folder whose headers it may not include, and the headers of that folder it
# may include all the same. Lists every include that breaks a rule and fails if any does.
#   check_includes.sh [ROOT]   ROOT: the project folder (default: this script's project)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# folder | may not include from | except
rules=(
  "Actors | Scenes |"
  "Run | Scenes |"
  "Data | Scenes |"
  "Data | Actors |"
  "Data | Run |"
)

broken=0
for rule in "${rules[@]}"; do
  IFS='|' read -r folder forbidden allowed <<<"$rule"
  read -r folder <<<"$folder"
  read -r forbidden <<<"$forbidden"
  read -r allowed <<<"$allowed"
  if [ ! -d "Classes/$folder" ]; then
    echo "no folder Classes/$folder for the rule \"$rule\"" >&2
    broken=1
    continue
  fi
  if [ -n "$allowed" ]; then said="may include of $forbidden/ only $allowed"; else said="may include nothing of $forbidden/"; fi
  # Any spelling of the path: "Scenes/X.h", "Classes/Scenes/X.h", "../Scenes/X.h".
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    header=$(sed -E "s|^.*#[[:space:]]*include[[:space:]]*[\"<]([^\">]*/)?($forbidden/[^\">]*)[\">].*$|\2|" <<<"${hit#*:*:}")
    case " $allowed " in *" $header "*) continue ;; esac
    echo "${hit%%:*}:$(cut -d: -f2 <<<"$hit"): includes $header; Classes/$folder $said" >&2
    broken=1
  done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]([^\">]*/)?$forbidden/" "Classes/$folder" || true)
done
[ $broken -eq 0 ] && echo "Classes/ keeps its include rules"
exit $broken

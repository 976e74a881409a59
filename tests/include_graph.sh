#!/bin/sh
# The enemy kinds stand below the stages: no file of src/enemies may include
# a file of src/stages. Prints every offending include and fails on any.
# Usage: include_graph.sh SOURCE_ROOT
root=${1:-.}
found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\./)*stages/' "$root/src/enemies")
if [ -n "$found" ]; then
  echo "src/enemies includes src/stages:"
  echo "$found"
  exit 1
fi
exit 0

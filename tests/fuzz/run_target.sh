#!/usr/bin/env bash
# One bounded fuzz run: run_target.sh NAME BINARY CORPUS [libFuzzer options...]
# Its whole output goes to logs/NAME.log; one line of figures (executions,
# coverage, corpus) goes to stdout and logs/NAME.summary.
set -uo pipefail
name=$1 binary=$2
shift 2
mkdir -p logs
"$binary" "$@" > "logs/$name.log" 2>&1
status=$?
runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "logs/$name.log" | tail -1)
done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "logs/$name.log" | tail -1)
cov=$(sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\) corp: \([^ ]*\).*/cov \1, features \2, corpus \3/p' <<< "$done_line")
line="$name: ${runs:-no runs}; ${cov:-no coverage line}; exit $status"
echo "$line" | tee "logs/$name.summary"
if [ $status -ne 0 ]; then
  tail -40 "logs/$name.log"
fi
exit $status

#!/bin/bash
# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A class on a real network folder: a folder served over SSH on the loopback and mounted twice
# with sshfs, as two computers mount one share. Each round starts from an empty table; the
# computers merge their scores through score_merger at once, and the shared file must then
# hold every one of them, ranked, in ten whole lines. Runs
#   - 2 computers, 5 scores each, one on each mount;
#   - 8 computers, 4 on each mount;
#   - 2 children under their own accounts in a folder with the sticky bit, the file made by
#     the first to play;
#   - 2 computers that find the lock of a computer that vanished while it held it, and whose
#     clocks are 2 minutes behind (every lock file's time is kept 2 minutes old meanwhile);
#   - the class folder: the same two accounts on their two mounts keep sharing their histories
#     (through klas_sharer) while a teacher's computer on a third mount reads the class, which
#     must show both children and pass nothing over;
#   - a class folder whose server stops answering (its processes stopped): the game's event
#     loop keeps ticking and its quit takes about a second, through klas_sharer --stil.
# Usage: netfs.sh <score_merger> [rounds] [klas_sharer]. Exit 77 where this cannot run (not root, no FUSE,
# no sshfs or sshd).
set -uo pipefail
merger="$1"
rounds="${2:-40}"
sharer="${3:-}"

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "needs root to serve and mount a folder"
[ -c /dev/fuse ] || skip "no /dev/fuse"
command -v sshfs >/dev/null || skip "no sshfs (Debian package sshfs)"
command -v fusermount3 >/dev/null || skip "no fusermount3"
sshd=/usr/sbin/sshd
[ -x "$sshd" ] || skip "no sshd (Debian package openssh-server)"
command -v python3 >/dev/null || skip "no python3 to find a free port"
for u in daemon nobody; do getent passwd "$u" >/dev/null || skip "no user $u"; done

work="$(mktemp -d)"
chmod 755 "$work"
mounts=()
sshd_pid=""
stopped=()
cleanup() {
  [ ${#stopped[@]} -gt 0 ] && kill -CONT "${stopped[@]}" 2>/dev/null
  for m in "${mounts[@]}"; do fusermount3 -u -z "$m" 2>/dev/null; done
  [ -n "$sshd_pid" ] && kill "$sshd_pid" 2>/dev/null && wait "$sshd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

ssh-keygen -q -t ed25519 -N '' -f "$work/host_key" || skip "ssh-keygen failed"
ssh-keygen -q -t ed25519 -N '' -f "$work/client_key" || skip "ssh-keygen failed"
mkdir -p "$work/keys" /run/sshd
for u in root daemon nobody; do cp "$work/client_key.pub" "$work/keys/$u"; done
chmod 755 "$work/keys"; chmod 644 "$work/keys/"*
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
cat > "$work/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $work/host_key
PidFile none
AuthorizedKeysFile $work/keys/%u
StrictModes no
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
Subsystem sftp internal-sftp
ForceCommand internal-sftp
LogLevel ERROR
EOF
"$sshd" -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd_pid=$!
for _ in $(seq 50); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null && break
  sleep 0.1
done

# mount <server user> <served folder> <mount point> [sshfs options]
mount_as() {
  mkdir -p "$3"
  sshfs -o "IdentityFile=$work/client_key,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null" \
        -o "Port=$port,LogLevel=ERROR,BatchMode=yes${4:+,$4}" "$1@127.0.0.1:$2" "$3" 2>"$work/sshfs.log" \
    || { cat "$work/sshfs.log" "$work/sshd.log"; skip "cannot mount with sshfs here"; }
  mounts+=("$3")
}

empty_table() { for _ in $(seq 10); do printf '"",0,0\r\n'; done; }

failed=0
# play <label> <served folder> <mount A> <mount B> <sticky: 0|1> <counts...>: computer k
# (k = 0, 1, ...) runs on mount A when k is even, else on B, as name pK, merging count_k
# scores k+1, k+1+n, k+1+2n, ... (n computers, so all scores differ) in every round. Round r
# is the application folder r in the served folder, made beforehand with an empty table (or,
# sticky, a Data folder with the sticky bit and no file: the first merge makes it); the
# computers go through the rounds each at its own pace.
play() {
  local label="$1" served="$2" a="$3" b="$4" sticky="$5"; shift 5
  local counts=("$@") n=$# lost=0 torn=0 bad_exit=0 entries=0 r k j
  local pids=() expected=()
  for r in $(seq "$rounds"); do
    mkdir -p "$served/$r/Data"
    if [ "$sticky" = 1 ]; then chmod 1777 "$served/$r/Data"; else empty_table > "$served/$r/Data/scores1.dat"; fi
    # A computer that vanished while it held the lock (vanished_lock=1).
    [ -n "${vanished_lock:-}" ] \
      && printf '123\nwagonella\nweg-pc\nm\nb\nabc 0000000001\n' > "$served/$r/Data/scores1.dat.lock"
  done
  local behind=""
  if [ -n "${clock_behind:-}" ]; then
    # Clocks 2 minutes behind: whoever holds a lock, its file's time is 2 minutes old.
    ( while :; do
        find "$served" -name scores1.dat.lock -exec touch -h -d '2 minutes ago' {} + 2>/dev/null
        sleep 0.05
      done ) &
    behind=$!
  fi
  for k in $(seq 0 $((n - 1))); do
    local mount="$a"; [ $((k % 2)) = 1 ] && mount="$b"
    for j in $(seq 0 $((counts[k] - 1))); do expected+=("$((k + 1 + j * n)) p$k"); done
    "$merger" "$mount" "$work/home/$label$k" "p$k" $((k + 1)) "$n" "${counts[k]}" 1 "$rounds" \
      2>>"$served.log" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || bad_exit=$((bad_exit + 1)); done
  [ -n "$behind" ] && kill "$behind" && wait "$behind" 2>/dev/null
  local want
  want="$(printf '%s\n' "${expected[@]}" | sort -rn | head -10 \
          | while read -r v name; do printf '"%s",%s,1\r\n' "$name" "$v"; done)"
  for r in $(seq "$rounds"); do
    local file
    file="$(cat "$served/$r/Data/scores1.dat")"
    entries=$((entries + ${#expected[@]}))
    while IFS= read -r line; do
      grep -qxF -- "$line" <<<"$file" || lost=$((lost + 1))
    done <<<"$want"
    # Ten lines, each a whole entry.
    [ "$(grep -c $'^"[^"]*",[0-9]\\+,[0-9]\\+\r$' <<<"$file")" = 10 ] \
      && [ "$(wc -l < "$served/$r/Data/scores1.dat")" = 10 ] || torn=$((torn + 1))
  done
  echo "$label: $rounds rounds, $entries entries, $lost lost, $torn torn files, $bad_exit failed computers"
  # What the programs said besides a busy lock.
  grep -v " is busy: " "$served.log" | sed "s|$work||; s/[0-9]\+ scores/N scores/" | sort | uniq -c
  [ "$lost" = 0 ] && [ "$torn" = 0 ] && [ "$bad_exit" = 0 ] && return 0
  tail -5 "$served.log"
  return 1
}

start=$SECONDS
mkdir -p "$work/serve/two" "$work/serve/eight"
mount_as root "$work/serve/two" "$work/pc1"
mount_as root "$work/serve/two" "$work/pc2"
mount_as root "$work/serve/eight" "$work/pc3"
mount_as root "$work/serve/eight" "$work/pc4"
mkdir -p "$work/serve/vanished"
mount_as root "$work/serve/vanished" "$work/pc8"
mount_as root "$work/serve/vanished" "$work/pc9"
# Two children under their own accounts; the server knows them by their mounts.
sticky="$work/serve/sticky"
mkdir -p "$sticky"
chmod 755 "$work/serve" "$sticky"
mount_as daemon "$sticky" "$work/pc5"
mount_as nobody "$sticky" "$work/pc6"
# The three classes at once: each waits mostly on its network folder.
play "2 computers" "$work/serve/two" "$work/pc1" "$work/pc2" 0 5 5 > "$work/two.out" &
p1=$!
play "8 computers" "$work/serve/eight" "$work/pc3" "$work/pc4" 0 2 2 1 1 1 1 1 1 > "$work/eight.out" &
p2=$!
play "sticky folder, 2 users" "$sticky" "$work/pc5" "$work/pc6" 1 5 5 > "$work/sticky.out" &
p3=$!
# Each round waits for the vanished lock to stay unchanged long enough: a few rounds.
rounds=3 vanished_lock=1 clock_behind=1 \
  play "a vanished lock, clocks 2 minutes behind" "$work/serve/vanished" "$work/pc8" "$work/pc9" 0 5 5 \
  > "$work/vanished.out" &
p4=$!
for p in $p1 $p2 $p3 $p4; do wait "$p" || failed=1; done
cat "$work/two.out" "$work/eight.out" "$work/sticky.out" "$work/vanished.out"
echo "$((SECONDS - start)) s"
echo "the sticky rounds' files belong to: $(stat -c %U "$sticky"/*/Data/scores1.dat | sort | uniq -c | xargs)"

if [ -n "$sharer" ]; then
  mkdir -p "$sticky/klas"
  chmod 1777 "$sticky/klas"
  # The teacher's mount lists the folder afresh each time (sshfs keeps a listing for 20 s):
  # a computer that just joined would otherwise show up that much later.
  mount_as root "$sticky" "$work/pc7" dir_cache=no
  "$sharer" "$work/home/klas-anna" "$work/pc5/klas" pc1-anna Mila 20 2>>"$work/klas.log" &
  pa=$!
  "$sharer" "$work/home/klas-bert" "$work/pc6/klas" pc2-bert Noor 20 2>>"$work/klas.log" &
  pb=$!
  # The teacher reads while the two share: a copy being replaced is never half a file.
  reads=0 bad_reads=0
  while kill -0 "$pa" 2>/dev/null || kill -0 "$pb" 2>/dev/null; do
    reads=$((reads + 1))
    "$sharer" --lees "$work/pc7/klas" pc3-juf | grep -q "^overgeslagen" && bad_reads=$((bad_reads + 1))
  done
  wait "$pa" && wait "$pb" || { echo "class folder: a computer could not share"; cat "$work/klas.log"; failed=1; }
  class="$("$sharer" --lees "$work/pc7/klas" pc3-juf | sort | xargs)"
  echo "class folder: the teacher sees: $class; $reads reads while they shared, $bad_reads with a file passed over;" \
       "files belong to: $(stat -c %U "$sticky"/klas/* | sort | uniq -c | xargs)"
  [ "$class" = "Mila Noor" ] && [ "$bad_reads" = 0 ] || failed=1

  # The processes that serve one mount, found as those the server started for it.
  descendants() { local p; for p in "$@"; do echo "$p"; descendants $(pgrep -P "$p"); done; }
  mkdir -p "$work/serve/stil/klas"
  before="$(descendants $(pgrep -P "$sshd_pid") | sort)"
  mount_as root "$work/serve/stil" "$work/pc8"
  ls "$work/pc8" >/dev/null
  stopped=($(comm -13 <(echo "$before") <(descendants $(pgrep -P "$sshd_pid") | sort)))
  if [ ${#stopped[@]} = 0 ]; then
    echo "stalled class folder: cannot find the server's processes of the mount"; failed=1
  else
    kill -STOP "${stopped[@]}"
    mkdir -p "$work/home/stil"
    # The program's thread that waits on the mount keeps the process (and its output) until
    # the server answers again: its line is read once written.
    "$sharer" --stil "$work/home/stil" "$work/pc8/klas" pc9-stil > "$work/stil.out" 2>>"$work/klas.log" &
    sp=$!
    for _ in $(seq 600); do grep -q "quit" "$work/stil.out" && break; sleep 0.1; done
    kill -CONT "${stopped[@]}"
    wait "$sp"
    rc=$?
    echo "stalled class folder: $(cat "$work/stil.out")"
    [ "$rc" = 0 ] || failed=1
    stopped=()
  fi
fi
exit "$failed"

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced after xvfb.sh by the tests that play the real program on the 1272x916 screen: where
# the game's controls are, and the moves of an exercise. The caller defines fail().

# The game's content (12270 x 8415 twips) is scaled to fill the 1272x916 screen and centred.
centre() { # left top width height (twips) -> x y (pixels)
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" 'BEGIN {
    s = 1272 * 15 / 12270; if (916 * 15 / 8415 < s) s = 916 * 15 / 8415
    ox = int((1272 - int(12270 * s / 15 + 0.5)) / 2); oy = int((916 - int(8415 * s / 15 + 0.5)) / 2)
    printf "%d %d\n", ox + (l + w / 2) * s / 15, oy + (t + h / 2) * s / 15 }'
}

drag_four() { # four pool wagons from pool column $1 on into the four slots
  for slot in 0 1 2 3; do
    read -r fx fy < <(centre $((240 + 1680 * ($1 + slot))) 2160 1575 945)
    read -r sx sy < <(centre $((2520 + 1560 * slot)) 600 1575 945)
    xdotool mousemove "$fx" "$fy" mousedown 1 sleep 0.1 mousemove $((fx + 15)) $((fy - 20)) \
            sleep 0.1 mousemove "$sx" "$sy" sleep 0.1 mouseup 1
    sleep 0.3
  done
}
check_train() { # clicks "Juist ?" and waits for the result box, whose caption is exact
  read -r x y < <(centre 9120 6480 1815 855)
  xdotool mousemove "$x" "$y" click 1
  wait_window "OEPS !|PRIMA !" 10 || fail "no result box $1"
  title="$(xdotool getwindowname "$(xdotool search --onlyvisible --name "OEPS !|PRIMA !" | head -n1)")"
  [ "$title" = "OEPS !" ] || [ "$title" = "PRIMA !" ] || fail "result box caption is \"$title\""
}

start_exercise() { # presses "Starten" and waits out the memorize time (9 s)
  read -r x y < <(centre 2760 4440 1815 855)
  xdotool mousemove "$x" "$y" click 1
  sleep 10.5
}
fill_train() { # drags four wagons from pool column $1 on and closes the completion hint
  drag_four "$1"
  wait_window "HET TREINTJE IS AF" 5 || fail "no completion hint after four drops"
  xdotool key Return
  sleep 0.5
}
play_one_exercise() { # from the name question: a name, one exercise checked, the box closed
  give_name "$1" || fail "the picture grid stays"
  sleep 1
  start_exercise
  fill_train 0
  check_train "after the exercise"
  xdotool key Return
  sleep 1
}

#!/usr/bin/env bash
# The main job: compose a demo saver and a demo installer from the project's own
# pictures into out/demo/ and show what they hold.
set -euo pipefail
cd "$(dirname "$0")/.."
out=out/demo
pack=build/native/bin/glimmerpack
assets=build/native/demo-assets
mkdir -p "$out"

"$pack" saver -o "$out/glimmer-demo.scr" \
  --title "Glimmerbox Demo" \
  --description $'Pictures drawn by the Glimmerbox build itself.\nMove the mouse or press a key to end the show.' \
  --url "https://glimmerbox.example/demo" \
  --seconds 3 --gradient '#10204a' '#000000' --sound "$assets/chime.wav" \
  "$assets"/0*.*
"$pack" setup -o "$out/glimmer-demo-setup.exe" --saver "$out/glimmer-demo.scr"

echo "== $out/glimmer-demo.scr"
"$pack" inspect "$out/glimmer-demo.scr"
echo
echo "== $out/glimmer-demo-setup.exe"
"$pack" inspect "$out/glimmer-demo-setup.exe"

# Run both programs the way a user meets them, in a private display (Wine in Xvfb), and
# keep screenshots in out/demo/. Nothing is installed: the installer is left with Esc.
shots() {
  . tests/e2e/lib/wine-session.sh build/win64
  local saver="$out/glimmer-demo.scr" title="Glimmerbox Demo" window

  e2e_start "$out/glimmer-demo-setup.exe"
  window=$(e2e_wait_window "$title Setup" 30)
  sleep 0.5
  import -window "$window" -display "$DISPLAY" "$out/setup-window.png"
  e2e_key Escape
  e2e_wait_exit 10 || true

  # The configuration panel, then its About window (four tabs lead to "About...").
  e2e_start "$saver" /c
  window=$(e2e_wait_window "$title" 30)
  sleep 0.5
  import -window "$window" -display "$DISPLAY" "$out/config-panel.png"
  e2e_key Tab Tab Tab Tab space
  window=$(e2e_wait_window "About" 10)
  sleep 0.3
  import -window "$window" -display "$DISPLAY" "$out/about-window.png"
  e2e_key Return
  sleep 0.3
  e2e_key Escape
  e2e_wait_exit 10 || true

  # Full screen for a few seconds: two successive pictures, then a mouse move ends it.
  e2e_mouse_move 512 384
  e2e_start "$saver" /s
  e2e_wait_window "$title" 30 >/dev/null
  sleep 1
  e2e_screenshot "$out/fullscreen-1.png"
  sleep 3
  e2e_screenshot "$out/fullscreen-2.png"
  e2e_mouse_move 600 450
  e2e_wait_exit 10 || true

  # The preview inside a stand-in for the display settings' preview area.
  "$E2E_WINE" build/win64/bin/e2e_preview_host.exe "Z:$(echo "$E2E_TMP/host.txt" | tr / '\\')" \
    >/dev/null 2>&1 &
  local host_pid=$!
  for _ in $(seq 100); do [ -s "$E2E_TMP/host.txt" ] && break; sleep 0.1; done
  e2e_start "$saver" /p "$(head -n 1 "$E2E_TMP/host.txt" | tr -d '\r\n')"
  window=$(e2e_wait_window "Preview Host" 30)
  sleep 2
  import -window "$window" -display "$DISPLAY" "$out/preview.png"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  e2e_key alt+F4
  wait "$host_pid" 2>/dev/null || true
  e2e_wait_exit 10 || true

  ls "$out"/*.png
}
(shots)

# The full-screen show once more, on two monitors side by side.
two_monitors() {
  . tests/e2e/lib/dual-session.sh build/win64
  e2e_mouse_move 640 400
  e2e_start "$out/glimmer-demo.scr" /s
  e2e_wait_window "Glimmerbox Demo" 30 >/dev/null
  sleep 1
  e2e_screenshot "$out/fullscreen-two-monitors.png"
  e2e_mouse_move 700 450
  e2e_wait_exit 10 || true
  ls "$out/fullscreen-two-monitors.png"
}
(two_monitors)
